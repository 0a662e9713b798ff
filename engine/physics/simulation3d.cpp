/*
 * Gives the shared simulation template its 3D answers on box overlap, gravity, movement and
 * contact reports. Triggers pass on the other collider, collisions the whole record, each through
 * its own handler interface.
 */
#include "engine/physics/simulation3d.h"

#include "engine/core/transform.h"
#include "engine/physics/collision_handler.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/trigger_handler.h"

namespace engine::physics {

// The boxes must meet on all three axes. The margin widens each comparison, so a gap up to that
// size still counts, as does exact touching: with a ending at x = 1, b starting at 1.05 and margin
// 0.1, the x test is 0.95 <= 1 and passes.
bool Traits3D::BoxesOverlap(const Box& a, const Box& b, float margin) {
    Vector3 amin = a.Min();
    Vector3 amax = a.Max();
    Vector3 bmin = b.Min();
    Vector3 bmax = b.Max();
    return amin.x - margin <= bmax.x && bmin.x - margin <= amax.x && amin.y - margin <= bmax.y &&
           bmin.y - margin <= amax.y && amin.z - margin <= bmax.z && bmin.z - margin <= amax.z;
}

// Gravity is on or off per body here, without the scale that 2D bodies have.
Vector3 Traits3D::Gravity(const Body& b, const PhysicsWorld& world) {
    return b.useGravity ? world.gravity3D : Vector3::Zero();
}

void Traits3D::Translate(Body& b, const Vec& delta) {
    if (Transform* t = b.transform()) t->SetPosition(t->position() + delta);
}

void Traits3D::DeliverTrigger(GameObject& target, ContactPhase phase, Collider* other) {
    ForEachHandler<TriggerHandler>(target, [&](TriggerHandler& h) {
        switch (phase) {
            case ContactPhase::Enter: h.OnTriggerEnter(other); break;
            case ContactPhase::Stay: h.OnTriggerStay(other); break;
            case ContactPhase::Exit: h.OnTriggerExit(other); break;
        }
    });
}

void Traits3D::DeliverCollision(GameObject& target, ContactPhase phase, const Collision& record) {
    ForEachHandler<CollisionHandler>(target, [&](CollisionHandler& h) {
        switch (phase) {
            case ContactPhase::Enter: h.OnCollisionEnter(record); break;
            case ContactPhase::Stay: h.OnCollisionStay(record); break;
            case ContactPhase::Exit: h.OnCollisionExit(record); break;
        }
    });
}

}  // namespace engine::physics
