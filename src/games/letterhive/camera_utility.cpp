/*
 * Finds how far the view reaches from a point by cutting four axis rays with the side planes of
 * the camera's view. GetCameraLimits builds each plane from three viewport corners and Hit does
 * the cutting.
 */
#include "src/games/letterhive/camera_utility.h"

#include <cmath>

#include "engine/core/log.h"

namespace ZeltorKorvo::Letterhive {

namespace {

using engine::Vector3;

// The point where the ray meets the plane through a, b and c; the origin when it never does.
Vector3 Hit(const engine::Ray& ray, const Vector3& a, const Vector3& b, const Vector3& c) {
    const Vector3 normal = Vector3::Cross(b - a, c - a);
    const float along = Vector3::Dot(normal, ray.direction);
    // The ray runs parallel to the plane, and dividing by a value near zero would throw the point
    // far away.
    if (std::fabs(along) < 1e-6f) return ray.origin;
    // For a plane at x = -8 and a ray from 0 towards -x, t comes to 8.
    const float t = Vector3::Dot(normal, a - ray.origin) / along;
    return t < 0.0f ? ray.origin : ray.GetPoint(t);
}

}  // namespace

CameraLimits CameraUtility::GetCameraLimits(const engine::Camera* camera, const Vector3& origin) {
    CameraLimits limits;
    limits.rayUp = engine::Ray(origin, Vector3::Up());
    limits.rayDown = engine::Ray(origin, Vector3::Down());
    limits.rayLeft = engine::Ray(origin, Vector3::Left());
    limits.rayRight = engine::Ray(origin, Vector3::Right());
    if (camera == nullptr) {
        engine::Log::Error("CameraUtility.GetCameraLimits: no camera; tag the scene's camera \"MainCamera\"");
        limits.up = limits.down = limits.left = limits.right = origin;
        return limits;
    }
    const float n = camera->nearClipPlane;
    const float f = camera->farClipPlane;
    auto at = [camera](float x, float y, float z) { return camera->ViewportToWorldPoint(Vector3(x, y, z)); };
    // Two corners on the near plane and one on the far plane span each side, so the slant of a
    // perspective view is followed too.
    limits.left = Hit(limits.rayLeft, at(0, 0, n), at(0, 1, n), at(0, 0, f));
    limits.right = Hit(limits.rayRight, at(1, 0, n), at(1, 1, n), at(1, 0, f));
    limits.down = Hit(limits.rayDown, at(0, 0, n), at(1, 0, n), at(0, 0, f));
    limits.up = Hit(limits.rayUp, at(0, 1, n), at(1, 1, n), at(0, 1, f));
    return limits;
}

}  // namespace ZeltorKorvo::Letterhive
