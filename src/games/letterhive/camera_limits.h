#pragma once

#include "engine/math/vector3.h"
#include "engine/render/ray.h"

namespace ZeltorKorvo::Letterhive {

// Where the visible area ends above, below, left and right of a centre point, with the
// rays from the centre that found those points.
struct CameraLimits {
    engine::Vector3 up, down, left, right;
    engine::Ray rayUp, rayDown, rayLeft, rayRight;
};

}  // namespace ZeltorKorvo::Letterhive
