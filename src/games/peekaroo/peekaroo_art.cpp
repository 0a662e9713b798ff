/*
 * Paints small pictures pixel by pixel and turns them into sprites. Each public function makes a
 * Painter of a fixed or given size, adds shapes from back to front and ends with Sprite, which
 * copies the pixels into a new texture. All shapes go through Fill, which asks a test function
 * about each pixel, so edges are hard and a shape that runs past the border is cut off.
 */
#include "src/games/peekaroo/peekaroo_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/media/texture2d.h"

namespace ZeltorKorvo::Peekaroo {

namespace {

using engine::Color;
using engine::Vector2;

// A square picture painted shape by shape, later shapes over earlier ones. Coordinates are
// pixels from the top-left corner.
class Painter {
public:
    explicit Painter(int size) : size_(size), pixels_(static_cast<std::size_t>(size * size), Color(0, 0, 0, 0)) {}

    // Tests the pixel's centre, hence the 0.5: pixel (0, 0) is asked about as (0.5, 0.5). The
    // colour replaces what was there, alpha included, with no blending.
    void Fill(const std::function<bool(Vector2)>& inside, const Color& colour) {
        for (int y = 0; y < size_; ++y) {
            for (int x = 0; x < size_; ++x) {
                if (inside(Vector2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f))) {
                    pixels_[static_cast<std::size_t>(y * size_ + x)] = colour;
                }
            }
        }
    }
    void Disc(Vector2 c, float r, const Color& colour) {
        Fill([=](Vector2 p) { return Vector2::Distance(p, c) <= r; }, colour);
    }
    void Box(float x0, float y0, float x1, float y1, const Color& colour) {
        Fill([=](Vector2 p) { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }, colour);
    }
    void Line(Vector2 a, Vector2 b, float halfWidth, const Color& colour) {
        Fill([=](Vector2 p) {
            const Vector2 ab = b - a;
            // t is the nearest point's place along the segment, 0 at a and 1 at b. The clamp gives
            // the line round ends; a and b must differ, or the division is by zero.
            const float t = std::clamp(Vector2::Dot(p - a, ab) / Vector2::Dot(ab, ab), 0.0f, 1.0f);
            return Vector2::Distance(p, a + ab * t) <= halfWidth;
        }, colour);
    }
    // An arrow from `from` to `to` with a head of `head` pixels.
    void Arrow(Vector2 from, Vector2 to, float halfWidth, float head, const Color& colour) {
        // Unit vector along the arrow, so from and to must not coincide.
        const Vector2 dir = (to - from) * (1.0f / Vector2::Distance(from, to));
        const Vector2 side(-dir.y, dir.x);
        const Vector2 base = to - dir * head;
        Line(from, base, halfWidth, colour);
        // For the arrow from (176, 70) to (176, 150) with head 14, base is (176, 136) and the
        // corners are (162, 136) and (190, 136).
        const Vector2 l = base + side * head, r = base - side * head;
        Fill([=](Vector2 p) {
            auto cross = [](Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
            const float d1 = cross(l, r, p), d2 = cross(r, to, p), d3 = cross(to, l, p);
            // A point is inside when it lies on the same side of all three edges; both signs are
            // accepted, so the corner order doesn't matter.
            return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
        }, colour);
    }

    std::shared_ptr<engine::media::Sprite> Sprite() const {
        auto texture = engine::media::Texture2D::Create(size_, size_);
        for (int y = 0; y < size_; ++y) {
            for (int x = 0; x < size_; ++x) texture->SetPixel(x, y, pixels_[static_cast<std::size_t>(y * size_ + x)]);
        }
        return engine::media::Sprite::FromTexture(std::move(texture));
    }

private:
    int size_;
    std::vector<Color> pixels_;
};

}  // namespace

std::shared_ptr<engine::media::Sprite> PeekarooArt::Disc(int size) {
    Painter p(size);
    const float half = static_cast<float>(size) / 2.0f;
    // Size 5 gives centre 2.5 and radius 2, which just takes in the border pixel centred at 0.5.
    p.Disc(Vector2(half, half), half - 0.5f, Color::White());
    return p.Sprite();
}

std::shared_ptr<engine::media::Sprite> PeekarooArt::Tick(const Color& colour) {
    Painter p(48);
    p.Line(Vector2(8, 26), Vector2(19, 37), 4.5f, colour);
    p.Line(Vector2(19, 37), Vector2(40, 11), 4.5f, colour);
    return p.Sprite();
}

std::shared_ptr<engine::media::Sprite> PeekarooArt::HowToPlay() {
    Painter p(200);
    const Color skin(0.96f, 0.78f, 0.62f, 1.0f);
    const Color hair(0.35f, 0.22f, 0.12f, 1.0f);
    const Color dark(0.12f, 0.12f, 0.16f, 1.0f);
    // Hair, face, eyes and a smile.
    p.Disc(Vector2(100, 112), 62, hair);
    p.Disc(Vector2(100, 122), 56, skin);
    p.Disc(Vector2(80, 132), 6, dark);
    p.Disc(Vector2(120, 132), 6, dark);
    p.Fill([](Vector2 q) {
        // A ring 5 pixels thick, cut to the part below y = 146, leaves the curve of the smile.
        const float d = Vector2::Distance(q, Vector2(100, 140));
        return d >= 20 && d <= 25 && q.y > 146;
    }, dark);
    // The phone held sideways on the forehead, its screen facing out with a word on it.
    p.Box(58, 60, 142, 104, dark);
    p.Box(64, 65, 136, 99, Color(0.55f, 0.85f, 1.0f, 1.0f));
    p.Box(76, 78, 124, 86, dark);
    // Tilt down when the word is guessed, up to pass.
    p.Arrow(Vector2(176, 70), Vector2(176, 150), 6, 14, Color(0.1f, 0.7f, 0.25f, 1.0f));
    p.Arrow(Vector2(24, 150), Vector2(24, 70), 6, 14, Color(0.95f, 0.55f, 0.1f, 1.0f));
    return p.Sprite();
}

std::shared_ptr<engine::media::Sprite> PeekarooArt::WordList() {
    Painter p(64);
    for (int i = 0; i < 3; ++i) {
        // Rows at y = 16, 32 and 48.
        const float y = 16.0f + 16.0f * static_cast<float>(i);
        p.Line(Vector2(24, y), Vector2(54, y), 3.0f, Color::White());
        p.Disc(Vector2(12, y), 4.0f, Color::White());
    }
    return p.Sprite();
}

}  // namespace ZeltorKorvo::Peekaroo
