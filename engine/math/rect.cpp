/*
 * Carries out the edge changes, hit tests, coordinate mapping and text output of a rectangle
 * stored as a corner plus a signed size. The tests read the stored edges directly, and go through
 * Ordered first when inverted rectangles are allowed.
 */
#include "engine/math/rect.h"

#include <cstdio>

#include "engine/math/mathf.h"

namespace engine {

namespace {

// Covers the same area with a non-negative size: x 5 and width -3 become x 2 and width 3.
Rect Ordered(const Rect& r) { return Rect::MinMaxRect(r.XMin(), r.YMin(), r.XMax(), r.YMax()); }

}  // namespace

void Rect::SetXMin(float value) {
    // The right edge depends on x, so it is taken before x changes. With x 2 and width 3,
    // SetXMin(4) leaves width 1, while SetXMin(6) leaves -1, an inverted rectangle.
    float right = x + width;
    x = value;
    width = right - value;
}

void Rect::SetYMin(float value) {
    float top = y + height;
    y = value;
    height = top - value;
}

bool Rect::Contains(const Vector2& point, bool allowInverse) const {
    Rect r = allowInverse ? Ordered(*this) : *this;
    return point.x >= r.x && point.x < r.x + r.width && point.y >= r.y && point.y < r.y + r.height;
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
    Rect a = allowInverse ? Ordered(*this) : *this;
    Rect b = allowInverse ? Ordered(other) : other;
    return b.x + b.width > a.x && b.x < a.x + a.width && b.y + b.height > a.y && b.y < a.y + a.height;
}

Vector2 Rect::PointToNormalized(const Vector2& point) const {
    return {Mathf::InverseLerp(x, x + width, point.x), Mathf::InverseLerp(y, y + height, point.y)};
}

Vector2 Rect::NormalizedToPoint(const Vector2& normalized) const {
    return {Mathf::Lerp(x, x + width, normalized.x), Mathf::Lerp(y, y + height, normalized.y)};
}

std::string Rect::ToString() const {
    char buf[128];
    std::snprintf(buf, sizeof buf, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", static_cast<double>(x),
                  static_cast<double>(y), static_cast<double>(width), static_cast<double>(height));
    return buf;
}

void PrintTo(const Rect& r, std::ostream* os) { *os << r.ToString(); }
std::ostream& operator<<(std::ostream& os, const Rect& r) { return os << r.ToString(); }

}  // namespace engine
