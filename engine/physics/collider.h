#pragma once

#include "engine/core/component.h"
#include "engine/core/hierarchy_kept.h"
#include "engine/math/bounds.h"
#include "engine/math/vector3.h"
#include "engine/physics/shape3d.h"

namespace engine::physics {

class Rigidbody;

// Base of the 3D colliders; the same rules as Collider2D (see there) with the 3D
// handlers (TriggerHandler, CollisionHandler). Solid reports need at least one side on
// a non-kinematic Rigidbody. The shape follows the object's world position, rotation and
// scale; `center` is in the object's local space.
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger = false;
    Vector3 center;

    // The Rigidbody on this object or its nearest ancestor with one; nullptr if none.
    Rigidbody* attachedRigidbody() const;
    // The shape's world axis-aligned box.
    Bounds bounds() const;
    // True when the world point lies inside the shape or on its surface.
    bool Contains(const Vector3& point) const;
    virtual Shape3D WorldShape() const = 0;

    // Subclasses that override these must call them.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    Collider() = default;
    Collider(const Collider& other) = default;

private:
    // Asked for every contact of every step.
    mutable HierarchyKept<Rigidbody*> body_;
};

}  // namespace engine::physics
