/*
 * Draws the game's simple icons in code. Each public method passes Paint a shape test, and Paint
 * runs it once per pixel, then wraps the texture in a sprite.
 */
#include "src/games/dashlo/dashlo_art.h"

#include <cmath>
#include <functional>
#include <string>

#include "engine/media/texture2d.h"

namespace ZeltorKorvo::Dashlo {

namespace {

constexpr int kSize = 64;

// Paints the pixels for which `inside` holds (x and y from -1 to 1, y up).
std::shared_ptr<engine::media::Sprite> Paint(const std::string& name, const engine::Color& colour,
                                          const std::function<bool(float, float)>& inside) {
    auto texture = engine::media::Texture2D::Create(kSize, kSize);
    texture->name = name;
    // Outside pixels keep the shape's colour with zero alpha, so smoothing at the edge does not
    // blend in a foreign colour.
    const engine::Color clear(colour.r, colour.g, colour.b, 0.0f);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // The added half samples pixel centres, which keeps the range symmetric: column 0
            // gives -0.984 and column 63 gives 0.984.
            const float u = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
            const float v = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
            texture->SetPixel(x, y, inside(u, v) ? colour : clear);
        }
    }
    auto sprite = engine::media::Sprite::FromTexture(std::move(texture));
    sprite->name = name;
    return sprite;
}

}  // namespace

std::shared_ptr<engine::media::Sprite> DashloArt::Heart(const engine::Color& colour) {
    return Paint("heart", colour, [](float u, float v) {
        // The classic heart curve (x^2 + y^2 - 1)^3 - x^2 y^3 <= 0, a little enlarged.
        const float x = u * 1.25f;
        // The curve runs from -1 at its tip to about 1.24, so the shift roughly centres it, at v
        // from -0.92 to 0.87.
        const float y = v * 1.25f + 0.15f;
        const float a = x * x + y * y - 1.0f;
        return a * a * a - x * x * y * y * y <= 0.0f;
    });
}

std::shared_ptr<engine::media::Sprite> DashloArt::Disc(const engine::Color& colour) {
    // The radius is about 0.98, just short of the outermost pixel centres, so a clear border one
    // pixel wide surrounds the disc.
    return Paint("disc", colour, [](float u, float v) { return u * u + v * v <= 0.96f; });
}

std::shared_ptr<engine::media::Sprite> DashloArt::PauseSign() {
    return Paint("pause", engine::Color::White(), [](float u, float v) {
        // Two mirrored bars, each 11 pixels wide and 38 high.
        return std::fabs(v) < 0.6f && ((u > -0.5f && u < -0.15f) || (u > 0.15f && u < 0.5f));
    });
}

}  // namespace ZeltorKorvo::Dashlo
