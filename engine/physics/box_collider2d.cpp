/*
 * Builds the world rectangle from the base class's centre, scale and angle.
 */
#include "engine/physics/box_collider2d.h"

namespace engine::physics {

Shape2D BoxCollider2D::WorldShape() const {
    return shape2d::MakeBox(WorldCenter(), Vector2::Scale(size, WorldScale()), WorldAngleDegrees());
}

}  // namespace engine::physics
