#pragma once

#include "engine/physics/collider2d.h"

namespace engine::physics {

// A circle of `radius` (local units, scaled by the larger of the object's x and y
// scales) centred at `offset`.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    Shape2D WorldShape() const override;
};

}  // namespace engine::physics
