/*
 * Turns radius, height and direction into a world segment with a radius, using local values as
 * they are when there is no transform.
 */
#include "engine/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"

namespace engine::physics {

Shape3D CapsuleCollider::WorldShape() const {
    int axis = std::clamp(direction, 0, 2);
    Vector3 localAxis = axis == 0 ? Vector3::Right() : (axis == 1 ? Vector3::Up() : Vector3::Forward());
    Vector3 scale = Vector3::One();
    Vector3 worldCenter = center;
    Vector3 worldAxis = localAxis;
    if (const Transform* t = transform()) {
        scale = t->lossyScale();
        worldCenter = t->TransformPoint(center);
        worldAxis = t->rotation() * localAxis;
    }
    float s[3] = {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    float along = s[axis];
    // The remainder picks the other two axes: for axis 1 they are 2 and 0.
    float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    float r = std::fabs(radius) * across;
    // Height 2 and radius 0.5 leave 0.5 each way; height 0.5 would give -0.25, so it becomes 0, a
    // sphere.
    float half = std::max(0.0f, std::fabs(height) * along * 0.5f - r);
    return Capsule3D{worldCenter - worldAxis * half, worldCenter + worldAxis * half, r};
}

}  // namespace engine::physics
