/*
 * Narrows the ray's span inside the box one axis at a time, keeping the latest entry and the
 * earliest exit; the ray misses once entry passes exit.
 */
#include "engine/physics/slab_ray.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::physics {

std::optional<SlabEntry> SlabRay(std::span<const float> origin, std::span<const float> direction,
                                 std::span<const float> halfSize, float maxDistance) {
    SlabEntry entry;
    float tMax = maxDistance;
    for (std::size_t i = 0; i < origin.size(); ++i) {
        const float oi = origin[i];
        const float di = direction[i];
        const float hi = halfSize[i];
        // A ray parallel to this pair of faces would divide by nearly zero; it misses if outside
        // them, otherwise this axis sets no limit.
        if (std::fabs(di) < 1e-9f) {
            if (std::fabs(oi) > hi) return std::nullopt;
            continue;
        }
        // From -3 along +1 with half size 1, t1 is 2 and t2 is 4: entry at 2 through the -1 side.
        // A negative direction swaps them, so entry is on the +1 side.
        float t1 = (-hi - oi) / di;
        float t2 = (hi - oi) / di;
        float sign = -1.0f;
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1.0f;
        }
        if (t1 > entry.distance) {
            entry.distance = t1;
            entry.axis = static_cast<int>(i);
            entry.sign = sign;
        }
        tMax = std::min(tMax, t2);
        if (entry.distance > tMax) return std::nullopt;
    }
    return entry;
}

}  // namespace engine::physics
