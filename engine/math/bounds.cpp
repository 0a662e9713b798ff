/*
 * Computes box queries and growth from the corners that Min and Max derive, and stores results
 * back as centre and extents through SetMinMax.
 */
#include "engine/math/bounds.h"

#include "engine/math/mathf.h"

namespace engine {

// The extents come first because the centre is built from them: corners (0, 0, 0) and (4, 2, 2)
// give extents and centre of (2, 1, 1). The corners are not sorted, so min above max on an axis
// gives a negative extent there.
void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
    extents = (max - min) * 0.5f;
    center = min + extents;
}

bool Bounds::Contains(const Vector3& point) const {
    Vector3 lo = Min();
    Vector3 hi = Max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    Vector3 aMin = Min(), aMax = Max(), bMin = other.Min(), bMax = other.Max();
    return aMin.x <= bMax.x && aMax.x >= bMin.x && aMin.y <= bMax.y && aMax.y >= bMin.y && aMin.z <= bMax.z &&
           aMax.z >= bMin.z;
}

// Both new corners are computed before SetMinMax writes the fields they are read from.
void Bounds::Encapsulate(const Vector3& point) { SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
}

// Each face moves by half the amount; a negative amount shrinks the box.
void Bounds::Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }

void Bounds::Expand(const Vector3& amount) { extents += amount * 0.5f; }

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
    Vector3 lo = Min();
    Vector3 hi = Max();
    return {Mathf::Clamp(point.x, lo.x, hi.x), Mathf::Clamp(point.y, lo.y, hi.y), Mathf::Clamp(point.z, lo.z, hi.z)};
}

// Zero for a point inside, as ClosestPoint then returns the point itself.
float Bounds::SqrDistance(const Vector3& point) const { return (ClosestPoint(point) - point).SqrMagnitude(); }

std::string Bounds::ToString() const { return "Center: " + center.ToString() + ", Extents: " + extents.ToString(); }

void PrintTo(const Bounds& b, std::ostream* os) { *os << b.ToString(); }
std::ostream& operator<<(std::ostream& os, const Bounds& b) { return os << b.ToString(); }

}  // namespace engine
