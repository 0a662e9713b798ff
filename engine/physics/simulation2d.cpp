/*
 * Gives the shared simulation template its 2D answers on gravity, movement and contact reports.
 * Each deliver function looks up the target's handlers of its own interface and maps the phase to
 * one callback on every handler found.
 */
#include "engine/physics/simulation2d.h"

#include "engine/core/transform.h"
#include "engine/physics/collision_handler2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/trigger_handler2d.h"

namespace engine::physics {

// The scale is per body: with world gravity (0, -10) a scale of 0.5 gives (0, -5), and 0 switches
// gravity off.
Vector2 Traits2D::Gravity(const Body& b, const PhysicsWorld& world) { return world.gravity2D * b.gravityScale; }

void Traits2D::Translate(Body& b, const Vec& delta) {
    Transform* t = b.transform();
    if (!t) return;
    // A 2D step must not alter depth, so z is read back and written unchanged.
    Vector3 p = t->position();
    t->SetPosition({p.x + delta.x, p.y + delta.y, p.z});
}

void Traits2D::DeliverTrigger(GameObject& target, ContactPhase phase, Collider* other) {
    ForEachHandler<TriggerHandler2D>(target, [&](TriggerHandler2D& h) {
        switch (phase) {
            case ContactPhase::Enter: h.OnTriggerEnter2D(other); break;
            case ContactPhase::Stay: h.OnTriggerStay2D(other); break;
            case ContactPhase::Exit: h.OnTriggerExit2D(other); break;
        }
    });
}

void Traits2D::DeliverCollision(GameObject& target, ContactPhase phase, const Collision& record) {
    ForEachHandler<CollisionHandler2D>(target, [&](CollisionHandler2D& h) {
        switch (phase) {
            case ContactPhase::Enter: h.OnCollisionEnter2D(record); break;
            case ContactPhase::Stay: h.OnCollisionStay2D(record); break;
            case ContactPhase::Exit: h.OnCollisionExit2D(record); break;
        }
    });
}

}  // namespace engine::physics
