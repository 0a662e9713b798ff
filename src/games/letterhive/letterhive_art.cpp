/*
 * Draws the game's pictures from simple shapes and puts the letter glyphs on the sprite shelf.
 * Each picture hands a size and a painting function to Painted, which wraps them in a texture and
 * a named sprite. When the painting runs, every shape becomes a signed distance per pixel, turned
 * into coverage and blended over what is already there, so the order of calls decides what lies on
 * top. Letters take another path: they are rendered by the current text sprite cache, which must
 * exist before they are registered.
 */
#include "src/games/letterhive/letterhive_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/media/asset_registry.h"
#include "engine/media/texture2d.h"
#include "engine/render/text_sprite_cache.h"
#include "src/games/letterhive/assets.h"

namespace ZeltorKorvo::Letterhive {

namespace {

using engine::Color;
using engine::Vector2;

// A picture being painted: pixel (0, 0) is the top-left corner; shapes are blended over
// what is there, with a one-pixel soft edge.
class Painter {
public:
    // Starts fully transparent, with pixels stored row by row, so whatever no shape touches stays
    // see-through.
    Painter(int w, int h) : w_(w), h_(h), px_(static_cast<std::size_t>(w * h), Color(0, 0, 0, 0)) {}

    // Paints where inside(x, y) gives a signed distance below 0 (outside above 0), in pixels.
    template <class Distance>
    void Shape(const Distance& distance, const Color& c) {
        for (int y = 0; y < h_; ++y) {
            for (int x = 0; x < w_; ++x) {
                // Distance is measured at the pixel's centre. A value of -0.5 or less gives full
                // coverage, 0 gives half and 0.5 or more gives none, which makes the soft edge.
                const float d = distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
                if (coverage > 0.0f) Blend(x, y, c, coverage);
            }
        }
    }
    void Ellipse(float cx, float cy, float rx, float ry, const Color& c) {
        Shape([=](float x, float y) {
            const float nx = (x - cx) / rx, ny = (y - cy) / ry;
            // Scaling by the shorter radius makes this exact for circles and approximate
            // otherwise. With radii 40 and 28, a point 4 pixels beyond the long tip gives (1.1 -
            // 1) * 28 = 2.8, so the edge is a little softer there.
            return (std::sqrt(nx * nx + ny * ny) - 1.0f) * std::min(rx, ry);
        }, c);
    }
    void Circle(float cx, float cy, float r, const Color& c) { Ellipse(cx, cy, r, r, c); }
    // A band of the given x range, clipped to an ellipse.
    void StripeInEllipse(float x0, float x1, float cx, float cy, float rx, float ry, const Color& c) {
        Shape([=](float x, float y) {
            const float nx = (x - cx) / rx, ny = (y - cy) / ry;
            const float inEllipse = (std::sqrt(nx * nx + ny * ny) - 1.0f) * std::min(rx, ry);
            const float inBand = std::max(x0 - x, x - x1);
            // The larger of two distances is below 0 only where both are, which keeps the stripe
            // within the band and the ellipse at once.
            return std::max(inEllipse, inBand);
        }, c);
    }
    void Triangle(Vector2 a, Vector2 b, Vector2 c, const Color& colour) {
        Shape([=](float x, float y) {
            const Vector2 p(x, y);
            auto edge = [&p](Vector2 u, Vector2 v) {
                const Vector2 e = v - u;
                const Vector2 n = Vector2(e.y, -e.x).Normalized();
                return Vector2::Dot(p - u, n);
            };
            // The cross product tells which way the corners run, and the sign turns all three edge
            // normals outward, so corners may be given in either order. For (4, 58), (22, 50),
            // (22, 66) it is 18 * 8 + 8 * 18 = 288, and the sign stays 1.
            const float sign = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < 0 ? -1.0f : 1.0f;
            return std::max({sign * edge(a, b), sign * edge(b, c), sign * edge(c, a)});
        }, colour);
    }
    void Segment(Vector2 a, Vector2 b, float halfWidth, const Color& c) {
        Shape([=](float x, float y) {
            const Vector2 p(x, y), ab = b - a;
            // Clamping to the ends of the line gives it round caps. The two ends must differ, or
            // this divides zero by zero.
            const float t = std::clamp(Vector2::Dot(p - a, ab) / Vector2::Dot(ab, ab), 0.0f, 1.0f);
            return Vector2::Distance(p, a + ab * t) - halfWidth;
        }, c);
    }
    void Box(float x0, float y0, float x1, float y1, float radius, const Color& c) {
        Shape([=](float x, float y) {
            const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
            // Half sizes are measured to the centres of the corner arcs, so the radius must not
            // exceed half of either side. A box from 2 to 78 with radius 14 gives 38 - 14 = 24; at
            // its centre the result is -24 - 14 = -38, the true distance to the edge.
            const float hx = (x1 - x0) / 2 - radius, hy = (y1 - y0) / 2 - radius;
            const float dx = std::max(std::fabs(x - cx) - hx, 0.0f), dy = std::max(std::fabs(y - cy) - hy, 0.0f);
            const float outside = std::sqrt(dx * dx + dy * dy);
            const float inside = std::min(std::max(std::fabs(x - cx) - hx, std::fabs(y - cy) - hy), 0.0f);
            return outside + inside - radius;
        }, c);
    }

