/*
 * Keeps a 3D body registered with the simulation while it is enabled, and reads its position from
 * the transform.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/transform.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/simulation3d.h"

namespace engine::physics {

// Existing rather than Current, since removing a body must not make a new world.
Rigidbody::~Rigidbody() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->simulation3D().RemoveBody(this);
}

Vector3 Rigidbody::position() const { return transform() ? transform()->position() : Vector3{}; }

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->simulation3D().AddBody(this);
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->simulation3D().RemoveBody(this);
}

}  // namespace engine::physics
