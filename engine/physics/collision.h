#pragma once

#include "engine/math/vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::physics {

class Collider;
class Rigidbody;

// A solid 3D contact as one side sees it (see Collision2D).
struct Collision {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    Rigidbody* rigidbody = nullptr;
    Collider* otherCollider = nullptr;
    Rigidbody* otherRigidbody = nullptr;
    Vector3 relativeVelocity;
    Vector3 normal;
    Vector3 point;
};

}  // namespace engine::physics
