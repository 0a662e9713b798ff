#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "engine/math/color.h"

namespace engine {

// An RGBA colour with one byte per component. Converts both ways with Color:
// to Color divides by 255; from Color clamps to [0, 1], scales by 255 and rounds half-to-even.
// == is exact.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    Color32(const Color& c);  // NOLINT: implicit on purpose
    operator Color() const;

    // Index 0..3 are r, g, b, a; any other index is a programming error (asserted) and reads r.
    std::uint8_t& operator[](int index);
    std::uint8_t operator[](int index) const;

    constexpr bool operator==(const Color32& o) const = default;

    // t is clamped to [0, 1]; each component is truncated towards zero.
    static Color32 Lerp(const Color32& a, const Color32& b, float t);
    static Color32 LerpUnclamped(const Color32& a, const Color32& b, float t);

    // "RGBA(r, g, b, a)" with the byte values.
    std::string ToString() const;
};

void PrintTo(const Color32& c, std::ostream* os);
std::ostream& operator<<(std::ostream& os, const Color32& c);

}  // namespace engine
