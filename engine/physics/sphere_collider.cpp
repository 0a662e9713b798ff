#include "engine/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"

namespace engine::physics {

Shape3D SphereCollider::WorldShape() const {
    const Transform* t = transform();
    if (!t) return Sphere3D{center, std::fabs(radius)};
    Vector3 s = t->lossyScale();
    float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return Sphere3D{t->TransformPoint(center), std::fabs(radius) * scale};
}

}  // namespace engine::physics
