/*
 * Draws the scene's pictures pixel by pixel from distances to simple shapes. Draw visits each
 * pixel centre and hands it to a shading function, which turns a distance into a soft-edged
 * coverage and blends a colour in with Over. Strokes, Head and Mark are such functions for line
 * figures, the face and the round marks. Frame and Paint share one coordinate system, in pixels
 * from the top-left with y growing downwards, so moving a joint in one picture means moving it in
 * the others.
 */
#include "src/games/noosle/figure_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/media/texture2d.h"

namespace ZeltorKorvo::Noosle {

namespace {

using engine::Color;
using engine::Vector2;

struct Stroke {
    Vector2 a, b;
};

// Distance from p to the segment ab.
float SegmentDistance(const Vector2& p, const Vector2& a, const Vector2& b) {
    const Vector2 ab = b - a;
    const float length2 = Vector2::Dot(ab, ab);
    // Projects p onto the line and clamps to its ends, which rounds the stroke's caps. A stroke of
    // zero length counts as a point.
    const float t = length2 > 0.0f ? std::clamp(Vector2::Dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return Vector2::Distance(p, a + ab * t);
}

// Coverage of a pixel by a shape edge `distance` pixels inside (positive) or outside.
float Coverage(float inside) { return std::clamp(inside + 0.5f, 0.0f, 1.0f); }

// Paints one pixel, given its centre in pixels from the top-left corner; it starts transparent.
using Shade = std::function<void(const Vector2&, Color&)>;

std::shared_ptr<engine::media::Sprite> Draw(int width, int height, const Shade& shade) {
    auto texture = engine::media::Texture2D::Create(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // White with zero alpha: what no shape covers stays transparent.
            Color pixel(1.0f, 1.0f, 1.0f, 0.0f);
            shade(Vector2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), pixel);
            texture->SetPixel(x, y, pixel);
        }
    }
    return engine::media::Sprite::FromTexture(std::move(texture));
}

// Blends the colour over what is already there, weighted by coverage; the colour's own alpha is
// not used. Two layers of 0.5 give an alpha of 0.5 + 0.5 * 0.5 = 0.75.
void Over(Color& pixel, const Color& colour, float coverage) {
    if (coverage <= 0.0f) return;
    const float a = coverage + pixel.a * (1.0f - coverage);
    // Dividing by the new alpha keeps the stored colour unweighted, so a half-covered edge on a
    // transparent pixel has the full colour and half the alpha.
    auto mix = [&](float top, float under) { return a > 0.0f ? (top * coverage + under * pixel.a * (1.0f - coverage)) / a : top; };
    pixel = Color(mix(colour.r, pixel.r), mix(colour.g, pixel.g), mix(colour.b, pixel.b), a);
}

std::shared_ptr<engine::media::Sprite> Strokes(const std::vector<Stroke>& strokes, float halfWidth, const Color& colour) {
    return Draw(FigureArt::kWidth, FigureArt::kHeight, [&](const Vector2& p, Color& pixel) {
        float best = 1e9f;
        // Only the nearest stroke counts, so soft edges are not blended twice where strokes meet.
        // With no strokes the distance stays huge and the picture empty.
        for (const auto& s : strokes) best = std::min(best, SegmentDistance(p, s.a, s.b));
        // For a half width of 3.5 a pixel at distance 3 is solid, at 3.5 half covered and from 4
        // on clear.
        Over(pixel, colour, Coverage(halfWidth - best));
    });
}

const Color kWood(0.80f, 0.56f, 0.30f, 1.0f);
const Color kBody(1.0f, 1.0f, 1.0f, 1.0f);
const Vector2 kHeadCentre(120.0f, 62.0f);
constexpr float kHeadRadius = 22.0f;
constexpr float kLine = 3.5f;

std::shared_ptr<engine::media::Sprite> Head() {
    return Draw(FigureArt::kWidth, FigureArt::kHeight, [](const Vector2& p, Color& pixel) {
        const float d = Vector2::Distance(p, kHeadCentre);
        // A ring rather than a disc: solid within about 3.5 pixels either side of radius 22.
        Over(pixel, kBody, Coverage(kLine - std::abs(d - kHeadRadius)));
        // Two eyes and a smile, so the figure reads as a face.
        for (float ex : {-8.0f, 8.0f}) {
            Over(pixel, kBody, Coverage(3.0f - Vector2::Distance(p, kHeadCentre + Vector2(ex, -5.0f))));
        }
        const Vector2 rel = p - kHeadCentre;
        // The lower part of a circle of radius 11 around a point 2 above the head's centre; the
        // test on rel.y cuts off the rest.
        if (rel.y > 2.0f) Over(pixel, kBody, Coverage(1.8f - std::abs(Vector2::Distance(p, kHeadCentre + Vector2(0, -2)) - 11.0f)));
    });
}

std::shared_ptr<engine::media::Sprite> Mark(const Color& disc, const std::vector<Stroke>& strokes) {
    constexpr float size = static_cast<float>(FigureArt::kMarkSize);
    const Vector2 centre(size / 2, size / 2);
    return Draw(FigureArt::kMarkSize, FigureArt::kMarkSize, [&](const Vector2& p, Color& pixel) {
        // The radius is 48 - 2 = 46, leaving room for the soft edge inside the picture.
        Over(pixel, disc, Coverage(size / 2 - 2.0f - Vector2::Distance(p, centre)));
        float best = 1e9f;
        for (const auto& s : strokes) best = std::min(best, SegmentDistance(p, s.a, s.b));
        Over(pixel, Color::White(), Coverage(7.0f - best));
    });
}

}  // namespace

