#pragma once

#include <optional>
#include <variant>

#include "engine/math/vector2.h"

namespace engine::physics {

// A rectangle in world space that may be turned: its centre, half its size along its
// own axes, and those axes (unit vectors, axisY perpendicular to axisX).
struct TurnedBox2D {
    Vector2 center;
    Vector2 halfSize;
    Vector2 axisX = Vector2::Right();
    Vector2 axisY = Vector2::Up();
};

struct Circle2D {
    Vector2 center;
    float radius = 0.0f;
};

using Shape2D = std::variant<TurnedBox2D, Circle2D>;

// An axis-aligned rectangle.
struct Aabb2D {
    Vector2 min;
    Vector2 max;
    bool Overlaps(const Aabb2D& o, float margin = 0.0f) const {
        return min.x - margin <= o.max.x && o.min.x - margin <= max.x && min.y - margin <= o.max.y &&
               o.min.y - margin <= max.y;
    }
};

// How far two shapes go into each other. depth > 0: overlapping by that much;
// depth == 0: touching; depth < 0: apart (for two boxes a lower bound of the gap).
// normal is the unit direction that moves the first shape out of the second.
struct Penetration2D {
    float depth = 0.0f;
    Vector2 normal = Vector2::Up();
    // A point of the contact (on the second shape's surface, roughly).
    Vector2 point;
};

// Where a ray meets a shape: the distance along the (unit) direction and the surface
// normal there. A ray that starts inside meets it at distance 0 with the normal
// pointing back along the ray.
struct RayHit2D {
    float distance = 0.0f;
    Vector2 normal;
};

namespace shape2d {

Aabb2D BoundsOf(const Shape2D& shape);
// Inside or on the edge.
bool Contains(const Shape2D& shape, const Vector2& point);
Penetration2D Penetrate(const Shape2D& a, const Shape2D& b);
// direction must be a unit vector; hits beyond maxDistance are not reported.
std::optional<RayHit2D> Raycast(const Shape2D& shape, const Vector2& origin, const Vector2& direction,
                                float maxDistance);
// A box given by centre, full size and a turn in degrees (counter-clockwise).
TurnedBox2D MakeBox(const Vector2& center, const Vector2& size, float angleDegrees);

}  // namespace shape2d
}  // namespace engine::physics
