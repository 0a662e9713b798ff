/*
 * Binds the generic simulation to 2D by naming its types and the operations it may call on them.
 * The traits hold no state: they forward to the shape functions, read body settings or, in the
 * source file, reach the transform and handlers. Simulation2D adds nothing of its own, so 2D
 * differences belong in the traits.
 */
#pragma once

#include <algorithm>

#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/shape2d.h"
#include "engine/physics/simulation.h"

namespace engine::physics {

struct Traits2D {
    using Collider = Collider2D;
    using Body = Rigidbody2D;
    using Shape = Shape2D;
    using Vec = Vector2;
    using Box = Aabb2D;
    using Collision = Collision2D;

    static Box BoundsOf(const Shape& s) { return shape2d::BoundsOf(s); }
    static bool BoxesOverlap(const Box& a, const Box& b, float margin) { return a.Overlaps(b, margin); }
    // Half the thinner side: a box 4 wide and 1 high gives 0.5.
    static float SmallestHalfSize(const Box& b) { return 0.5f * std::min(b.max.x - b.min.x, b.max.y - b.min.y); }
    static Penetration2D Penetrate(const Shape& a, const Shape& b) { return shape2d::Penetrate(a, b); }
    static float Dot(const Vec& a, const Vec& b) { return Vector2::Dot(a, b); }
    static bool IsDynamic(const Body& b) { return b.bodyType == RigidbodyType2D::Dynamic; }
    // Wider than IsDynamic: a body that is neither Static nor Dynamic is movable but not dynamic.
    static bool IsMovable(const Body& b) { return b.bodyType != RigidbodyType2D::Static; }
    static bool Simulated(const Body& b) { return b.simulated; }
    static Vec Gravity(const Body& b, const PhysicsWorld& world);
    static void Translate(Body& b, const Vec& delta);
    static void DeliverTrigger(GameObject& target, ContactPhase phase, Collider* other);
    static void DeliverCollision(GameObject& target, ContactPhase phase, const Collision& record);
};

// The 2D physics of one player run (see Simulation).
class Simulation2D : public Simulation<Traits2D> {};

}  // namespace engine::physics
