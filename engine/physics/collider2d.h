#pragma once

#include "engine/core/component.h"
#include "engine/core/hierarchy_kept.h"
#include "engine/math/bounds.h"
#include "engine/math/vector2.h"
#include "engine/physics/shape2d.h"

namespace engine::physics {

class Rigidbody2D;

// Base of the 2D colliders. A collider takes part in contacts and queries while it is
// enabled, its object is active in the hierarchy and its attached body (if any) is
// simulated. The shape lies in the object's x/y plane at the object's world position
// plus `offset` (scaled with the object), turned with the object about z.
//
// Contacts are reported in each physics step to the handler components
// (TriggerHandler2D, CollisionHandler2D) of the collider's object and of its attached
// body's object: trigger reports when either collider is a trigger, solid reports when
// neither is and at least one sits on a simulated dynamic body. When a collider is
// disabled, destroyed or its object deactivated, the Exit of each of its contacts is
// reported at that moment (to the objects that are still active).
class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger = false;
    Vector2 offset;

    // The Rigidbody2D on this object or its nearest ancestor with one; nullptr if none.
    Rigidbody2D* attachedRigidbody() const;
    // The shape's world axis-aligned box; z is the object's, with no depth.
    Bounds bounds() const;
    // True when the world point lies inside the shape or on its edge.
    bool OverlapPoint(const Vector2& point) const;
    // The shape in world space.
    virtual Shape2D WorldShape() const = 0;

    // Subclasses that override these must call them.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    Collider2D() = default;
    Collider2D(const Collider2D& other) = default;
    // World centre of the shape and the object's world scale and turn about z.
    Vector2 WorldCenter() const;
    Vector2 WorldScale() const;
    float WorldAngleDegrees() const;

private:
    // Asked for every contact of every step.
    mutable HierarchyKept<Rigidbody2D*> body_;
};

}  // namespace engine::physics
