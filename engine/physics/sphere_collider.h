#pragma once

#include "engine/physics/collider.h"

namespace engine::physics {

// A sphere of `radius` (local units, scaled by the largest of the object's scales).
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    Shape3D WorldShape() const override;
};

}  // namespace engine::physics
