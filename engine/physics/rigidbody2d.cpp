/*
 * Registers a 2D body with the simulation while it is enabled and withdraws it when disabled or
 * destroyed. Its position is read from the transform with z dropped, and body types can be printed
 * by name.
 */
#include "engine/physics/rigidbody2d.h"

#include "engine/core/transform.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/simulation2d.h"

namespace engine::physics {

std::string ToString(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic: return "Dynamic";
        case RigidbodyType2D::Kinematic: return "Kinematic";
        case RigidbodyType2D::Static: return "Static";
    }
    return "RigidbodyType2D(" + std::to_string(static_cast<int>(type)) + ")";
}

void PrintTo(RigidbodyType2D type, std::ostream* os) { *os << ToString(type); }

Rigidbody2D::~Rigidbody2D() {
    // Repeats the removal in OnDisable, without making a world during teardown.
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->simulation2D().RemoveBody(this);
}

Vector2 Rigidbody2D::position() const {
    if (!transform()) return {};
    Vector3 p = transform()->position();
    return {p.x, p.y};
}

void Rigidbody2D::OnEnable() {
    // Current may make the world here, so enabling a first body can start physics.
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->simulation2D().AddBody(this);
}

void Rigidbody2D::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->simulation2D().RemoveBody(this);
}

}  // namespace engine::physics
