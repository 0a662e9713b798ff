#pragma once

#include <ostream>
#include <string>

#include "engine/math/vector4.h"

namespace engine {

// An RGBA colour with float components, nominally in [0, 1] (values outside are kept).
// A default-constructed Color is transparent black (0, 0, 0, 0).
// == is approximate, as for vectors: equal when the squared distance is below 1e-10.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}
    constexpr Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}  // NOLINT: implicit on purpose
    constexpr operator Vector4() const { return {r, g, b, a}; }

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // A warm yellow (1, 0.92, 0.016), not pure (1, 1, 0).
    static constexpr Color Yellow() { return {1.0f, 0.921568632f, 0.0156862754f, 1.0f}; }
    static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Grey() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color Gray() { return Grey(); }

    // Index 0..3 are r, g, b, a; any other index is a programming error (asserted) and reads r.
    float& operator[](int index);
    float operator[](int index) const;

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Component-wise product (tinting).
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    Color& operator+=(const Color& o) { return *this = *this + o; }
    Color& operator-=(const Color& o) { return *this = *this - o; }
    Color& operator*=(const Color& o) { return *this = *this * o; }
    Color& operator*=(float s) { return *this = *this * s; }
    bool operator==(const Color& o) const;
    bool operator!=(const Color& o) const { return !(*this == o); }

    // t is clamped to [0, 1].
    static Color Lerp(const Color& a, const Color& b, float t);
    static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) { return x + (y - x) * t; }

    // Perceived brightness (0.299 r + 0.587 g + 0.114 b).
    constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr float MaxColorComponent() const {
        float m = r > g ? r : g;
        return m > b ? m : b;
    }

    // Hue, saturation and value, each in [0, 1].
    static void RGBToHSV(const Color& rgb, float& h, float& s, float& v);
    static Color HSVToRGB(float h, float s, float v);

    // "RGBA(r, g, b, a)" with three decimals.
    std::string ToString() const;
};

constexpr Color operator*(float s, const Color& c) { return c * s; }

void PrintTo(const Color& c, std::ostream* os);
std::ostream& operator<<(std::ostream& os, const Color& c);

}  // namespace engine
