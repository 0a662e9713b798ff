/*
 * Turns the local sphere into a world-space one and keeps the result until the pose or the key
 * fields change.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"

namespace engine::physics {

Shape3D SphereCollider::WorldShape() const {
    const Transform* t = transform();
    if (!t) return Sphere3D{center, std::fabs(radius)};
    const std::uint64_t stamp = t->poseStamp();
    // Centre and radius can change without a new pose stamp, so they are part of the key.
    const PoseKept<4, Shape3D>::Local key{center.x, center.y, center.z, radius};
    if (const Shape3D* kept = kept_.Find(stamp, key)) return *kept;
    Vector3 s = t->lossyScale();
    // Absolute values keep mirrored objects valid: scales (1, -3, 2) turn radius 0.5 into 1.5.
    float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    const Shape3D shape = Sphere3D{t->TransformPoint(center), std::fabs(radius) * scale};
    kept_.Keep(stamp, key, shape);
    return shape;
}

}  // namespace engine::physics
