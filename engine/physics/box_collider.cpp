/*
 * Builds the box in world space from the object's transform and keeps it, so asking again about an
 * unmoved, unedited box skips the work.
 */
#include "engine/physics/box_collider.h"

#include <cmath>

#include "engine/core/transform.h"

namespace engine::physics {

Shape3D BoxCollider::WorldShape() const {
    TurnedBox3D box;
    const Transform* t = transform();
    if (!t) {
        box.center = center;
        box.halfSize = {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, std::fabs(size.z) * 0.5f};
        return box;
    }
    const std::uint64_t stamp = t->poseStamp();
    // The stamp stands for the pose alone; center and size are compared by value because they are
    // plain fields anyone can change.
    const PoseKept<6, Shape3D>::Local key{center.x, center.y, center.z, size.x, size.y, size.z};
    if (const Shape3D* kept = kept_.Find(stamp, key)) return *kept;
    Quaternion q = t->rotation();
    Vector3 s = t->lossyScale();
    box.center = t->TransformPoint(center);
    // The absolute value keeps mirrored objects valid: size 2 at scale -3 gives a half size of 3.
    box.halfSize = {std::fabs(size.x * s.x) * 0.5f, std::fabs(size.y * s.y) * 0.5f, std::fabs(size.z * s.z) * 0.5f};
    box.axes[0] = q * Vector3::Right();
    box.axes[1] = q * Vector3::Up();
    box.axes[2] = q * Vector3::Forward();
    kept_.Keep(stamp, key, box);
    return box;
}

}  // namespace engine::physics
