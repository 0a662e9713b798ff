#pragma once

#include <cmath>

#include "engine/core/transform.h"
#include "engine/math/bounds.h"
#include "engine/math/matrix4x4.h"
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

    // The world box round the local box mn..mx: its centre carried over, and its half size
    // spread over the world axes by the turned and scaled local axes (the box of its eight
    // corners, for the cost of one of them).
    Bounds Box(const Vector3& mn, const Vector3& mx) const {
        const Vector3 half = Vector3::Scale(scale_, (mx - mn) * 0.5f);
        // Row i, column j of the turn carries local axis j into world axis i.
        const Matrix4x4 turn = Matrix4x4::Rotate(rotation_);
        float e[3];
        for (int i = 0; i < 3; ++i) {
            e[i] = std::fabs(turn(i, 0)) * std::fabs(half.x) + std::fabs(turn(i, 1)) * std::fabs(half.y) +
                   std::fabs(turn(i, 2)) * std::fabs(half.z);
        }
        Bounds b;
        b.center = (*this)((mn + mx) * 0.5f);
        b.extents = Vector3(e[0], e[1], e[2]);
        return b;
    }

private:
    Vector3 position_;
    Quaternion rotation_;
    Vector3 scale_;
};

}  // namespace engine::render
