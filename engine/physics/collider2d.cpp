/*
 * Registers a 2D collider with the simulation as it is enabled and withdraws it as it is disabled
 * or destroyed. It also reduces the object's 3D transform to the planar centre, scale and angle
 * from which subclasses build their shapes.
 */
#include "engine/physics/collider2d.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/simulation2d.h"

namespace engine::physics {

Collider2D::~Collider2D() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->simulation2D().DropCollider(this);
}

// Keeps the found body, or nullptr for none, and searches again once the kept one is pending
// destruction.
Rigidbody2D* Collider2D::attachedRigidbody() const {
    // GetComponentInParent passes over a body being destroyed at once.
    if (auto* kept = body_.Peek(); kept && *kept && (*kept)->destroyPending()) body_.Forget();
    return body_.Get([this] { return gameObject() ? gameObject()->GetComponentInParent<Rigidbody2D>() : nullptr; });
}

Bounds Collider2D::bounds() const {
    Aabb2D box = shape2d::BoundsOf(WorldShape());
    float z = transform() ? transform()->position().z : 0.0f;
    Bounds b;
    // Both corners share the object's z, so the box has zero depth.
    b.SetMinMax({box.min.x, box.min.y, z}, {box.max.x, box.max.y, z});
    return b;
}

bool Collider2D::OverlapPoint(const Vector2& point) const { return shape2d::Contains(WorldShape(), point); }

void Collider2D::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->simulation2D().AddCollider(this);
}

void Collider2D::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->simulation2D().RemoveCollider(this);
}

void Collider2D::OnDestroy() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->simulation2D().ForgetCollider(this);
}

Vector2 Collider2D::WorldCenter() const {
    if (!transform()) return offset;
    // The offset goes through the full transform, so it is scaled and turned with the object
    // before z is dropped.
    Vector3 p = transform()->TransformPoint({offset.x, offset.y, 0.0f});
    return {p.x, p.y};
}

Vector2 Collider2D::WorldScale() const {
    if (!transform()) return Vector2::One();
    Vector3 s = transform()->lossyScale();
    // Mirroring is removed here, so subclasses can rely on scales of zero or more.
    return {std::fabs(s.x), std::fabs(s.y)};
}

float Collider2D::WorldAngleDegrees() const {
    if (!transform()) return 0.0f;
    Vector3 x = transform()->rotation() * Vector3::Right();
    // When the object's x axis points along world z, its projection has no direction, so the angle
    // is taken as 0.
    if (std::fabs(x.x) < 1e-7f && std::fabs(x.y) < 1e-7f) return 0.0f;
    // Converts radians to degrees: an x axis turned to (0, 1) gives 90.
    return std::atan2(x.y, x.x) * 57.29577951308232f;
}

}  // namespace engine::physics
