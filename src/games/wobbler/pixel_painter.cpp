/*
 * Each shape works out a bounding box in picture fractions and hands Fill a test that says whether
 * a point belongs to it. Fill visits the pixels of that box, tests each centre and writes or
 * blends the colour, so edges are hard: a pixel is either in or out. The finished texture is then
 * wrapped as a sprite.
 */
#include "src/games/wobbler/pixel_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/math/color32.h"

namespace ZeltorKorvo::Wobbler {

namespace {

// Twice the signed area of a, b, p: positive when p lies left of the way from a to b, negative on
// the right, 0 on the line. For a (0, 0), b (1, 0) and p (0, 1) it is 1.
float Cross(engine::Vector2 a, engine::Vector2 b, engine::Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

}  // namespace

PixelPainter::PixelPainter(int width, int height)
    : width_(width),
      height_(height),
      aspect_(static_cast<float>(width) / static_cast<float>(height)),
      texture_(engine::media::Texture2D::Create(width, height)) {}

// The corners may come in either order. The box is rounded outwards and clamped to the picture: at
// width 100, x from -0.1 to 0.255 gives columns 0 to 26, and a box wholly outside gives an empty
// loop.
template <class Inside>
void PixelPainter::Fill(float x0, float y0, float x1, float y1, const engine::Color& colour, Inside inside) {
    const int px0 = std::max(0, static_cast<int>(std::floor(std::min(x0, x1) * static_cast<float>(width_))));
    const int px1 = std::min(width_ - 1, static_cast<int>(std::ceil(std::max(x0, x1) * static_cast<float>(width_))));
    const int py0 = std::max(0, static_cast<int>(std::floor(std::min(y0, y1) * static_cast<float>(height_))));
    const int py1 = std::min(height_ - 1, static_cast<int>(std::ceil(std::max(y0, y1) * static_cast<float>(height_))));
    // An opaque colour is the same pixel value everywhere: made once, as SetPixel makes it.
    const engine::Color32 solid(colour);
    for (int y = py0; y <= py1; ++y) {
        for (int x = px0; x <= px1; ++x) {
            const engine::Vector2 p((static_cast<float>(x) + 0.5f) / static_cast<float>(width_),
                                    (static_cast<float>(y) + 0.5f) / static_cast<float>(height_));
            if (!inside(p)) continue;
            // Shapes count y upwards while the texture's rows run the other way: at height 4, y =
            // 0 is row 3.
            const int row = height_ - 1 - y;
            if (colour.a >= 1.0f) {
                texture_->SetPixel32(x, row, solid);
            } else {
                // Dividing by the combined alpha keeps a colour from darkening over transparency:
                // at alpha 0.5 over nothing, red 1 stays 1 with alpha 0.5, while over opaque black
                // it becomes 0.5 with alpha 1. An alpha of 0 skips the division.
                const engine::Color under = texture_->GetPixel(x, row);
                const float a = colour.a + under.a * (1.0f - colour.a);
                auto mix = [&](float c, float u) { return a > 0.0f ? (c * colour.a + u * under.a * (1.0f - colour.a)) / a : 0.0f; };
                texture_->SetPixel(x, row, engine::Color(mix(colour.r, under.r), mix(colour.g, under.g), mix(colour.b, under.b), a));
            }
        }
    }
}

void PixelPainter::Rect(float x0, float y0, float x1, float y1, const engine::Color& colour) {
    Fill(x0, y0, x1, y1, colour, [](engine::Vector2) { return true; });
}

// Measures from the nearest point of the rectangle shrunk by the radius, so only the corners are
// cut. At 200 by 100 pixels, radius 0.1 gives ry 0.2, 20 pixels both ways. The corners must be in
// order, the radius above 0, and neither radius nor ry over half its side, or the clamp bounds
// cross.
void PixelPainter::RoundRect(float x0, float y0, float x1, float y1, float radius, const engine::Color& colour) {
    const float ry = radius * aspect_;
    Fill(x0, y0, x1, y1, colour, [=](engine::Vector2 p) {
        const float cx = std::clamp(p.x, x0 + radius, x1 - radius);
        const float cy = std::clamp(p.y, y0 + ry, y1 - ry);
        const float dx = (p.x - cx) / radius, dy = (p.y - cy) / ry;
        return dx * dx + dy * dy <= 1.0f;
    });
}

// rx is a fraction of the width and ry of the height; both must be above 0, as the test divides by
// them.
void PixelPainter::Ellipse(float cx, float cy, float rx, float ry, const engine::Color& colour) {
    Fill(cx - rx, cy - ry, cx + rx, cy + ry, colour, [=](engine::Vector2 p) {
        const float dx = (p.x - cx) / rx, dy = (p.y - cy) / ry;
        return dx * dx + dy * dy <= 1.0f;
    });
}

// A point is inside unless it lies left of one edge and right of another, so the corners may run
// either way round and points on an edge count.
void PixelPainter::Triangle(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, const engine::Color& colour) {
    Fill(std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y}),
         colour, [=](engine::Vector2 p) {
             const float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
             const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
             const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
             return !(negative && positive);
         });
}

void PixelPainter::Line(engine::Vector2 a, engine::Vector2 b, float width, const engine::Color& colour) {
    const float half = width / 2.0f;
    // Half the stroke is a fraction of the width; vertically it covers `aspect_` times that
    // fraction of the height, so a wide picture needs the larger margin.
    const float pad = half * std::max(1.0f, aspect_);
    Fill(std::min(a.x, b.x) - pad, std::min(a.y, b.y) - pad, std::max(a.x, b.x) + pad, std::max(a.y, b.y) + pad, colour,
         [=, this](engine::Vector2 p) {
             // Measured in picture-width units so the stroke keeps its thickness.
             const engine::Vector2 pa(p.x - a.x, (p.y - a.y) / aspect_);
             const engine::Vector2 ba(b.x - a.x, (b.y - a.y) / aspect_);
             const float len = engine::Vector2::Dot(ba, ba);
             // `len` is the squared length. Clamping t to the segment gives round ends, and two
             // equal points give a dot instead of a division by 0.
             const float t = len > 0.0f ? std::clamp(engine::Vector2::Dot(pa, ba) / len, 0.0f, 1.0f) : 0.0f;
             const engine::Vector2 d(pa.x - ba.x * t, pa.y - ba.y * t);
             return engine::Vector2::Dot(d, d) <= half * half;
         });
}

std::shared_ptr<engine::media::Sprite> PixelPainter::Sprite(float worldWidth) const {
    // Pixels per unit come from the width alone: 256 pixels at 2 units is 128, and the height
    // follows in proportion.
    return engine::media::Sprite::Create(texture_, engine::Rect(0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_)),
                                      engine::Vector2(0.5f, 0.5f), static_cast<float>(width_) / worldWidth);
}

std::shared_ptr<engine::media::Sprite> PixelPainter::UiSprite() const { return engine::media::Sprite::FromTexture(texture_); }

}  // namespace ZeltorKorvo::Wobbler
