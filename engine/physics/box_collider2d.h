#pragma once

#include "engine/physics/collider2d.h"

namespace engine::physics {

// A rectangle of `size` (local units, scaled with the object) centred at `offset`.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1.0f, 1.0f};

    Shape2D WorldShape() const override;
};

}  // namespace engine::physics
