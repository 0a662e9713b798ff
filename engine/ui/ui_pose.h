#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

namespace engine::ui {

// A world pose (position, rotation, scale) worked out without allocating, for the UI's
// hot paths (hit tests, drawing): the same result as the Transform's own world values.
struct UiPose {
    Vector3 position;
    Quaternion rotation = Quaternion::Identity();
    Vector3 scale = Vector3::One();
    bool identityRotation = true;

    static UiPose Of(const Transform* t);
    // The pose of a child with the given local values.
    UiPose Child(const Transform* child) const;
    Vector3 Point(const Vector3& local) const;
    Vector3 InversePoint(const Vector3& world) const;
};

}  // namespace engine::ui
