#pragma once

#include "engine/core/pose_kept.h"
#include "engine/physics/collider.h"

namespace engine::physics {

// A box of `size` (local units) around `center`, turned and scaled with the object.
class BoxCollider : public Collider {
public:
    Vector3 size{1.0f, 1.0f, 1.0f};

    // Kept while the object's pose, `center` and `size` stay the same.
    Shape3D WorldShape() const override;

private:
    mutable PoseKept<6, Shape3D> kept_;
};

}  // namespace engine::physics
