#pragma once

#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "src/games/letterhive/camera_limits.h"

namespace ZeltorKorvo::Letterhive {

class CameraUtility {
public:
    // Casts rays from `origin` to the left, right, up and down and stops each on the
    // matching side plane of the camera's view. Without a camera every limit is `origin`.
    static CameraLimits GetCameraLimits(const engine::Camera* camera, const engine::Vector3& origin);
};

}  // namespace ZeltorKorvo::Letterhive
