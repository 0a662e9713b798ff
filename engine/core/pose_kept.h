#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

// A value worked out from a transform's pose and a few local numbers (a drawable's world
// box, a collider's world shape), kept from one use to the next: it holds while the pose
// stamp (Transform::poseStamp) and the local numbers read exactly the same.
template <std::size_t N, class Value>
class PoseKept {
public:
    using Local = std::array<float, N>;

    // The kept value, or nullptr when it was worked out for another pose or other numbers.
    const Value* Find(std::uint64_t poseStamp, const Local& local) const {
        return kept_ && poseStamp == poseStamp_ && local == local_ ? &value_ : nullptr;
    }
    void Keep(std::uint64_t poseStamp, const Local& local, const Value& value) {
        poseStamp_ = poseStamp;
        local_ = local;
        value_ = value;
        kept_ = true;
    }

private:
    std::uint64_t poseStamp_ = 0;
    Local local_{};
    Value value_{};
    bool kept_ = false;
};

}  // namespace engine
