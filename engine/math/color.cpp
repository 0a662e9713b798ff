/*
 * Implements the colour operations that need more than inline arithmetic: checked indexing,
 * comparison, clamped blending, HSV conversion and printing. RGBToHSV and HSVToRGB both divide the
 * hue circle into six sectors, scaled so that a full turn is 1. Alpha takes no part in them: it is
 * ignored on the way in and set to 1 on the way out.
 */
#include "engine/math/color.h"

#include <cassert>
#include <cmath>
#include <cstdio>

#include "engine/math/mathf.h"

namespace engine {

float& Color::operator[](int index) {
    assert(index >= 0 && index < 4);
    switch (index) {
        case 1: return g;
        case 2: return b;
        case 3: return a;
        default: return r;
    }
}

float Color::operator[](int index) const {
    assert(index >= 0 && index < 4);
    switch (index) {
        case 1: return g;
        case 2: return b;
        case 3: return a;
        default: return r;
    }
}

bool Color::operator==(const Color& o) const { return Vector4(*this) == Vector4(o); }

Color Color::Lerp(const Color& x, const Color& y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
    float maxC = rgb.MaxColorComponent();
    float minC = Mathf::Min(rgb.r, Mathf::Min(rgb.g, rgb.b));
    float delta = maxC - minC;
    v = maxC;
    // Black has a maximum of 0, so the division is skipped.
    s = maxC > 0.0f ? delta / maxC : 0.0f;
    // A grey has no hue; returning 0 here also avoids dividing by a zero delta.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float hue;
    if (maxC == rgb.r) {
        // Orange (1, 0.5, 0) gives 0.5 here and a final hue of about 0.083.
        hue = (rgb.g - rgb.b) / delta;
    } else if (maxC == rgb.g) {
        hue = 2.0f + (rgb.b - rgb.r) / delta;
    } else {
        hue = 4.0f + (rgb.r - rgb.g) / delta;
    }
    hue /= 6.0f;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.083, which wraps to 0.917.
    if (hue < 0.0f) {
        hue += 1.0f;
    }
    h = hue;
}

Color Color::HSVToRGB(float h, float s, float v) {
    if (s <= 0.0f) {
        return {v, v, v, 1.0f};
    }
    float sector = Mathf::Repeat(h, 1.0f) * 6.0f;
    // Repeat can return exactly 1 through rounding, which makes the sector 6; the modulo folds it
    // back to 0.
    int i = static_cast<int>(std::floor(sector)) % 6;
    float f = sector - std::floor(sector);
    // p is the lowest channel, q falls across the sector and t rises across it.
    float p = v * (1.0f - s);
    float q = v * (1.0f - s * f);
    float t = v * (1.0f - s * (1.0f - f));
    switch (i) {
        case 0: return {v, t, p, 1.0f};
        case 1: return {q, v, p, 1.0f};
        case 2: return {p, v, t, 1.0f};
        case 3: return {p, q, v, 1.0f};
        case 4: return {t, p, v, 1.0f};
        default: return {v, p, q, 1.0f};
    }
}

std::string Color::ToString() const {
    char buf[128];
    std::snprintf(buf, sizeof buf, "RGBA(%.3f, %.3f, %.3f, %.3f)", static_cast<double>(r), static_cast<double>(g),
                  static_cast<double>(b), static_cast<double>(a));
    return buf;
}

void PrintTo(const Color& c, std::ostream* os) { *os << c.ToString(); }
std::ostream& operator<<(std::ostream& os, const Color& c) { return os << c.ToString(); }

}  // namespace engine
