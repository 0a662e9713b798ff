/*
 * Paints the game's sprites in memory from a few shapes and colours. Each painter creates a
 * texture of fixed size, tests every pixel's centre (x + 0.5, y + 0.5) against its shapes, and
 * moves the finished texture into a new sprite. The painters share no state and keep no cache, so
 * every call paints the whole picture again.
 */
#include "src/games/burstly/burstly_art.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/media/texture2d.h"

namespace ZeltorKorvo::Burstly {

namespace {

using engine::Color;
using engine::Vector2;

Color Lerp(const Color& a, const Color& b, float t) {
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}

// Projects p onto the line through a and b and clamps the foot to the segment, which gives strokes
// round ends. With a = (0, 0), b = (10, 0) and p = (15, 0), t is 1.5, clamps to 1, and the
// distance is 5. The two ends must differ, since their squared distance is the divisor.
float SegmentDistance(const Vector2& p, const Vector2& a, const Vector2& b) {
    const Vector2 ab = b - a;
    const float t = std::clamp(Vector2::Dot(p - a, ab) / Vector2::Dot(ab, ab), 0.0f, 1.0f);
    return Vector2::Distance(p, a + ab * t);
}

}  // namespace

std::shared_ptr<engine::media::Sprite> BurstlyArt::BalloonSprite() {
    constexpr int kW = 96;
    constexpr int kH = 120;
    auto texture = engine::media::Texture2D::Create(kW, kH);
    // Rows count from the top: the round body above, the knot at the bottom.
    const float cx = 48.0f, cy = 50.0f, rx = 46.0f, ry = 50.0f;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            const float dx = (px - cx) / rx, dy = (py - cy) / ry;
            // 0 at the centre and 1 on the rim, although the two radii differ. The fade at the
            // edge depends on it: d = 0.98 gives an alpha of 0.02 / 0.04 = 0.5.
            const float d = std::sqrt(dx * dx + dy * dy);
            Color c(1.0f, 1.0f, 1.0f, 0.0f);
            if (d <= 1.0f) {
                // Darker towards the lower right rim, a bright shine at the upper left.
                const float shade = 0.9f + 0.1f * (1.0f - std::clamp(d * 0.9f + (dx + dy) * 0.15f, 0.0f, 1.0f));
                // Grey only, between 0.9 and 1, so that the image's colour supplies the hue and
                // this the shading.
                c = Color(shade, shade, shade, 1.0f);
                const float sx = (px - 32.0f) / 10.0f, sy = (py - 26.0f) / 15.0f;
                if (sx * sx + sy * sy <= 1.0f) c = Color(1.0f, 1.0f, 1.0f, 1.0f);
                // A soft edge.
                if (d > 0.96f) c.a = (1.0f - d) / 0.04f;
            }
            // The knot: a small triangle under the body.
            if (py >= 99.0f && py <= 110.0f && std::fabs(px - cx) <= (py - 97.0f) * 0.6f) c = Color(0.8f, 0.8f, 0.8f, 1.0f);
            texture->SetPixel(x, y, c);
        }
    }
    return engine::media::Sprite::FromTexture(std::move(texture));
}

std::shared_ptr<engine::media::Sprite> BurstlyArt::SkySprite() {
    constexpr int kW = 192;
    constexpr int kH = 108;
    auto texture = engine::media::Texture2D::Create(kW, kH);
    const Color top(0.20f, 0.45f, 0.80f, 1.0f);
    const Color horizon(0.62f, 0.82f, 0.96f, 1.0f);
    struct Puff {
        float x, y, r;
    };
    // Three clouds, each a cluster of round puffs.
    const std::vector<Puff> puffs = {{30, 24, 9},  {42, 20, 11}, {54, 25, 8},  {120, 40, 8}, {131, 35, 10},
                                     {143, 41, 7}, {78, 78, 7},  {88, 74, 9},  {99, 79, 7},  {165, 86, 8},
                                     {175, 82, 9}};
    for (int y = 0; y < kH; ++y) {
        // Dividing by kH - 1 makes row 0 exactly `top` and row 107 exactly `horizon`.
        const Color ground = Lerp(top, horizon, static_cast<float>(y) / static_cast<float>(kH - 1));
        for (int x = 0; x < kW; ++x) {
            const Vector2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            bool cloud = false;
            for (const auto& puff : puffs) cloud = cloud || Vector2::Distance(p, Vector2(puff.x, puff.y)) <= puff.r;
            texture->SetPixel(x, y, cloud ? Color(0.97f, 0.98f, 1.0f, 1.0f) : ground);
        }
    }
    return engine::media::Sprite::FromTexture(std::move(texture));
}

std::shared_ptr<engine::media::Sprite> BurstlyArt::BadgeSprite(bool tick, const Color& ground) {
    constexpr int kSize = 64;
    auto texture = engine::media::Texture2D::Create(kSize, kSize);
    std::vector<std::pair<Vector2, Vector2>> strokes;
    if (tick) {
        // Both strokes of the tick end at (27, 45), so their round ends join there without a
        // notch.
        strokes = {{Vector2(16, 33), Vector2(27, 45)}, {Vector2(27, 45), Vector2(48, 19)}};
    } else {
        strokes = {{Vector2(19, 19), Vector2(45, 45)}, {Vector2(19, 45), Vector2(45, 19)}};
    }
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Vector2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const float d = Vector2::Distance(p, Vector2(32, 32));
            Color c(ground.r, ground.g, ground.b, 0.0f);
            if (d <= 31.0f) {
                c = ground;
                for (const auto& [a, b] : strokes) {
                    // 4.5 is half the stroke's width: lines are 9 pixels thick.
                    if (SegmentDistance(p, a, b) <= 4.5f) c = Color::White();
                }
            }
            texture->SetPixel(x, y, c);
        }
    }
    return engine::media::Sprite::FromTexture(std::move(texture));
}

}  // namespace ZeltorKorvo::Burstly
