/*
 * Paints the tank's sprites from signed distances. The shape functions give a distance in pixels,
 * Cover turns it into soft coverage, and Over lays a colour on what has been painted so far, so
 * the order of the Over calls is the order from back to front. Each picture wraps its layers in a
 * lambda and hands it to Paint, which gets the texture by key and makes a sprite of it.
 */
#include "src/games/gulpfin/gulpfin_art.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/rect.h"
#include "engine/media/texture2d.h"
#include "src/games/shell/painted_textures.h"

namespace ZeltorKorvo::Gulpfin {

namespace {

using engine::Color;

// Paints a w x h picture pixel by pixel (once per run for each key, when it is first
// drawn or read): `paint` gets the pixel centre (x right, y down, in pixels) and gives
// its colour; it keeps copies of what it paints from.
template <class Painter>
std::shared_ptr<engine::media::Sprite> Paint(const std::string& key, int w, int h, const Painter& paint,
                                          float pixelsPerUnit = GulpfinArt::kPixelsPerUnit) {
    // Whatever changes the pixels has to be part of the key, or two different pictures would share
    // one texture.
    auto texture = UI::PaintedTextures::Get("gulpfin/" + key, [&] {
        // Painted when first drawn: a scene makes every fish and plant it may need.
        return engine::media::Texture2D::Painted(w, h, [w, h, paint](engine::media::Texture2D& painted) {
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    painted.SetPixel(x, y, paint(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
                }
            }
        });
    });
    // The scale belongs to the sprite and not to the texture, so it can stay out of the key.
    return engine::media::Sprite::Create(std::move(texture), engine::Rect(0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)),
                                      engine::Vector2(0.5f, 0.5f), pixelsPerUnit);
}

// Coverage of a shape from its signed distance (negative inside), soft over one pixel.
float Cover(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// An approximation: the distance is taken where the ellipse is a unit circle, then scaled by the
// smaller radius. It is exact on the outline, but too small along the longer axis: with radii 60
// and 30, a point 6 pixels past the long end gives 0.1 * 30 = 3.
float Ellipse(float x, float y, float cx, float cy, float rx, float ry) {
    const float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return (std::sqrt(dx * dx + dy * dy) - 1.0f) * std::min(rx, ry);
}

float Circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

// Signed distance to a triangle (negative inside); the edges are measured once, when it is made.
class Triangle {
public:
    // The cross product gives the winding and sign_ evens it out, so the corners may come in
    // either order. No two corners may coincide, because Distance divides by the edge's length.
    Triangle(float ax, float ay, float bx, float by, float cx, float cy)
        : edges_{Edge(ax, ay, bx, by), Edge(bx, by, cx, cy), Edge(cx, cy, ax, ay)},
          sign_(((bx - ax) * (cy - ay) - (by - ay) * (cx - ax)) > 0.0f ? 1.0f : -1.0f) {}

    float operator()(float px, float py) const {
        // A point is inside only when it is on the inner side of all three edges, hence the
        // largest value.
        return std::max({sign_ * edges_[0].Distance(px, py), sign_ * edges_[1].Distance(px, py),
                         sign_ * edges_[2].Distance(px, py)});
    }

private:
    struct Edge {
        Edge(float ax, float ay, float bx, float by) : x0(ax), y0(ay), ex(bx - ax), ey(by - ay), len(std::hypot(ex, ey)) {}
        float Distance(float px, float py) const { return ((px - x0) * ey - (py - y0) * ex) / len; }
        // The order of these fields matters: len is initialized from ex and ey, so they must be
        // declared before it.
        float x0, y0, ex, ey, len;
    };
    Edge edges_[3];
    float sign_;
};

// Blends with alpha that is not premultiplied. White of alpha 0.5 at full cover on opaque black
// gives a = 0.5, outA = 1 and channels of 0.5.
Color Over(const Color& below, const Color& above, float cover) {
    const float a = above.a * cover;
    const float outA = a + below.a * (1.0f - a);
    // With both layers fully clear, mix would divide by zero.
    if (outA <= 0.0f) return Color(0.0f, 0.0f, 0.0f, 0.0f);
    auto mix = [&](float top, float bottom) { return (top * a + bottom * below.a * (1.0f - a)) / outA; };
    return Color(mix(above.r, below.r), mix(above.g, below.g), mix(above.b, below.b), outA);
}

// There is no clamp, so a factor above 1 brightens, as Fish uses it for the belly.
Color Darker(const Color& c, float k) { return Color(c.r * k, c.g * k, c.b * k, c.a); }

const Color kClear(0.0f, 0.0f, 0.0f, 0.0f);

}  // namespace

// The front is on the left, so the tail sits at cx plus and the eye at cx minus a share of rx.
// Nearly all measures are fractions of the canvas, which lets both sizes share the layers.
std::shared_ptr<engine::media::Sprite> GulpfinArt::Fish(const Color& body, const Color& fin, bool big) {
    const int w = big ? 180 : 160;
    const int h = big ? 117 : 96;
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const float cx = fw * 0.42f, cy = fh * 0.5f, rx = fw * 0.36f, ry = fh * (big ? 0.38f : 0.33f);
    // Tail on the right, top fin and a side fin.
    const Triangle tail(cx + rx * 0.8f, cy, fw - 2.0f, fh * 0.1f, fw - 2.0f, fh * 0.9f);
    const Triangle topFin(cx - rx * 0.3f, cy - ry * 0.8f, cx + rx * 0.5f, cy - ry * 0.8f, cx + rx * 0.35f, cy - ry * 1.45f);
    const Triangle sideFin(cx, cy + ry * 0.1f, cx + rx * 0.35f, cy + ry * 0.05f, cx + rx * 0.2f, cy + ry * 0.55f);
    return Paint(UI::PaintedTextures::Key("fish", {body, fin}, {big ? 1.0f : 0.0f}), w, h, [=](float x, float y) {
        Color c = kClear;
        c = Over(c, fin, Cover(tail(x, y)));
        c = Over(c, fin, Cover(topFin(x, y)));
        const float inBody = Cover(Ellipse(x, y, cx, cy, rx, ry));
        // Belly lighter, back darker, two stripes.
        const float shade = 0.85f + 0.3f * ((y - (cy - ry)) / (2.0f * ry));
        // The shade runs from 0.85 at the top of the body through 1.0 in the middle to 1.15 at the
        // bottom; the clamp matters only for pixels above or below it.
        Color skin = Darker(body, std::clamp(shade, 0.8f, 1.15f));
        const float stripe1 = std::abs(x - (cx + rx * 0.15f));
        const float stripe2 = std::abs(x - (cx + rx * 0.45f));
        if (stripe1 < fw * 0.03f || stripe2 < fw * 0.025f) skin = Darker(body, 0.7f);
        c = Over(c, skin, inBody);
        c = Over(c, Darker(fin, 0.9f), Cover(sideFin(x, y)));
        // The eye near the front, and for the player a smile.
        const float ex = cx - rx * 0.62f, ey = cy - ry * 0.25f, er = fh * (big ? 0.11f : 0.1f);
        c = Over(c, Color::White(), Cover(Circle(x, y, ex, ey, er)));
        c = Over(c, Color(0.05f, 0.05f, 0.1f, 1.0f), Cover(Circle(x, y, ex - er * 0.25f, ey, er * 0.55f)));
        c = Over(c, Color::White(), Cover(Circle(x, y, ex - er * 0.4f, ey - er * 0.25f, er * 0.18f)));
        if (big) {
            const float sx = cx - rx * 0.72f, sy = cy + ry * 0.2f, sr = fh * 0.12f;
            // A band 3.6 pixels thick along the circle's outline; drawing only the part below its
            // centre leaves the curve of the smile.
            const float ring = std::abs(Circle(x, y, sx, sy, sr)) - 1.8f;
            if (y > sy) c = Over(c, Color(0.35f, 0.05f, 0.05f, 1.0f), Cover(ring));
        }
        return c;
    });
}

std::shared_ptr<engine::media::Sprite> GulpfinArt::Heart() {
    // Two circles on top of a triangle pointing down.
    const Triangle point(7.5f, 28.0f, 56.5f, 28.0f, 32.0f, 58.0f);
    return Paint("heart", 64, 64, [point](float x, float y) {
        // The smallest of the distances joins the three shapes into one, with no seams where they
        // overlap.
        const float d = std::min({Circle(x, y, 20.0f, 22.0f, 14.0f), Circle(x, y, 44.0f, 22.0f, 14.0f), point(x, y)});
        return Over(kClear, Color::White(), Cover(d));
    }, 100.0f);
}

std::shared_ptr<engine::media::Sprite> GulpfinArt::Bubble(const Color& colour) {
    return Paint(UI::PaintedTextures::Key("bubble", {colour}), 32, 32, [colour](float x, float y) {
        Color c = Over(kClear, Color(colour.r, colour.g, colour.b, 0.35f), Cover(Circle(x, y, 16.0f, 16.0f, 14.0f)));
        // The rim reaches from radius 11.5 to 14.5, over the edge of the faint disc at 14.
        c = Over(c, colour, Cover(std::abs(Circle(x, y, 16.0f, 16.0f, 13.0f)) - 1.5f));
        return Over(c, Color::White(), Cover(Circle(x, y, 11.0f, 10.0f, 3.5f)));
    });
}

std::shared_ptr<engine::media::Sprite> GulpfinArt::Plate() {
    return Paint("plate", 76, 36, [](float x, float y) {
        // Distance to an inner box of half size 22 x 2, less a corner radius of 14. That makes a
        // plate of 72 x 32 pixels, with 2 left free on each side of the canvas.
        const float qx = std::max(std::abs(x - 38.0f) - 22.0f, 0.0f), qy = std::max(std::abs(y - 18.0f) - 2.0f, 0.0f);
        return Over(kClear, Color(1.0f, 1.0f, 1.0f, 0.92f), Cover(std::hypot(qx, qy) - 14.0f));
    });
}

std::shared_ptr<engine::media::Sprite> GulpfinArt::Seaweed(const Color& colour) {
    return Paint(UI::PaintedTextures::Key("seaweed", {colour}), 40, 160, [colour](float x, float y) {
        // The strand sways between x 11 and 29, and its half width grows from 3 at the top to 8 at
        // the root, so it stays inside the 40 pixels.
        const float centre = 20.0f + 9.0f * std::sin(y * 0.07f);
        const float half = 3.0f + 5.0f * (y / 160.0f);
        return Over(kClear, Darker(colour, 0.8f + 0.2f * std::sin(y * 0.2f)), Cover(std::abs(x - centre) - half));
    });
}

std::shared_ptr<engine::media::Sprite> GulpfinArt::Sand() {
    return Paint("sand", 256, 32, [](float x, float y) {
        // The surface waves between y 3 and 9; y grows downwards, so the sand is where top - y is
        // negative.
        const float top = 6.0f + 3.0f * std::sin(x * 0.05f);
        Color c = Over(kClear, Color(0.87f, 0.76f, 0.5f, 1.0f), Cover(top - y));
        // The pebbles come from remainders and not from random numbers, so they fall on the same
        // pixels at each painting.
        const float px = std::fmod(x * 7.0f, 37.0f), py = std::fmod(y * 5.0f + x, 23.0f);
        if (y > top + 4.0f && px < 4.0f && py < 4.0f) c = Over(c, Color(0.7f, 0.6f, 0.4f, 1.0f), 1.0f);
        return c;
    });
}

std::shared_ptr<engine::media::Sprite> GulpfinArt::Clock() {
    return Paint("clock", 64, 64, [](float x, float y) {
        Color c = Over(kClear, Color::White(), Cover(Circle(x, y, 32.0f, 32.0f, 28.0f)));
        c = Over(c, Color(0.1f, 0.15f, 0.35f, 1.0f), Cover(std::abs(Circle(x, y, 32.0f, 32.0f, 25.0f)) - 2.5f));
        // The hands are boxes with hard edges, 6 x 21 pixels upwards and 17 x 6 to the right; the
        // value only marks inside or outside.
        const float hand1 = (x > 29.0f && x < 35.0f && y > 13.0f && y < 34.0f) ? -1.0f : 1.0f;
        const float hand2 = (y > 29.0f && y < 35.0f && x > 30.0f && x < 47.0f) ? -1.0f : 1.0f;
        if (hand1 < 0.0f || hand2 < 0.0f) c = Over(c, Color(0.1f, 0.15f, 0.35f, 1.0f), 1.0f);
        return c;
    }, 100.0f);
}

}  // namespace ZeltorKorvo::Gulpfin
