#pragma once

#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

namespace engine::physics {

class Collider;
class Rigidbody;

// Where a 3D ray met a collider; tests false when it met nothing. Rays that start
// inside a collider do not meet it.
struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    Transform* transform = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine::physics
