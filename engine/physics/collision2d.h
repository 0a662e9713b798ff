#pragma once

#include "engine/math/vector2.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::physics {

class Collider2D;
class Rigidbody2D;

// A solid contact as one side of it sees it. The pointers are valid during the callback.
struct Collision2D {
    // The other side's collider, its object, transform and body (nullptr: none).
    Collider2D* collider = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    // This side's collider and body.
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    // The other body's velocity minus this side's (zero for a missing body).
    Vector2 relativeVelocity;
    // Unit direction that pushes this side away from the other.
    Vector2 normal;
    // A point of the touching surfaces, in world space.
    Vector2 point;
};

}  // namespace engine::physics
