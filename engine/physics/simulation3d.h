/*
 * Binds the generic simulation to 3D through the same set of names as the 2D traits, so a member
 * the template uses must exist in both. Where 3D bodies have no matching setting, the answer is a
 * constant.
 */
#pragma once

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape3d.h"
#include "engine/physics/simulation.h"

namespace engine::physics {

struct Traits3D {
    using Collider = physics::Collider;
    using Body = Rigidbody;
    using Shape = Shape3D;
    using Vec = Vector3;
    using Box = Bounds;
    using Collision = physics::Collision;

    static Box BoundsOf(const Shape& s) { return shape3d::BoundsOf(s); }
    static bool BoxesOverlap(const Box& a, const Box& b, float margin);
    // Extents already are half sizes, so nothing is halved: (2, 0.5, 3) gives 0.5.
    static float SmallestHalfSize(const Box& b) { return std::min({b.extents.x, b.extents.y, b.extents.z}); }
    static Penetration3D Penetrate(const Shape& a, const Shape& b) { return shape3d::Penetrate(a, b); }
    static float Dot(const Vec& a, const Vec& b) { return Vector3::Dot(a, b); }
    // The kinematic flag alone decides; such a body still counts as movable and simulated below.
    static bool IsDynamic(const Body& b) { return !b.isKinematic; }
    static bool IsMovable(const Body&) { return true; }
    static bool Simulated(const Body&) { return true; }
    static Vec Gravity(const Body& b, const PhysicsWorld& world);
    static void Translate(Body& b, const Vec& delta);
    static void DeliverTrigger(GameObject& target, ContactPhase phase, Collider* other);
    static void DeliverCollision(GameObject& target, ContactPhase phase, const Collision& record);
};

// The 3D physics of one player run (see Simulation).
class Simulation3D : public Simulation<Traits3D> {};

}  // namespace engine::physics
