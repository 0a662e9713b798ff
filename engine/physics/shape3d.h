#pragma once

#include <optional>
#include <variant>

#include "engine/math/bounds.h"
#include "engine/math/vector3.h"

namespace engine::physics {

// A box in world space that may be turned: centre, half its size along its own axes,
// and those axes (orthonormal).
struct TurnedBox3D {
    Vector3 center;
    Vector3 halfSize;
    Vector3 axes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
};

struct Sphere3D {
    Vector3 center;
    float radius = 0.0f;
};

// All points within radius of the segment from a to b.
struct Capsule3D {
    Vector3 a;
    Vector3 b;
    float radius = 0.0f;
};

using Shape3D = std::variant<TurnedBox3D, Sphere3D, Capsule3D>;

// See Penetration2D: depth > 0 overlapping, 0 touching, < 0 apart; the normal moves the
// first shape out of the second.
struct Penetration3D {
    float depth = 0.0f;
    Vector3 normal = Vector3::Up();
    Vector3 point;
};

struct RayHit3D {
    float distance = 0.0f;
    Vector3 normal;
};

namespace shape3d {

Bounds BoundsOf(const Shape3D& shape);
bool Contains(const Shape3D& shape, const Vector3& point);
Penetration3D Penetrate(const Shape3D& a, const Shape3D& b);
// direction must be a unit vector. A ray that starts inside a shape does not hit it.
std::optional<RayHit3D> Raycast(const Shape3D& shape, const Vector3& origin, const Vector3& direction,
                                float maxDistance);

}  // namespace shape3d
}  // namespace engine::physics
