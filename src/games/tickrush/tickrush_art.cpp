/*
 * Paints the game's pictures pixel by pixel from small formulas. Get asks the shared texture store
 * for a name and hands it Make as the painter; Make chooses a shader for that name, and Paint runs
 * it over a square texture. A shader maps a point to a colour, with alpha zero outside the shape.
 * Its tests run front to back: the first one that returns wins, so their order decides which part
 * covers which.
 */
#include "src/games/tickrush/tickrush_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "engine/media/texture2d.h"
#include "src/games/shell/painted_textures.h"

namespace ZeltorKorvo::Tickrush {

namespace {

using engine::Color;
using Shader = std::function<Color(float, float)>;  // u, v in -1..1, v up

constexpr float kPi = 3.14159265f;

// Samples pixel centres. At size 32, x = 0 gives u = -0.96875 and x = 31 gives 0.96875; v is
// flipped, so row 0 is the top at v = 0.96875.
std::shared_ptr<engine::media::Texture2D> Paint(int size, const Shader& shader) {
    auto texture = engine::media::Texture2D::Create(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            const float v = 1.0f - (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2.0f;
            texture->SetPixel(x, y, shader(u, v));
        }
    }
    return texture;
}

Color WithAlpha(Color c, float a) {
    c.a = a;
    return c;
}

// Scales the colour but keeps alpha, so a darkened rim stays as opaque as the body.
Color Shade(const Color& c, float k) { return Color(c.r * k, c.g * k, c.b * k, c.a); }

// Distance from p to the segment ab.
float Segment(float px, float py, float ax, float ay, float bx, float by) {
    // `t` is how far along ab the nearest point lies, clamped so that points past an end measure
    // to that end. From (0.9, 0.9) to the stroke (-0.6, -0.6)-(0.6, 0.6), t is 1.25, clamped to 1,
    // and the distance is about 0.42. The ends a and b must differ, or the division is by zero.
    const float dx = bx - ax, dy = by - ay;
    const float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(px - ax - dx * t, py - ay - dy * t);
}

// A round creature: body radius varying with `spikes` bumps, two eyes and a smile.
Shader Creature(Color body, int spikes, float spikeDepth, bool capsule) {
    // Captured by value, since the shader outlives this call. The capsule squeezes the distance:
    // with edge 0.72 it reaches 0.9 sideways but about 0.63 up.
    return [=](float u, float v) {
        const float angle = std::atan2(v, u);
        float r = capsule ? std::hypot(u * 0.8f, v * 1.15f) : std::hypot(u, v);
        // The edge swings between 0.72 and 0.72 + spikeDepth, 0.86 for the virus. A whole number
        // of spikes makes the outline meet itself where the angle jumps from pi to -pi.
        const float edge = 0.72f + spikeDepth * (0.5f + 0.5f * std::cos(angle * static_cast<float>(spikes)));
        if (r > edge) return Color(0, 0, 0, 0);
        if (r > edge - 0.07f) return Shade(body, 0.55f);
        Color c = Shade(body, 1.0f - 0.35f * (r / edge) + 0.25f * std::max(0.0f, v));
        // Eyes: white with a dark pupil.
        for (float ex : {-0.22f, 0.22f}) {
            const float d = std::hypot(u - ex, v - 0.15f);
            if (d < 0.14f) return d < 0.07f ? Color(0.1f, 0.1f, 0.15f, 1.0f) : Color::White();
        }
        // A smile.
        const float d = std::hypot(u, v + 0.05f);
        // The lower arc of a ring of radius 0.3 round (0, -0.05); at u = 0 it sits near v = -0.35.
        if (v < -0.12f && std::fabs(d - 0.3f) < 0.04f && std::fabs(u) < 0.25f) return Color(0.15f, 0.05f, 0.1f, 1.0f);
        return c;
    };
}

Shader Blot(Color colour) {
    return [=](float u, float v) {
        const float angle = std::atan2(v, u);
        const float r = std::hypot(u, v);
        // The wavy edge stays within 0.35 to 0.85. The six drops below lie 60 degrees apart at
        // distance 0.85 with radius 0.1, so they end at 0.95, inside the picture.
        const float edge = 0.6f + 0.25f * std::sin(angle * 7.0f) * std::cos(angle * 3.0f);
        if (r < edge) return WithAlpha(colour, 0.85f);
        for (int i = 0; i < 6; ++i) {
            const float a = static_cast<float>(i) * kPi / 3.0f + 0.4f;
            if (std::hypot(u - 0.85f * std::cos(a), v - 0.85f * std::sin(a)) < 0.1f) return WithAlpha(colour, 0.85f);
        }
        return Color(0, 0, 0, 0);
    };
}

Shader Sign(char sign) {
    return [=](float u, float v) {
        const float w = 0.16f;
        bool in = false;
        // `w` is half the stroke's thickness. Any character other than the three listed, '/' among
        // them, draws the division sign: a bar and two dots.
        switch (sign) {
            case '+': in = (std::fabs(u) < w && std::fabs(v) < 0.75f) || (std::fabs(v) < w && std::fabs(u) < 0.75f); break;
            case '-': in = std::fabs(v) < w && std::fabs(u) < 0.75f; break;
            case 'x': in = Segment(u, v, -0.6f, -0.6f, 0.6f, 0.6f) < w || Segment(u, v, -0.6f, 0.6f, 0.6f, -0.6f) < w; break;
            default:
                in = (std::fabs(v) < w * 0.8f && std::fabs(u) < 0.75f) || std::hypot(u, v - 0.5f) < 0.17f ||
                     std::hypot(u, v + 0.5f) < 0.17f;
                break;
        }
        return in ? Color::White() : Color(1, 1, 1, 0);
    };
}

std::shared_ptr<engine::media::Texture2D> Make(const std::string& name) {
    if (name == "germ_bacteria") return Paint(96, Creature(TickrushArt::KindColour("bacteria"), 2, 0.0f, true));
    if (name == "germ_virus") return Paint(96, Creature(TickrushArt::KindColour("virus"), 10, 0.14f, false));
    if (name == "germ_pandemia") return Paint(96, Creature(TickrushArt::KindColour("pandemia"), 6, 0.2f, false));
    if (name == "germ_multiply") return Paint(96, Creature(TickrushArt::KindColour("multiply"), 4, 0.18f, false));
    // 6 is the length of "splat_"; the rest of the name goes to KindColour as the kind.
    if (name.rfind("splat_", 0) == 0) return Paint(96, Blot(TickrushArt::KindColour(name.substr(6))));
    if (name == "sign_add") return Paint(48, Sign('+'));
    if (name == "sign_subtract") return Paint(48, Sign('-'));
    if (name == "sign_multiply") return Paint(48, Sign('x'));
    if (name == "sign_divide") return Paint(48, Sign('/'));
    if (name == "ship") {
        return Paint(128, [](float u, float v) {
            // A rocket pointing up: a nose cone, a body with a window and two fins.
            const float halfWidth = 0.28f * (1.0f - std::max(0.0f, v - 0.2f) / 0.8f);
            // The half width is 0.28 up to v = 0.2, then narrows evenly to nothing at v = 1; at v
            // = 0.6 it is 0.14.
            if (std::fabs(u) < halfWidth && v > -0.6f && v < 1.0f) {
                if (std::hypot(u, v - 0.1f) < 0.13f) return Color(0.55f, 0.85f, 1.0f, 1.0f);
                return v > 0.55f ? Color(0.9f, 0.2f, 0.25f, 1.0f) : Color(0.85f, 0.88f, 0.95f, 1.0f);
            }
            // The fins are tested after the body, so the body covers their inner part. Below v =
            // -0.6 the body has ended, and the 0.2 limit leaves a gap for the flame.
            if (v < -0.1f && v > -0.75f && std::fabs(u) < 0.7f + v * 0.3f && std::fabs(u) > 0.2f)
                return Color(0.9f, 0.2f, 0.25f, 1.0f);
            if (v < -0.6f && v > -0.95f && std::fabs(u) < 0.14f * (v + 1.0f) / 0.4f) return Color(1.0f, 0.65f, 0.1f, 1.0f);
            return Color(0, 0, 0, 0);
        });
    }
    if (name == "laser") {
        return Paint(32, [](float u, float) {
            // Opacity falls to zero at |u| = 0.4. v plays no part, so the beam fills the height of
            // the picture, near white in the middle and yellower outwards.
            const float a = std::max(0.0f, 1.0f - std::fabs(u) * 2.5f);
            return Color(1.0f, 0.95f, 0.4f + 0.6f * a, a);
        });
    }
    if (name == "crosshair") {
        return Paint(96, [](float u, float v) {
            const float r = std::hypot(u, v);
            const bool ring = std::fabs(r - 0.85f) < 0.05f;
            const bool tick = (std::fabs(u) < 0.04f || std::fabs(v) < 0.04f) && r > 0.7f && r < 1.0f;
            return ring || tick ? Color(1.0f, 0.2f, 0.2f, 1.0f) : Color(1, 0.2f, 0.2f, 0);
        });
    }
    if (name == "halo") {
        return Paint(64, [](float u, float v) {
            const float r = std::hypot(u, v);
            return Color(1, 1, 1, std::clamp(1.0f - r, 0.0f, 1.0f) * 0.5f);
        });
    }
    if (name == "starburst") {
        return Paint(96, [](float u, float v) {
            const float angle = std::atan2(v, u);
            const float r = std::hypot(u, v);
            // |cos(6 * angle)| peaks twelve times round the circle, giving twelve points that
            // reach 1.0 from a base of 0.65; the fourth power makes them narrow.
            const float edge = 0.65f + 0.35f * std::pow(std::fabs(std::cos(angle * 6.0f)), 4.0f);
            return r < edge ? Color(1.0f, 0.95f, 0.5f, 0.8f * (1.0f - r)) : Color(1, 1, 1, 0);
        });
    }
    if (name == "clock") {
        return Paint(128, [](float u, float v) {
            const float r = std::hypot(u, v);
            if (r > 0.98f) return Color(0, 0, 0, 0);
            if (r > 0.88f) return Color(0.2f, 0.25f, 0.45f, 1.0f);
            const float angle = std::atan2(v, u);
            // Rounds to the closest multiple of 30 degrees, so 100 degrees goes to 90. The
            // difference times r is a length along the circle, which keeps each hour mark equally
            // wide instead of wedge-shaped.
            const float nearest = std::round(angle / (kPi / 6.0f)) * (kPi / 6.0f);
            if (r > 0.72f && std::fabs(angle - nearest) * r < 0.03f) return Color(0.2f, 0.25f, 0.45f, 1.0f);
            return Color(0.97f, 0.97f, 1.0f, 1.0f);
        });
    }
    // The hand as it stands with <seconds> left of the minute, turned in the picture itself:
    // straight up at 60 and 0, to the right at 45.
    if (name.rfind("hand_", 0) == 0) {
        // Needs a number after "hand_": std::stoi throws when there is none. 30 gives -90 degrees,
        // straight down, and 15 gives -180, to the left, so the hand turns clockwise as the
        // seconds run out.
        const float seconds = static_cast<float>(std::stoi(name.substr(5)));
        const float radians = (-270.0f + 360.0f * seconds / 60.0f) * kPi / 180.0f;
        const float c = std::cos(radians), s = std::sin(radians);
        return Paint(64, [c, s](float u, float v) {
            // Turns the point into the hand's own axes, so the test below is the upright "hand"
            // one with `along` in place of v. The -0.1 leaves a short tail behind the pivot.
            const float along = u * c + v * s;
            const float across = -u * s + v * c;
            return std::fabs(across) < 0.08f && along > -0.1f && along < 0.95f ? Color(0.85f, 0.15f, 0.2f, 1.0f)
                                                                              : Color(0, 0, 0, 0);
        });
    }
    if (name == "hand") {
        return Paint(64, [](float u, float v) {
            return std::fabs(u) < 0.08f && v > -0.1f && v < 0.95f ? Color(0.85f, 0.15f, 0.2f, 1.0f) : Color(0, 0, 0, 0);
        });
    }
    if (name == "marker") {
        return Paint(48, [](float u, float v) {
            // An arrow pointing up.
            const bool head = v > 0.0f && std::fabs(u) < (0.9f - v) * 0.9f;
            const bool shaft = v <= 0.0f && v > -0.8f && std::fabs(u) < 0.25f;
            return head || shaft ? Color::White() : Color(1, 1, 1, 0);
        });
    }
    if (name == "spark") {
        return Paint(32, [](float u, float v) {
            return Color(1, 1, 1, std::clamp(1.0f - std::hypot(u, v) * 1.2f, 0.0f, 1.0f));
        });
    }
    // Names that matched nothing above end here too: an unknown name gets the "off" face, in the
    // mode colours if it starts with "mode".
    const bool on = name == "button_on" || name == "mode_on";
    // Dark enough under white and yellow labels, the chosen face apart from the others.
    const Color face = name.rfind("mode", 0) == 0 ? (on ? Color(0.72f, 0.30f, 0.0f, 1.0f) : Color(0.2f, 0.3f, 0.6f, 1.0f))
                                                  : (on ? Color(0.1f, 0.5f, 0.22f, 1.0f) : Color(0.35f, 0.38f, 0.5f, 1.0f));
    return Paint(64, [face](float u, float v) {
        // The larger of the two distances gives square bands. At size 64 that makes a clear margin
        // of one pixel, then a darker border of three.
        const float d = std::max(std::fabs(u), std::fabs(v));
        if (d > 0.96f) return Color(0, 0, 0, 0);
        return d > 0.86f ? Shade(face, 0.6f) : face;
    });
}

}  // namespace

// "virus" has no test of its own: it shares the last colour with any unknown kind.
engine::Color TickrushArt::KindColour(const std::string& kind) {
    if (kind == "bacteria") return Color(0.18f, 0.76f, 0.46f, 1.0f);
    if (kind == "pandemia") return Color(0.45f, 0.33f, 0.98f, 1.0f);
    if (kind == "multiply") return Color(1.0f, 0.73f, 0.1f, 1.0f);
    return Color(0.99f, 0.36f, 0.95f, 1.0f);
}

std::shared_ptr<engine::media::Sprite> TickrushArt::Get(const std::string& name) {
    // The prefix keeps these names apart from other pictures in the shared store. The painter
    // holds `name` by reference, so it must not be kept for use after this call.
    return engine::media::Sprite::FromTexture(UI::PaintedTextures::Get("tickrush/" + name, [&] { return Make(name); }));
}

}  // namespace ZeltorKorvo::Tickrush
