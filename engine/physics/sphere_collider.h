#pragma once

#include "engine/core/pose_kept.h"
#include "engine/physics/collider.h"

namespace engine::physics {

// A sphere of `radius` (local units, scaled by the largest of the object's scales).
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    // Kept while the object's pose, `center` and `radius` stay the same.
    Shape3D WorldShape() const override;

private:
    mutable PoseKept<4, Shape3D> kept_;
};

}  // namespace engine::physics
