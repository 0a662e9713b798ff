/*
 * Paints each picture by asking a shading function for the colour of every pixel, then wraps the
 * texture in a new sprite. Shapes are tests on a point, built mostly from Ellipse and
 * SegmentDistance, and they are layered in code order: a later test that matches overwrites the
 * earlier colour, so moving a block changes what lies in front. Paint32 does the walking and Paint
 * converts colours for it. Outline calls Paint32 directly and speeds up its work by relying on the
 * pixels arriving row by row.
 */
#include "src/games/scriblet/scriblet_art.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/color32.h"
#include "engine/media/texture2d.h"

namespace ZeltorKorvo::Scriblet {

namespace {

using engine::Color;
using engine::Color32;
using engine::Vector2;

// Paints a w x h texture from a pixel value per point; points are in pixels from the
// bottom left corner (texture rows count from the top).
std::shared_ptr<engine::media::Sprite> Paint32(int w, int h, const std::function<Color32(float, float)>& shade) {
    std::vector<Color32> pixels;
    pixels.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int row = 0; row < h; ++row) {
        for (int x = 0; x < w; ++x) {
            // Samples are taken at pixel centres and y is flipped to point up: with h = 72, row 0
            // gives 71.5 and row 71 gives 0.5.
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(h - row) - 0.5f;
            pixels.push_back(shade(px, py));
        }
    }
    auto texture = engine::media::Texture2D::Create(w, h);
    // The call stays outside the assert so that the pixels are still set when NDEBUG removes the
    // check.
    [[maybe_unused]] const bool filled = texture->SetPixels32(pixels);  // exactly w x h pixels
    assert(filled);
    return engine::media::Sprite::FromTexture(std::move(texture));
}

// As Paint32, from a colour per point (made a pixel value as SetPixel makes it).
std::shared_ptr<engine::media::Sprite> Paint(int w, int h, const std::function<Color(float, float)>& shade) {
    return Paint32(w, h, [&shade](float x, float y) { return Color32(shade(x, y)); });
}

// Inside an ellipse centred at (cx, cy) with radii rx, ry: below 1.
float Ellipse(float x, float y, float cx, float cy, float rx, float ry) {
    // The result grows with the square of the distance: halfway to the rim gives 0.25, so a test
    // such as "> 0.8" marks a rim starting at about 0.89 of the radius.
    const float dx = (x - cx) / rx;
    const float dy = (y - cy) / ry;
    return dx * dx + dy * dy;
}

float SegmentDistance(const Vector2& p, const Vector2& a, const Vector2& b) {
    const Vector2 ab = b - a;
    const float len2 = Vector2::Dot(ab, ab);
    // Clamping keeps the nearest point on the segment: for a = (0, 0), b = (10, 0) and p = (13,
    // 4), 130 / 100 is cut to 1 and the distance is 5. A zero-length segment takes t = 0, which
    // avoids a division by zero and measures to a.
    const float t = len2 > 0.0f ? std::clamp(Vector2::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return Vector2::Distance(p, a + ab * t);
}

const Color kInk(0.12f, 0.10f, 0.08f, 1.0f);

}  // namespace

std::shared_ptr<engine::media::Sprite> ScribletArt::Bee(Mood mood) {
    return Paint(96, 72, [mood](float x, float y) {
        Color c = Color::Clear();
        // Wings behind the body, pale and see-through.
        if (Ellipse(x, y, 40, 56, 16, 13) < 1.0f || Ellipse(x, y, 58, 54, 13, 11) < 1.0f) {
            c = Color(0.85f, 0.95f, 1.0f, 0.85f);
            // A point must be outside the inner part of both wings to be outlined, so neither
            // wing's rim is drawn across the middle of the other.
            if (Ellipse(x, y, 40, 56, 16, 13) > 0.8f && Ellipse(x, y, 58, 54, 13, 11) > 0.75f) c = Color(0.4f, 0.55f, 0.7f, 1.0f);
        }
        // Stinger at the back.
        if (x < 14 && x > 3 && std::fabs(y - 30) < (x - 3) * 0.35f) c = kInk;
        // Body: yellow with black stripes and a dark rim.
        const float body = Ellipse(x, y, 46, 30, 34, 22);
        if (body < 1.0f) {
            const bool stripe = (x > 26 && x < 34) || (x > 44 && x < 52);
            c = stripe ? kInk : Color(1.0f, 0.80f, 0.10f, 1.0f);
            // Comes after the stripes so that the dark rim closes over the yellow parts too.
            if (body > 0.85f) c = kInk;
        }
        // Head.
        const float head = Ellipse(x, y, 76, 34, 15, 15);
        if (head < 1.0f) c = head > 0.8f ? kInk : Color(1.0f, 0.86f, 0.25f, 1.0f);
        // Antennae.
        if (SegmentDistance(Vector2(x, y), Vector2(80, 46), Vector2(86, 62)) < 1.6f) c = kInk;
        if (Ellipse(x, y, 86, 63, 3, 3) < 1.0f) c = kInk;
        // Eye.
        if (Ellipse(x, y, 80, 38, 4.5f, 5.5f) < 1.0f) c = Color::White();
        if (Ellipse(x, y, 81, 38, 2.4f, 3.2f) < 1.0f) c = kInk;
        // Mouth: a smile, a wide smile or a frown.
        const float mx = x - 78.0f;
        // The mouth is a parabola about x = 78, and the sign of curve bends its ends. At mx = 6
        // the plain face rises from 26 to 28.16, a smile, while the sad one drops from 24 to
        // 19.68, a frown.
        if (std::fabs(mx) < 6.0f) {
            float curve = 0.0f;
            float base = 26.0f;
            if (mood == Mood::Plain) curve = 0.06f;
            if (mood == Mood::Happy) curve = 0.14f;
            if (mood == Mood::Sad) {
                curve = -0.12f;
                base = 24.0f;
            }
            const float mouthY = base + curve * mx * mx;
            if (std::fabs(y - mouthY) < 1.4f) c = kInk;
            // The open mouth fills the space between the smile line and a flatter parabola below
            // it; at mx = 5 that is from y = 25.5 to 29.5.
            if (mood == Mood::Happy && y < mouthY && y > base - 1.0f + 0.02f * mx * mx && head < 1.0f) c = Color(0.8f, 0.2f, 0.2f, 1.0f);
        }
        // A tear when sad.
        if (mood == Mood::Sad && Ellipse(x, y, 86, 28, 2.5f, 4.0f) < 1.0f) c = Color(0.2f, 0.55f, 1.0f, 1.0f);
        return c;
    });
}

std::shared_ptr<engine::media::Sprite> ScribletArt::Seed() {
    return Paint(32, 32, [](float x, float y) {
        const float d = Ellipse(x, y, 16, 16, 10, 13);
        if (d >= 1.0f) {
            // A soft light ring so seeds stand out on grass.
            const float ring = Ellipse(x, y, 16, 16, 15, 15.5f);
            // The ring's alpha falls to zero at its outer ellipse, so it has no hard edge; beside
            // the seed, at x = 26, it is about 0.55 * (1 - 0.44) = 0.31.
            return ring < 1.0f ? Color(1.0f, 1.0f, 0.85f, 0.55f * (1.0f - ring)) : Color::Clear();
        }
        Color c = d > 0.75f ? Color(0.30f, 0.17f, 0.06f, 1.0f) : Color(0.58f, 0.36f, 0.14f, 1.0f);
        if (Ellipse(x, y, 13, 20, 3, 4.5f) < 1.0f) c = Color(0.85f, 0.66f, 0.42f, 1.0f);
        return c;
    });
}

std::shared_ptr<engine::media::Sprite> ScribletArt::Flower() {
    return Paint(48, 48, [](float x, float y) {
        Color c = Color::Clear();
        const float dx = x - 24.0f;
        const float dy = y - 24.0f;
        for (int i = 0; i < 5; ++i) {
            // Petal centres lie 72 degrees apart on a circle of radius 12, starting straight up at
            // (24, 36). Neighbours overlap, and the petal with the higher index covers the other.
            const float a = static_cast<float>(i) * 2.0f * 3.14159265f / 5.0f + 1.5707963f;
            const float px = 24.0f + 12.0f * std::cos(a);
            const float py = 24.0f + 12.0f * std::sin(a);
            const float d = Ellipse(x, y, px, py, 9.5f, 9.5f);
            if (d < 1.0f) c = d > 0.8f ? Color(0.72f, 0.10f, 0.42f, 1.0f) : Color(1.0f, 0.45f, 0.72f, 1.0f);
        }
        // Dividing by 49 makes this a disc of radius 7, painted last so that it hides the inner
        // ends of the petals.
        const float centre = (dx * dx + dy * dy) / 49.0f;
        if (centre < 1.0f) c = centre > 0.7f ? Color(0.75f, 0.45f, 0.0f, 1.0f) : Color(1.0f, 0.85f, 0.1f, 1.0f);
        return c;
    });
}

std::shared_ptr<engine::media::Sprite> ScribletArt::Stone() {
    return Paint(48, 40, [](float x, float y) {
        // The sine term shifts the value by at most 0.08, which makes the outline uneven. Even at
        // -0.08 the shape reaches only about 1.04 of its radii, so it still fits in the 48 x 40
        // picture.
        const float d = Ellipse(x, y, 24, 19, 22, 17) + 0.08f * std::sin(x * 0.5f) * std::cos(y * 0.4f);
        if (d >= 1.0f) return Color::Clear();
        if (d > 0.82f) return Color(0.18f, 0.18f, 0.2f, 1.0f);
        Color c = Color(0.50f, 0.50f, 0.53f, 1.0f);
        // y points up, so this shades the underside.
        if (y < 15.0f) c = Color(0.40f, 0.40f, 0.43f, 1.0f);
        if (Ellipse(x, y, 17, 27, 6, 3.5f) < 1.0f) c = Color(0.78f, 0.78f, 0.80f, 1.0f);
        return c;
    });
}

std::shared_ptr<engine::media::Sprite> ScribletArt::Arrow() {
    return Paint(32, 32, [](float x, float y) {
        const Vector2 p(x, y);
        // A distance limit around a segment gives a bar with round ends, 6.4 pixels thick. The
        // head's tip therefore reaches x = 27 + 3.2 = 30.2, still inside the 32 pixels.
        const bool shaft = SegmentDistance(p, Vector2(5, 16), Vector2(24, 16)) < 3.2f;
        const bool head = SegmentDistance(p, Vector2(27, 16), Vector2(17, 25)) < 3.2f ||
                          SegmentDistance(p, Vector2(27, 16), Vector2(17, 7)) < 3.2f;
        return shaft || head ? Color(0.05f, 0.45f, 0.15f, 1.0f) : Color::Clear();
    });
}

std::shared_ptr<engine::media::Sprite> ScribletArt::Speaker(bool on) {
    return Paint(40, 40, [on](float x, float y) {
        const Vector2 p(x, y);
        const bool box = x >= 6 && x <= 13 && y >= 15 && y <= 25;
        // The half height widens from 5 at the box to 13.1 at x = 22.
        const bool cone = x > 13 && x <= 22 && std::fabs(y - 20.0f) <= 5.0f + (x - 13.0f) * 0.9f;
        if (box || cone) return Color::White();
        if (on) {
            const float d = Vector2::Distance(p, Vector2(20, 20));
            const bool inFront = x > 24;
            // The waves are two rings of radius 8 and 14 about (20, 20), cut down to arcs by
            // keeping only what lies right of x = 24.
            if (inFront && (std::fabs(d - 8.0f) < 1.6f || std::fabs(d - 14.0f) < 1.6f)) return Color::White();
        } else if (SegmentDistance(p, Vector2(26, 13), Vector2(36, 27)) < 2.2f ||
                   SegmentDistance(p, Vector2(26, 27), Vector2(36, 13)) < 2.2f) {
            return Color(1.0f, 0.55f, 0.55f, 1.0f);
        }
        return Color::Clear();
    });
}

std::shared_ptr<engine::media::Sprite> ScribletArt::Outline(const std::vector<std::vector<Vector2>>& strokes,
                                                         const Vector2& min, const Vector2& max, float pixelsPerUnit) {
    // Rounded up so the box is fully covered, and at least 1 so that an empty box still makes a
    // valid texture: 2.5 units at 33 pixels per unit give 83.
    const int w = std::max(1, static_cast<int>(std::ceil((max.x - min.x) * pixelsPerUnit)));
    const int h = std::max(1, static_cast<int>(std::ceil((max.y - min.y) * pixelsPerUnit)));
    std::vector<std::pair<Vector2, Vector2>> segments;
    for (const auto& stroke : strokes) {
        for (std::size_t i = 0; i < stroke.size(); ++i) {
            const Vector2 a = (stroke[i] - min) * pixelsPerUnit;
            // The last point is paired with itself, so a stroke of one point still leaves a
            // segment and shows as a round dot. Three points give 0-1, 1-2 and 2-2, the last
            // adding nothing visible.
            const Vector2 b = (stroke[i + 1 < stroke.size() ? i + 1 : i] - min) * pixelsPerUnit;
            segments.emplace_back(a, b);
        }
    }
    // These are distances from the stroke's middle line, so the band is twice as wide: at 50
    // pixels per unit, band is 18 and edge is 21.
    const float band = 0.36f * pixelsPerUnit;
    const float edge = band + 0.06f * pixelsPerUnit;
    // Only the segments whose box, widened by the edge and a pixel, holds the point can
    // bring it within the edge; the others are left out of the nearest distance, which
    // leaves every pixel as it would be with all of them.
    const float reach = edge + 1.0f;
    struct Reach {
        Vector2 a, b;
        float left, right, bottom, top;
    };
    std::vector<Reach> reaches;
    for (const auto& [a, b] : segments) {
        reaches.push_back({a, b, std::min(a.x, b.x) - reach, std::max(a.x, b.x) + reach, std::min(a.y, b.y) - reach,
                           std::max(a.y, b.y) + reach});
    }
    std::vector<const Reach*> row;
    // No pixel centre has a negative y, so the first pixel always fills the row list.
    float rowY = -1.0f;
    const Color32 inBand(Color(1.0f, 0.98f, 0.88f, 0.80f));
    const Color32 onEdge(Color(0.55f, 0.42f, 0.25f, 0.85f));
    const Color32 clear(Color::Clear());
    // The captured locals outlive the shading function because Paint32 finishes before returning.
    // The pointers in row stay valid as long as reaches is not changed after this point.
    return Paint32(w, h, [&reaches, &row, &rowY, band, edge, inBand, onEdge, clear](float x, float y) {
        // Rebuilt only when y changes, which is once per row in Paint32's order; another order
        // would give the same picture with more rebuilding.
        if (y != rowY) {
            rowY = y;
            row.clear();
            for (const Reach& r : reaches) {
                if (y >= r.bottom && y <= r.top) row.push_back(&r);
            }
        }
        // Stays huge when no segment is near, which falls through to clear. Taking the nearest
        // over all strokes also lets crossing strokes merge, with no edge line drawn inside the
        // band.
        float nearest = 1e9f;
        for (const Reach* r : row) {
            if (x >= r->left && x <= r->right) nearest = std::min(nearest, SegmentDistance(Vector2(x, y), r->a, r->b));
        }
        if (nearest < band) return inBand;
        if (nearest < edge) return onEdge;
        return clear;
    });
}

}  // namespace ZeltorKorvo::Scriblet
