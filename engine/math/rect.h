#pragma once

#include <ostream>
#include <string>

#include "engine/math/vector2.h"

namespace engine {

// An axis-aligned 2D rectangle: (x, y) is the minimum corner; width and height may be
// negative (an "inverted" rectangle). == is exact.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float xValue, float yValue, float widthValue, float heightValue)
        : x(xValue), y(yValue), width(widthValue), height(heightValue) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect Zero() { return {}; }
    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // The smaller and larger coordinates, whatever the sign of width and height.
    constexpr float XMin() const { return width < 0.0f ? x + width : x; }
    constexpr float XMax() const { return width < 0.0f ? x : x + width; }
    constexpr float YMin() const { return height < 0.0f ? y + height : y; }
    constexpr float YMax() const { return height < 0.0f ? y : y + height; }
    constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }

    void SetPosition(const Vector2& p) { x = p.x; y = p.y; }
    void SetSize(const Vector2& s) { width = s.x; height = s.y; }
    // Moves the rectangle so its centre is c; the size is kept.
    void SetCenter(const Vector2& c) { x = c.x - width * 0.5f; y = c.y - height * 0.5f; }
    // Moving one edge keeps the opposite edge where it is.
    void SetXMin(float value);
    void SetXMax(float value) { width = value - x; }
    void SetYMin(float value);
    void SetYMax(float value) { height = value - y; }
    void SetMin(const Vector2& v) { SetXMin(v.x); SetYMin(v.y); }
    void SetMax(const Vector2& v) { SetXMax(v.x); SetYMax(v.y); }

    // Inside when min <= point < max on both axes. Without allowInverse a rectangle
    // with a negative width or height contains nothing.
    bool Contains(const Vector2& point, bool allowInverse = false) const;
    // True when the interiors overlap (touching edges do not count). Without allowInverse the
    // edges are taken as x and x + width even when width is negative.
    bool Overlaps(const Rect& other, bool allowInverse = false) const;

    // Maps a point inside to (0..1, 0..1) and back; PointToNormalized clamps.
    Vector2 PointToNormalized(const Vector2& point) const;
    Vector2 NormalizedToPoint(const Vector2& normalized) const;

    constexpr bool operator==(const Rect& o) const = default;

    // "(x:0.00, y:0.00, width:0.00, height:0.00)".
    std::string ToString() const;
};

void PrintTo(const Rect& r, std::ostream* os);
std::ostream& operator<<(std::ostream& os, const Rect& r);

}  // namespace engine
