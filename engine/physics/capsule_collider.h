#pragma once

#include "engine/physics/collider.h"

namespace engine::physics {

// A capsule along one local axis (`direction` 0 = x, 1 = y, 2 = z): `height` is its
// whole length including the round ends (never less than 2 x radius), `radius` is
// scaled by the larger of the two other axes' scales.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    Shape3D WorldShape() const override;
};

}  // namespace engine::physics
