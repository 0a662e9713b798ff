/*
 * Places the circle in the world; the larger scale keeps it round under uneven scaling.
 */
#include "engine/physics/circle_collider2d.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {

Shape2D CircleCollider2D::WorldShape() const {
    Vector2 s = WorldScale();
    return Circle2D{WorldCenter(), std::fabs(radius) * std::max(s.x, s.y)};
}

}  // namespace engine::physics
