#pragma once

#include "engine/math/vector2.h"

namespace engine {
class Transform;
}

namespace engine::physics {

class Collider2D;
class Rigidbody2D;

// Where a 2D ray met a collider; tests false when it met nothing. A ray that starts
// inside a collider meets it at distance 0, with the normal against the ray.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Transform* transform = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0.0f;
    // distance / the ray's length (0 for an endless ray).
    float fraction = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine::physics