std::shared_ptr<engine::media::Sprite> FigureArt::Frame() {
    // The last stroke ends at y = 40, just where the head's ring starts: 62 - 22.
    return Strokes({{Vector2(10, 190), Vector2(110, 190)},
                    {Vector2(30, 190), Vector2(30, 12)},
                    {Vector2(30, 12), Vector2(122, 12)},
                    {Vector2(30, 52), Vector2(70, 12)},
                    {Vector2(120, 12), Vector2(120, 40)}},
                   5.0f, kWood);
}

std::shared_ptr<engine::media::Sprite> FigureArt::Paint(Part part) {
    // The neck, at 62 + 22 = 84. Arms join the body at y = 100 and legs at its lower end, 140.
    const float top = kHeadCentre.y + kHeadRadius;
    switch (part) {
        case Part::Head: return Head();
        case Part::Body: return Strokes({{Vector2(120, top), Vector2(120, 140)}}, kLine, kBody);
        case Part::LeftArm: return Strokes({{Vector2(120, 100), Vector2(94, 126)}}, kLine, kBody);
        case Part::RightArm: return Strokes({{Vector2(120, 100), Vector2(146, 126)}}, kLine, kBody);
        case Part::LeftLeg: return Strokes({{Vector2(120, 140), Vector2(98, 182)}}, kLine, kBody);
        case Part::RightLeg: return Strokes({{Vector2(120, 140), Vector2(142, 182)}}, kLine, kBody);
    }
    // Reached for a value outside the enum, which gives a fully transparent picture.
    return Strokes({}, kLine, kBody);
}

std::shared_ptr<engine::media::Sprite> FigureArt::RightMark() {
    return Mark(Color(0.10f, 0.60f, 0.22f, 1.0f), {{Vector2(26, 50), Vector2(42, 66)}, {Vector2(42, 66), Vector2(72, 32)}});
}

std::shared_ptr<engine::media::Sprite> FigureArt::WrongMark() {
    return Mark(Color(0.80f, 0.15f, 0.15f, 1.0f), {{Vector2(30, 30), Vector2(66, 66)}, {Vector2(30, 66), Vector2(66, 30)}});
}

}  // namespace ZeltorKorvo::Noosle
