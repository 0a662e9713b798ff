#pragma once

#include "engine/physics/collider.h"

namespace engine::physics {

// A box of `size` (local units) around `center`, turned and scaled with the object.
class BoxCollider : public Collider {
public:
    Vector3 size{1.0f, 1.0f, 1.0f};

    Shape3D WorldShape() const override;
};

}  // namespace engine::physics
