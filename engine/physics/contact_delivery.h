#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/contact_phase.h"

namespace engine::physics {

// The reports of one contact to both of its sides: a trigger report names the other
// collider, a collision report describes the other side as seen from this one. Traits as
// for Simulation (see simulation.h).
template <class Traits>
class ContactDelivery {
public:
    using ColliderT = typename Traits::Collider;
    using BodyT = typename Traits::Body;
    using VecT = typename Traits::Vec;
    using CollisionT = typename Traits::Collision;

    // `normal` pushes a out of b; each side's objects hear of it, a's first.
    static void Pair(ColliderT* a, ColliderT* b, const VecT& normal, const VecT& point, bool trigger,
                     ContactPhase phase) {
        Side(a, b, normal, point, trigger, phase);
        Side(b, a, -normal, point, trigger, phase);
    }

private:
    // The objects a collider's reports go to: its own and its body's, when active.
    static std::vector<GameObject*> Targets(ColliderT* c, BodyT* body) {
        std::vector<GameObject*> out;
        GameObject* own = c->gameObject();
        if (own && own->activeInHierarchy()) out.push_back(own);
        if (body) {
            GameObject* carrier = body->gameObject();
            if (carrier && carrier != own && carrier->activeInHierarchy()) out.push_back(carrier);
        }
        return out;
    }

    static VecT VelocityOf(const BodyT* body) { return body ? body->velocity : VecT{}; }

    static void Side(ColliderT* self, ColliderT* other, const VecT& normal, const VecT& point, bool trigger,
                     ContactPhase phase) {
        BodyT* selfBody = self->attachedRigidbody();
        BodyT* otherBody = other->attachedRigidbody();
        CollisionT record;
        if (!trigger) {
            record.collider = other;
            record.gameObject = other->gameObject();
            record.transform = other->transform();
            record.rigidbody = otherBody;
            record.otherCollider = self;
            record.otherRigidbody = selfBody;
            record.relativeVelocity = VelocityOf(otherBody) - VelocityOf(selfBody);
            record.normal = normal;
            record.point = point;
        }
        for (GameObject* target : Targets(self, selfBody)) {
            if (trigger) {
                Traits::DeliverTrigger(*target, phase, other);
            } else {
                Traits::DeliverCollision(*target, phase, record);
            }
        }
    }
};

}  // namespace engine::physics