    // Into a texture of the painter's size.
    void CopyTo(engine::media::Texture2D& texture) const {
        for (int y = 0; y < h_; ++y) {
            for (int x = 0; x < w_; ++x) texture.SetPixel(x, y, px_[static_cast<std::size_t>(y * w_ + x)]);
        }
    }

private:
    void Blend(int x, int y, const Color& c, float coverage) {
        Color& d = px_[static_cast<std::size_t>(y * w_ + x)];
        const float a = c.a * coverage;
        // Colours are stored without being multiplied by alpha, hence the division by the combined
        // alpha below. An opaque colour at half coverage over an empty pixel gives alpha 0.5 and
        // keeps its full colour, so edges do not darken.
        const float outA = a + d.a * (1.0f - a);
        if (outA <= 0.0f) return;
        d.r = (c.r * a + d.r * d.a * (1.0f - a)) / outA;
        d.g = (c.g * a + d.g * d.a * (1.0f - a)) / outA;
        d.b = (c.b * a + d.b * d.a * (1.0f - a)) / outA;
        // Written last, because the three colour lines still need the old alpha.
        d.a = outA;
    }

    int w_, h_;
    std::vector<Color> px_;
};

// The w x h picture called `name` that `paint` draws, painted when it is first drawn or
// read: a scene makes every picture it may show. `paint` keeps copies of what it reads.
std::shared_ptr<engine::media::Sprite> Painted(const std::string& name, int w, int h, std::function<void(Painter&)> paint) {
    auto texture = engine::media::Texture2D::Painted(w, h, [w, h, paint = std::move(paint)](engine::media::Texture2D& t) {
        // A fresh painter for each run, so painting again starts from an empty picture.
        Painter p(w, h);
        paint(p);
        p.CopyTo(t);
    });
    auto sprite = engine::media::Sprite::FromTexture(std::move(texture));
    sprite->name = name;
    return sprite;
}

const Color kBlack(0.08f, 0.06f, 0.05f, 1.0f);
const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const Color kHoney(0.98f, 0.78f, 0.12f, 1.0f);
const Color kWing(0.86f, 0.95f, 1.0f, 0.85f);

}  // namespace

std::shared_ptr<engine::media::Sprite> LetterhiveArt::Bee() {
    return Painted("letterhive_bee", 128, 96, [=](Painter& p) {
        p.Ellipse(52, 26, 20, 16, kWing);
        p.Ellipse(74, 22, 18, 15, kWing);
        p.Triangle(Vector2(4, 58), Vector2(22, 50), Vector2(22, 66), kBlack);
        p.Ellipse(58, 58, 40, 28, kBlack);
        // Three pixels smaller than the black ellipse beneath, which leaves an outline. The
        // stripes are clipped to this inner ellipse, and the wings come first so that the body
        // covers their roots.
        p.Ellipse(58, 58, 37, 25, kHoney);
        p.StripeInEllipse(40, 50, 58, 58, 37, 25, kBlack);
        p.StripeInEllipse(62, 72, 58, 58, 37, 25, kBlack);
        p.Circle(104, 54, 17, kBlack);
        p.Circle(110, 49, 6, kWhite);
        p.Circle(112, 49, 3, kBlack);
        p.Segment(Vector2(104, 40), Vector2(114, 22), 2, kBlack);
        p.Circle(115, 21, 4, kBlack);
    });
}

std::shared_ptr<engine::media::Sprite> LetterhiveArt::WaspBody() {
    const Color orange(0.96f, 0.42f, 0.05f, 1.0f);
    const Color red(0.9f, 0.05f, 0.05f, 1.0f);
    return Painted("letterhive_wasp", 128, 80, [=](Painter& p) {
        p.Ellipse(54, 20, 18, 10, kWing);
        p.Ellipse(74, 18, 16, 9, kWing);
        p.Triangle(Vector2(0, 48), Vector2(24, 41), Vector2(24, 55), kBlack);
        p.Ellipse(56, 48, 36, 18, kBlack);
        p.Ellipse(56, 48, 33, 15, orange);
        // Stripes start at 30, 42, 54, 66 and 78, each 5 wide with gaps of 7.
        for (float x = 30; x < 80; x += 12) p.StripeInEllipse(x, x + 5, 56, 48, 33, 15, kBlack);
        p.Circle(102, 46, 14, kBlack);
        p.Circle(108, 42, 5, red);
        p.Segment(Vector2(98, 34), Vector2(112, 37), 2, red);  // a frown over the eye
        p.Segment(Vector2(100, 33), Vector2(96, 14), 2, kBlack);
    });
}

std::shared_ptr<engine::media::Sprite> LetterhiveArt::LetterDisc() {
    return Painted("letterhive_disc", 64, 64, [=](Painter& p) {
        p.Circle(32, 32, 31, kBlack);
        p.Circle(32, 32, 28, kWhite);
    });
}

std::shared_ptr<engine::media::Sprite> LetterhiveArt::Ring() {
    return Painted("letterhive_ring", 128, 128, [=](Painter& p) {
        const Color green(0.1f, 0.85f, 0.25f, 1.0f);
        // The distance to a circle of radius 56, made into a band: black covers radii 48 to 64 and
        // green 51 to 61, leaving 3 pixels of black on both sides.
        p.Shape([](float x, float y) { return std::fabs(std::hypot(x - 64.0f, y - 64.0f) - 56.0f) - 8.0f; }, kBlack);
        p.Shape([](float x, float y) { return std::fabs(std::hypot(x - 64.0f, y - 64.0f) - 56.0f) - 5.0f; }, green);
    });
}

std::shared_ptr<engine::media::Sprite> LetterhiveArt::Sparkle() {
    return Painted("letterhive_sparkle", 32, 32, [=](Painter& p) {
        const Color gold(1.0f, 0.85f, 0.2f, 1.0f);
        p.Triangle(Vector2(16, 0), Vector2(20, 16), Vector2(12, 16), gold);
        p.Triangle(Vector2(16, 32), Vector2(12, 16), Vector2(20, 16), gold);
        p.Triangle(Vector2(0, 16), Vector2(16, 12), Vector2(16, 20), gold);
        p.Triangle(Vector2(32, 16), Vector2(16, 20), Vector2(16, 12), gold);
        // Covers the middle, where the bases of the four spikes meet.
        p.Circle(16, 16, 4, kWhite);
    });
}

std::shared_ptr<engine::media::Sprite> LetterhiveArt::Heart() {
    return Painted("letterhive_heart", 64, 64, [=](Painter& p) {
        const Color red(0.86f, 0.1f, 0.16f, 1.0f);
        p.Circle(20, 22, 15, red);
        p.Circle(44, 22, 15, red);
        // The two circles overlap between x 29 and 35, and the triangle fills the notch below them
        // down to the point.
        p.Triangle(Vector2(6, 28), Vector2(58, 28), Vector2(32, 58), red);
        p.Circle(17, 17, 4, Color(1, 1, 1, 0.7f));
    });
}

std::shared_ptr<engine::media::Sprite> LetterhiveArt::Slot() {
    return Painted("letterhive_slot", 80, 80, [=](Painter& p) {
        p.Box(2, 2, 78, 78, 14, Color(0.45f, 0.28f, 0.05f, 1.0f));
        p.Box(8, 8, 72, 72, 10, Color(1.0f, 0.93f, 0.65f, 1.0f));
    });
}

std::shared_ptr<engine::media::Sprite> LetterhiveArt::Speaker() {
    return Painted("letterhive_speaker", 64, 64, [=](Painter& p) {
        p.Box(6, 22, 20, 42, 2, kWhite);
        // This triangle and the next share the edge from (16, 24) to (34, 56) and together form
        // the four-sided cone.
        p.Triangle(Vector2(16, 24), Vector2(34, 8), Vector2(34, 56), kWhite);
        p.Triangle(Vector2(16, 40), Vector2(16, 24), Vector2(34, 56), kWhite);
        for (float r : {10.0f, 20.0f}) {
            p.Shape([r](float x, float y) {
                const float d = std::fabs(Vector2::Distance(Vector2(x, y), Vector2(36, 32)) - r) - 2.5f;
                // Cuts the ring to the arc on the right: at x 39.5 the second term is 0.5, which
                // already means no coverage.
                return x < 40 ? std::max(d, 40 - x) : d;
            }, kWhite);
        }
    });
}

std::shared_ptr<engine::media::Sprite> LetterhiveArt::Flower(float r, float g, float b) {
    return Painted("letterhive_flower", 64, 64, [=](Painter& p) {
        const Color petal(r, g, b, 1.0f);
        for (int i = 0; i < 5; ++i) {
            // Petals are a fifth of a turn apart. The first angle is a quarter turn back, which
            // puts its centre at about (32, 16), the top, since y grows downward.
            const float a = static_cast<float>(i) * 1.2566f - 1.5708f;
            p.Circle(32 + std::cos(a) * 16, 32 + std::sin(a) * 16, 12, petal);
        }
        p.Circle(32, 32, 10, kHoney);
    });
}

bool LetterhiveArt::RegisterLetterSprites() {
    auto* cache = engine::render::TextSpriteCache::Current();
    // Without a cache nothing has been registered yet, so the caller can try again later.
    if (cache == nullptr) return false;
    std::vector<std::pair<std::string, std::string>> letters;
    for (char c = 'a'; c <= 'z'; ++c) letters.emplace_back(std::string(1, c), std::string(1, c));
    for (const char* accented : {"ñ", "á", "é", "í", "ó", "ú", "ü"}) letters.emplace_back(accented, accented);
    letters.emplace_back("interrogation_sign", "?");
    auto& shelf = engine::media::AssetRegistry::Sprites();
    for (const auto& [name, glyph] : letters) {
        auto sprite = cache->Get(glyph, 44.0f, engine::render::FontStyle::Bold, kBlack);
        // A glyph the cache cannot supply is left out, and the function still returns true, so
        // true does not promise that every letter is on the shelf.
        if (sprite) shelf.Add(std::string(Assets::kFolder) + "/" + name, sprite);
    }
    Assets::Reset();
    return true;
}

}  // namespace ZeltorKorvo::Letterhive
