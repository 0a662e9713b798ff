#pragma once

#include <optional>
#include <span>

namespace engine::physics {

// Where a ray enters an upright box centred on the origin, found axis by axis (the
// slab test); shared by the 2D and 3D boxes, which first bring the ray into the box's
// own frame.
struct SlabEntry {
    float distance = 0.0f;  // along the ray, in [0, maxDistance]
    int axis = -1;          // the axis of the face it enters through; -1: none (it starts inside)
    float sign = 0.0f;      // the side of that face: -1 or +1
};

// `origin`, `direction` and `halfSize` hold one value per axis (the same count); nullopt
// when the ray misses the box within maxDistance.
std::optional<SlabEntry> SlabRay(std::span<const float> origin, std::span<const float> direction,
                                 std::span<const float> halfSize, float maxDistance);

}  // namespace engine::physics
