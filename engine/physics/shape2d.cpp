/*
 * Overlap, containment, bounding and ray tests for 2D circles and turned boxes. The public
 * functions pick a case by the variant's held type and pass the work to a helper for that pair of
 * shapes. Box work is mostly done in the box's own frame: a point or ray is projected onto the box
 * axes, compared with the half sizes, and the result is turned back to world space. This relies on
 * unit, perpendicular axes, as MakeBox builds them, and on unit ray directions. Nothing is kept
 * between calls.
 */
#include "engine/physics/shape2d.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/slab_ray.h"

namespace engine::physics::shape2d {
namespace {

// Projecting onto unit, perpendicular axes only turns and shifts, so lengths measured in the box
// frame are also world lengths.
Vector2 ToLocal(const TurnedBox2D& box, const Vector2& p) {
    Vector2 d = p - box.center;
    return {Vector2::Dot(d, box.axisX), Vector2::Dot(d, box.axisY)};
}

Vector2 ToWorldDirection(const TurnedBox2D& box, const Vector2& local) { return box.axisX * local.x + box.axisY * local.y; }

Vector2 ToWorldPoint(const TurnedBox2D& box, const Vector2& local) { return box.center + ToWorldDirection(box, local); }

Penetration2D CircleCircle(const Circle2D& a, const Circle2D& b) {
    Penetration2D p;
    Vector2 d = a.center - b.center;
    float dist = std::sqrt(d.SqrMagnitude());
    // Radii 1 and 0.5 with centres 1.2 apart give depth 0.3; centres 2 apart give -0.5, a gap.
    p.depth = a.radius + b.radius - dist;
    // Coinciding centres give no direction to divide out, so up is used and the depth is the full
    // sum of the radii.
    p.normal = dist > 1e-6f ? d / dist : Vector2::Up();
    p.point = b.center + p.normal * b.radius;
    return p;
}

// Circle a against box b: the normal moves the circle out of the box.
Penetration2D CircleBox(const Circle2D& a, const TurnedBox2D& b) {
    Penetration2D p;
    Vector2 local = ToLocal(b, a.center);
    Vector2 h = b.halfSize;
    bool inside = std::fabs(local.x) <= h.x && std::fabs(local.y) <= h.y;
    // With the centre inside, clamping would return the centre itself and leave no direction, so
    // the nearest face is chosen instead. For half size (2, 1), local centre (1.5, 0.2) and radius
    // 0.5, dx is 0.5 and dy is 0.8: the circle leaves through +x with depth 1.0 and the point lies
    // at local (2, 0.2).
    if (inside) {
        float dx = h.x - std::fabs(local.x);
        float dy = h.y - std::fabs(local.y);
        Vector2 n;
        Vector2 surface = local;
        if (dx < dy) {
            n = {local.x >= 0.0f ? 1.0f : -1.0f, 0.0f};
            surface.x = n.x * h.x;
            p.depth = a.radius + dx;
        } else {
            n = {0.0f, local.y >= 0.0f ? 1.0f : -1.0f};
            surface.y = n.y * h.y;
            p.depth = a.radius + dy;
        }
        p.normal = ToWorldDirection(b, n);
        p.point = ToWorldPoint(b, surface);
        return p;
    }
    // The centre is outside here, so the clamped point is the nearest point of the box, on a face
    // or at a corner.
    Vector2 q{std::clamp(local.x, -h.x, h.x), std::clamp(local.y, -h.y, h.y)};
    Vector2 d = local - q;
    float dist = std::sqrt(d.SqrMagnitude());
    p.depth = a.radius - dist;
    p.normal = ToWorldDirection(b, dist > 1e-6f ? d / dist : Vector2::Up());
    p.point = ToWorldPoint(b, q);
    return p;
}

// Half the length of the box's shadow on the axis. The axis must be a unit vector for this to be a
// world length.
float ProjectedRadius(const TurnedBox2D& box, const Vector2& axis) {
    return box.halfSize.x * std::fabs(Vector2::Dot(box.axisX, axis)) +
           box.halfSize.y * std::fabs(Vector2::Dot(box.axisY, axis));
}

// Separating axis test: two rectangles are apart exactly when their shadows are apart on one of
// the four side directions. The smallest overlap gives the shortest push. Unturned boxes of half
// size (1, 1) with centres (1.5, 0.5) apart overlap by 0.5 on x and 1.5 on y, so a is pushed along
// x.
Penetration2D BoxBox(const TurnedBox2D& a, const TurnedBox2D& b) {
    const Vector2 axes[4] = {a.axisX, a.axisY, b.axisX, b.axisY};
    Vector2 centers = a.center - b.center;
    Penetration2D best;
    best.depth = std::numeric_limits<float>::max();
    for (const Vector2& axis : axes) {
        float separation = Vector2::Dot(centers, axis);
        float overlap = ProjectedRadius(a, axis) + ProjectedRadius(b, axis) - std::fabs(separation);
        if (overlap < best.depth) {
            best.depth = overlap;
            best.normal = separation >= 0.0f ? axis : -axis;
        }
    }
    // The point of b nearest to a's centre stands in for the contact point.
    Vector2 local = ToLocal(b, a.center);
    Vector2 q{std::clamp(local.x, -b.halfSize.x, b.halfSize.x), std::clamp(local.y, -b.halfSize.y, b.halfSize.y)};
    best.point = ToWorldPoint(b, q);
    return best;
}

// The normal turns round because the shapes swapped roles. The point is passed in anew because
// CircleBox puts it on the box, which is now the first shape.
Penetration2D Flip(Penetration2D p, const Vector2& pointOnOther) {
    p.normal = -p.normal;
    p.point = pointOnOther;
    return p;
}

// Solves t * t + 2 * b * t + cc = 0 for the nearer root, which needs dir to be a unit vector. From
// (-5, 0) along +x at a unit circle on the origin, b is -5, cc is 24 and disc is 1, so t is 4.
std::optional<RayHit2D> RayCircle(const Circle2D& c, const Vector2& origin, const Vector2& dir, float maxDistance) {
    Vector2 m = origin - c.center;
    float cc = m.SqrMagnitude() - c.radius * c.radius;
    if (cc <= 0.0f) return RayHit2D{0.0f, -dir};
    float b = Vector2::Dot(m, dir);
    // The origin is outside by now, so a ray heading away from the centre cannot hit.
    if (b > 0.0f) return std::nullopt;
    float disc = b * b - cc;
    if (disc < 0.0f) return std::nullopt;
    float t = -b - std::sqrt(disc);
    if (t < 0.0f) t = 0.0f;
    if (t > maxDistance) return std::nullopt;
    Vector2 hit = origin + dir * t;
    Vector2 n = hit - c.center;
    float len = std::sqrt(n.SqrMagnitude());
    return RayHit2D{t, len > 1e-6f ? n / len : -dir};
}

std::optional<RayHit2D> RayBox(const TurnedBox2D& box, const Vector2& origin, const Vector2& dir, float maxDistance) {
    Vector2 o = ToLocal(box, origin);
    Vector2 d{Vector2::Dot(dir, box.axisX), Vector2::Dot(dir, box.axisY)};
    if (std::fabs(o.x) <= box.halfSize.x && std::fabs(o.y) <= box.halfSize.y) return RayHit2D{0.0f, -dir};
    const float from[] = {o.x, o.y};
    const float along[] = {d.x, d.y};
    const float half[] = {box.halfSize.x, box.halfSize.y};
    const std::optional<SlabEntry> entry = SlabRay(from, along, half, maxDistance);
    if (!entry) return std::nullopt;
    Vector2 normal;
    if (entry->axis == 0) normal = {entry->sign, 0.0f};
    if (entry->axis == 1) normal = {0.0f, entry->sign};
    return RayHit2D{entry->distance, ToWorldDirection(box, normal)};
}

}  // namespace

Aabb2D BoundsOf(const Shape2D& shape) {
    if (const auto* c = std::get_if<Circle2D>(&shape)) {
        Vector2 r{c->radius, c->radius};
        return {c->center - r, c->center + r};
    }
    const auto& b = std::get<TurnedBox2D>(shape);
    // Each box axis adds its share to the world extents: half size (2, 1) turned by 90 degrees
    // gives extents (1, 2).
    Vector2 e{b.halfSize.x * std::fabs(b.axisX.x) + b.halfSize.y * std::fabs(b.axisY.x),
              b.halfSize.x * std::fabs(b.axisX.y) + b.halfSize.y * std::fabs(b.axisY.y)};
    return {b.center - e, b.center + e};
}

bool Contains(const Shape2D& shape, const Vector2& point) {
    if (const auto* c = std::get_if<Circle2D>(&shape)) {
        return (point - c->center).SqrMagnitude() <= c->radius * c->radius;
    }
    const auto& b = std::get<TurnedBox2D>(shape);
    Vector2 local = ToLocal(b, point);
    // Absorbs rounding from the projection onto turned axes, so points on the edge still count.
    // The circle test has no such margin.
    constexpr float kEdge = 1e-5f;
    return std::fabs(local.x) <= b.halfSize.x + kEdge && std::fabs(local.y) <= b.halfSize.y + kEdge;
}

Penetration2D Penetrate(const Shape2D& a, const Shape2D& b) {
    const auto* ca = std::get_if<Circle2D>(&a);
    const auto* cb = std::get_if<Circle2D>(&b);
    if (ca && cb) return CircleCircle(*ca, *cb);
    if (ca) return CircleBox(*ca, std::get<TurnedBox2D>(b));
    if (cb) {
        Penetration2D p = CircleBox(*cb, std::get<TurnedBox2D>(a));
        // Going from the circle's centre against the push direction reaches the part of the circle
        // deepest in the box.
        return Flip(p, cb->center - p.normal * cb->radius);
    }
    return BoxBox(std::get<TurnedBox2D>(a), std::get<TurnedBox2D>(b));
}

std::optional<RayHit2D> Raycast(const Shape2D& shape, const Vector2& origin, const Vector2& direction,
                                float maxDistance) {
    if (const auto* c = std::get_if<Circle2D>(&shape)) return RayCircle(*c, origin, direction, maxDistance);
    return RayBox(std::get<TurnedBox2D>(shape), origin, direction, maxDistance);
}

TurnedBox2D MakeBox(const Vector2& center, const Vector2& size, float angleDegrees) {
    TurnedBox2D box;
    box.center = center;
    // Negative sizes count as positive; a negative half size would break the clamps and
    // comparisons above.
    box.halfSize = {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    float rad = angleDegrees * 3.14159265358979f / 180.0f;
    float c = std::cos(rad);
    float s = std::sin(rad);
    box.axisX = {c, s};
    box.axisY = {-s, c};
    return box;
}

}  // namespace engine::physics::shape2d
