#include "engine/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"

namespace engine::physics {

Shape3D SphereCollider::WorldShape() const {
    const Transform* t = transform();
    if (!t) return Sphere3D{center, std::fabs(radius)};
    Vector3 position, s;
    Quaternion rotation;
    t->GetWorldPose(position, rotation, s);
    float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    // As TransformPoint carries the centre.
    const Vector3 worldCenter = position + rotation * Vector3::Scale(s, center);
    return Sphere3D{worldCenter, std::fabs(radius) * scale};
}

}  // namespace engine::physics
