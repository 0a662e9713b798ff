#pragma once

#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine::render {

// A transform's world pose read once, to carry many points to world space exactly as
// Transform::TransformPoint carries each, without asking the transform for each point.
class WorldPoints {
public:
    explicit WorldPoints(const Transform& t) { t.GetWorldPose(position_, rotation_, scale_); }

    Vector3 operator()(const Vector3& local) const { return position_ + rotation_ * Vector3::Scale(scale_, local); }
    const Vector3& position() const { return position_; }

private:
    Vector3 position_;
    Quaternion rotation_;
    Vector3 scale_;
};

}  // namespace engine::render
