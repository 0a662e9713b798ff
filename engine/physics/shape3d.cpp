/*
 * Overlap, containment, bounding and ray tests for 3D spheres, capsules and turned boxes. Spheres
 * and capsules are both reduced to a core segment with a radius, so Penetrate needs only three
 * cases: round against round, round against box, and box against box. The first two look for the
 * core point closest to the other shape and then account for the radius; the last compares shadows
 * on separating axes. Rays are handled per shape, and one that starts inside reports no hit. Box
 * axes and ray directions must be unit vectors.
 */
#include "engine/physics/shape3d.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/slab_ray.h"

namespace engine::physics::shape3d {
namespace {

// Compared with plain lengths and also with squared ones; in the squared case a segment shorter
// than about 0.001 counts as a point.
constexpr float kTiny = 1e-6f;

Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

float Length(const Vector3& v) { return std::sqrt(v.SqrMagnitude()); }

Vector3 ToLocal(const TurnedBox3D& box, const Vector3& p) {
    Vector3 d = p - box.center;
    return {Vector3::Dot(d, box.axes[0]), Vector3::Dot(d, box.axes[1]), Vector3::Dot(d, box.axes[2])};
}

Vector3 ToWorldDirection(const TurnedBox3D& box, const Vector3& l) {
    return box.axes[0] * l.x + box.axes[1] * l.y + box.axes[2] * l.z;
}

// Lets loops address axes by index together with Unit; i must be 0, 1 or 2, since anything else is
// treated as z.
float Component(const Vector3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

Vector3 Unit(int i, float sign) {
    return i == 0 ? Vector3{sign, 0.0f, 0.0f} : (i == 1 ? Vector3{0.0f, sign, 0.0f} : Vector3{0.0f, 0.0f, sign});
}

// A point already inside the box comes back unchanged apart from rounding, not moved to the
// surface.
Vector3 ClosestOnBox(const TurnedBox3D& box, const Vector3& p) {
    Vector3 l = ToLocal(box, p);
    Vector3 q{std::clamp(l.x, -box.halfSize.x, box.halfSize.x), std::clamp(l.y, -box.halfSize.y, box.halfSize.y),
              std::clamp(l.z, -box.halfSize.z, box.halfSize.z)};
    return box.center + ToWorldDirection(box, q);
}

// Distance outside the box, or minus the depth to the nearest face inside it.
float SignedDistance(const TurnedBox3D& box, const Vector3& p) {
    Vector3 l = Abs(ToLocal(box, p));
    Vector3 d = l - box.halfSize;
    // At most one of the two parts is nonzero. With half size (1, 1, 1), local (2, 0, 0) gives 1 +
    // 0, while local (0.5, 0, 0) gives 0 - 0.5.
    Vector3 outside{std::max(d.x, 0.0f), std::max(d.y, 0.0f), std::max(d.z, 0.0f)};
    float inside = std::min(std::max(d.x, std::max(d.y, d.z)), 0.0f);
    return Length(outside) + inside;
}

Vector3 ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p) {
    Vector3 ab = b - a;
    float len2 = ab.SqrMagnitude();
    // Avoids dividing by a length near zero when both ends coincide.
    if (len2 < kTiny) return a;
    float t = std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

// Closest points of two segments (p1-q1 and p2-q2).
void ClosestSegmentSegment(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2, Vector3& c1,
                           Vector3& c2) {
    // Points on the segments are p1 + d1 * s and p2 + d2 * t with s and t in 0 to 1. Segments of
    // near zero length are split off first, because a and e are used as divisors.
    Vector3 d1 = q1 - p1;
    Vector3 d2 = q2 - p2;
    Vector3 r = p1 - p2;
    float a = d1.SqrMagnitude();
    float e = d2.SqrMagnitude();
    float f = Vector3::Dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    if (a < kTiny && e < kTiny) {
        c1 = p1;
        c2 = p2;
        return;
    }
    if (a < kTiny) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = Vector3::Dot(d1, r);
        if (e < kTiny) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = Vector3::Dot(d1, d2);
            float denom = a * e - b * b;
            // For nearly parallel segments denom vanishes and many pairs are equally close, so s
            // starts at 0 and t is fitted to it.
            s = denom > kTiny ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            // The best t for the chosen s. If it falls off the second segment it is held at that
            // end and s is worked out again for that end. For (0,0,0)-(4,0,0) and (1,3,0)-(1,1,0),
            // s is 0.25 and t is 1.5; t becomes 1, s stays 0.25, and the closest points are
            // (1,0,0) and (1,1,0).
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

// The inner part of a round shape: a point (sphere) or a segment (capsule).
struct Core {
    Vector3 a;
    Vector3 b;
    float radius = 0.0f;
};

// A sphere becomes a segment of zero length, which ClosestSegmentSegment and RoundBox both handle
// as a point.
Core CoreOf(const Sphere3D& s) { return {s.center, s.center, s.radius}; }
Core CoreOf(const Capsule3D& c) { return {c.a, c.b, c.radius}; }

Penetration3D RoundRound(const Core& x, const Core& y) {
    Vector3 cx;
    Vector3 cy;
    ClosestSegmentSegment(x.a, x.b, y.a, y.b, cx, cy);
    Penetration3D p;
    Vector3 d = cx - cy;
    float dist = Length(d);
    p.depth = x.radius + y.radius - dist;
    // Cores that meet or cross give no direction, so up is used.
    p.normal = dist > kTiny ? d / dist : Vector3::Up();
    p.point = cy + p.normal * y.radius;
    return p;
}

// A round shape against a box: the normal moves the round shape out of the box. The
// signed distance to a box is convex, so along the core segment it has one minimum.
Penetration3D RoundBox(const Core& x, const TurnedBox3D& box) {
    auto at = [&](float t) { return x.a + (x.b - x.a) * t; };
    float lo = 0.0f;
    float hi = 1.0f;
    // A sphere skips the search; the midpoint taken below is then its centre.
    if ((x.b - x.a).SqrMagnitude() > kTiny) {
        // Each pass keeps two thirds of the range, so 60 passes shrink it to about 3e-11, finer
        // than float needs. On equal values the part towards x.a is kept, so a core equally far
        // from the box all along settles at that end.
        for (int i = 0; i < 60; ++i) {
            float m1 = lo + (hi - lo) / 3.0f;
            float m2 = hi - (hi - lo) / 3.0f;
            if (SignedDistance(box, at(m1)) <= SignedDistance(box, at(m2))) {
                hi = m2;
            } else {
                lo = m1;
            }
        }
    }
    Vector3 c = at((lo + hi) * 0.5f);
    float sd = SignedDistance(box, c);
    Penetration3D p;
    if (sd > 0.0f) {
        Vector3 q = ClosestOnBox(box, c);
        Vector3 d = c - q;
        float dist = Length(d);
        p.depth = x.radius - dist;
        p.normal = dist > kTiny ? d / dist : Vector3::Up();
        p.point = q;
        return p;
    }
    // The core point is in the box, so the shape leaves through the nearest face and must clear
    // both the gap to it and its own radius. With half size (1, 1, 1), local point (0.8, 0.1, 0)
    // and radius 0.5, the smallest gap is 0.2 on x and the depth is 0.7.
    Vector3 l = ToLocal(box, c);
    int best = 0;
    float bestGap = std::numeric_limits<float>::max();
    for (int i = 0; i < 3; ++i) {
        float gap = Component(box.halfSize, i) - std::fabs(Component(l, i));
        if (gap < bestGap) {
            bestGap = gap;
            best = i;
        }
    }
    Vector3 n = Unit(best, Component(l, best) >= 0.0f ? 1.0f : -1.0f);
    p.depth = x.radius + bestGap;
    p.normal = ToWorldDirection(box, n);
    p.point = c + p.normal * bestGap;
    return p;
}

float ProjectedRadius(const TurnedBox3D& box, const Vector3& axis) {
    return box.halfSize.x * std::fabs(Vector3::Dot(box.axes[0], axis)) +
           box.halfSize.y * std::fabs(Vector3::Dot(box.axes[1], axis)) +
           box.halfSize.z * std::fabs(Vector3::Dot(box.axes[2], axis));
}

// Separating axis test with up to 15 directions: the three face normals of each box and the nine
// cross products of their edges. Face normals alone would miss boxes that are separated only edge
// to edge.
Penetration3D BoxBox(const TurnedBox3D& a, const TurnedBox3D& b) {
    Vector3 axes[15];
    int count = 0;
    for (int i = 0; i < 3; ++i) axes[count++] = a.axes[i];
    for (int i = 0; i < 3; ++i) axes[count++] = b.axes[i];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            Vector3 c = Vector3::Cross(a.axes[i], b.axes[j]);
            float len = Length(c);
            // Parallel edges give a cross product near zero with no usable direction, and the face
            // normals cover that case. The others are scaled to unit length so that their overlaps
            // can be compared.
            if (len > 1e-4f) axes[count++] = c / len;
        }
    }
    Vector3 centers = a.center - b.center;
    Penetration3D best;
    best.depth = std::numeric_limits<float>::max();
    for (int i = 0; i < count; ++i) {
        float separation = Vector3::Dot(centers, axes[i]);
        float overlap = ProjectedRadius(a, axes[i]) + ProjectedRadius(b, axes[i]) - std::fabs(separation);
        // The strict comparison keeps the earlier axis on a tie, so face normals win over edge
        // directions.
        if (overlap < best.depth) {
            best.depth = overlap;
            best.normal = separation >= 0.0f ? axes[i] : -axes[i];
        }
    }
    best.point = ClosestOnBox(b, a.center);
    return best;
}

// Turns only the normal; the contact point stays where RoundBox put it, on the box or at its
// surface.
Penetration3D Flip(Penetration3D p) {
    p.normal = -p.normal;
    return p;
}

// Gives the distance to the nearer crossing. An origin inside the sphere yields 0 rather than no
// hit, so callers rule that case out first.
std::optional<float> RaySphere(const Vector3& center, float radius, const Vector3& origin, const Vector3& dir) {
    Vector3 m = origin - center;
    float b = Vector3::Dot(m, dir);
    float c = m.SqrMagnitude() - radius * radius;
    if (c > 0.0f && b > 0.0f) return std::nullopt;
    float disc = b * b - c;
    if (disc < 0.0f) return std::nullopt;
    return std::max(0.0f, -b - std::sqrt(disc));
}

std::optional<RayHit3D> RayBox(const TurnedBox3D& box, const Vector3& origin, const Vector3& dir, float maxDistance) {
    Vector3 o = ToLocal(box, origin);
    // The direction is only projected, not shifted by the box centre as a point would be. It keeps
    // its length, so the entry distance holds in world space.
    Vector3 d{Vector3::Dot(dir, box.axes[0]), Vector3::Dot(dir, box.axes[1]), Vector3::Dot(dir, box.axes[2])};
    const float from[] = {o.x, o.y, o.z};
    const float along[] = {d.x, d.y, d.z};
    const float half[] = {box.halfSize.x, box.halfSize.y, box.halfSize.z};
    const std::optional<SlabEntry> entry = SlabRay(from, along, half, maxDistance);
    if (!entry || entry->axis < 0) return std::nullopt;  // missed, or the origin lies inside
    return RayHit3D{entry->distance, ToWorldDirection(box, Unit(entry->axis, entry->sign))};
}

std::optional<RayHit3D> RayCapsule(const Capsule3D& cap, const Vector3& origin, const Vector3& dir,
                                   float maxDistance) {
    // Tests the whole capsule at once, so the origin is also outside both end spheres before
    // RaySphere is called.
    Vector3 onAxis = ClosestOnSegment(cap.a, cap.b, origin);
    if ((origin - onAxis).SqrMagnitude() <= cap.radius * cap.radius) return std::nullopt;
    float best = std::numeric_limits<float>::max();
    Vector3 normal;
    // The surface is made of two end spheres and a cylinder side. Each is tried and the nearest
    // hit wins, which also discards sphere hits that lie within the capsule.
    for (const Vector3& end : {cap.a, cap.b}) {
        if (auto t = RaySphere(end, cap.radius, origin, dir); t && *t < best) {
            best = *t;
            normal = (origin + dir * *t - end).Normalized();
        }
    }
    Vector3 axis = cap.b - cap.a;
    float len = Length(axis);
    if (len > kTiny) {
        Vector3 u = axis / len;
        Vector3 m = origin - cap.a;
        // Removing the part along the axis turns the side into a circle test in the plane across
        // it. For a capsule from (0,0,0) to (0,4,0) with radius 1 and a ray from (-5,2,0) along
        // +x, a is 1, b is -5 and c is 24, so t is 4 and along is 2: a side hit.
        Vector3 dPerp = dir - u * Vector3::Dot(dir, u);
        Vector3 mPerp = m - u * Vector3::Dot(m, u);
        float a = dPerp.SqrMagnitude();
        float b = Vector3::Dot(mPerp, dPerp);
        float c = mPerp.SqrMagnitude() - cap.radius * cap.radius;
        float disc = b * b - a * c;
        // A ray parallel to the axis has a near 0 and cannot enter through the side, so only the
        // end spheres count.
        if (a > kTiny && disc >= 0.0f) {
            float t = (-b - std::sqrt(disc)) / a;
            float along = Vector3::Dot(m + dir * t, u);
            // The quadratic describes an endless cylinder; the limits on along keep only the
            // stretch between the ends.
            if (t >= 0.0f && along >= 0.0f && along <= len && t < best) {
                best = t;
                Vector3 hit = origin + dir * t;
                normal = (hit - (cap.a + u * along)).Normalized();
            }
        }
    }
    if (best == std::numeric_limits<float>::max() || best > maxDistance) return std::nullopt;
    return RayHit3D{best, normal};
}

}  // namespace

Bounds BoundsOf(const Shape3D& shape) {
    if (const auto* s = std::get_if<Sphere3D>(&shape)) {
        // Bounds is given a centre and a full size here, hence twice the radius; the box case
        // below doubles its extents likewise.
        return Bounds(s->center, Vector3::One() * (2.0f * s->radius));
    }
    if (const auto* c = std::get_if<Capsule3D>(&shape)) {
        Bounds b;
        Vector3 r = Vector3::One() * c->radius;
        b.SetMinMax(Vector3::Min(c->a, c->b) - r, Vector3::Max(c->a, c->b) + r);
        return b;
    }
    const auto& box = std::get<TurnedBox3D>(shape);
    Vector3 e = Abs(box.axes[0]) * box.halfSize.x + Abs(box.axes[1]) * box.halfSize.y + Abs(box.axes[2]) * box.halfSize.z;
    return Bounds(box.center, e * 2.0f);
}

bool Contains(const Shape3D& shape, const Vector3& point) {
    if (const auto* s = std::get_if<Sphere3D>(&shape)) return (point - s->center).SqrMagnitude() <= s->radius * s->radius;
    if (const auto* c = std::get_if<Capsule3D>(&shape)) {
        return (point - ClosestOnSegment(c->a, c->b, point)).SqrMagnitude() <= c->radius * c->radius;
    }
    // The small margin keeps points on a face of a turned box counted despite rounding; spheres
    // and capsules are compared without one.
    return SignedDistance(std::get<TurnedBox3D>(shape), point) <= 1e-5f;
}

Penetration3D Penetrate(const Shape3D& a, const Shape3D& b) {
    // Fills out and returns true for a sphere or capsule; a box returns false and leaves out
    // untouched.
    auto roundOf = [](const Shape3D& s, Core& out) {
        if (const auto* sp = std::get_if<Sphere3D>(&s)) {
            out = CoreOf(*sp);
            return true;
        }
        if (const auto* cp = std::get_if<Capsule3D>(&s)) {
            out = CoreOf(*cp);
            return true;
        }
        return false;
    };
    Core ca;
    Core cb;
    bool ra = roundOf(a, ca);
    bool rb = roundOf(b, cb);
    if (ra && rb) return RoundRound(ca, cb);
    if (ra) return RoundBox(ca, std::get<TurnedBox3D>(b));
    if (rb) {
        // RoundBox pushes the round shape, here b, out of the box, while the result must push a
        // out of b.
        return Flip(RoundBox(cb, std::get<TurnedBox3D>(a)));
    }
    return BoxBox(std::get<TurnedBox3D>(a), std::get<TurnedBox3D>(b));
}

std::optional<RayHit3D> Raycast(const Shape3D& shape, const Vector3& origin, const Vector3& direction,
                                float maxDistance) {
    if (const auto* s = std::get_if<Sphere3D>(&shape)) {
        // RaySphere would report distance 0 from inside, so this check is what makes such a ray
        // miss.
        if ((origin - s->center).SqrMagnitude() <= s->radius * s->radius) return std::nullopt;
        auto t = RaySphere(s->center, s->radius, origin, direction);
        if (!t || *t > maxDistance) return std::nullopt;
        return RayHit3D{*t, (origin + direction * *t - s->center).Normalized()};
    }
    if (const auto* c = std::get_if<Capsule3D>(&shape)) return RayCapsule(*c, origin, direction, maxDistance);
    return RayBox(std::get<TurnedBox3D>(shape), origin, direction, maxDistance);
}

}  // namespace engine::physics::shape3d
