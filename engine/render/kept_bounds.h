#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/math/bounds.h"

namespace engine::render {

// A drawable's world box kept from one frame to the next: it holds while the transform's
// pose stamp (Transform::poseStamp) and the local numbers the box was worked out from
// read exactly the same.
template <std::size_t N>
class KeptBounds {
public:
    using Local = std::array<float, N>;

    // The kept box, or nullptr when it was worked out for another pose or other numbers.
    const Bounds* Find(std::uint64_t poseStamp, const Local& local) const {
        return kept_ && poseStamp == poseStamp_ && local == local_ ? &world_ : nullptr;
    }
    void Keep(std::uint64_t poseStamp, const Local& local, const Bounds& world) {
        poseStamp_ = poseStamp;
        local_ = local;
        world_ = world;
        kept_ = true;
    }

private:
    std::uint64_t poseStamp_ = 0;
    Local local_{};
    Bounds world_;
    bool kept_ = false;
};

}  // namespace engine::render
