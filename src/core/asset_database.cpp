/*
 * Makes the skin's pictures pixel by pixel and applies sprites, fonts and colours to widgets. Load
 * draws the logo and the start background through the two local helpers; the other sprites of a
 * loaded skin stay null until someone sets them.
 */
#include "src/core/asset_database.h"

#include <cmath>

#include "engine/media/texture2d.h"
#include "engine/ui/image.h"

namespace ZeltorKorvo {

namespace {

// A vertical gradient from `top` to `bottom`.
std::shared_ptr<engine::media::Sprite> Gradient(const std::string& name, int w, int h, engine::Color32 top,
                                             engine::Color32 bottom) {
    auto texture = engine::media::Texture2D::Create(w, h);
    texture->name = name;
    for (int y = 0; y < h; ++y) {
        // Row 0 gets the bottom colour and row h - 1 the top one. With h = 64, row 63 gives t = 1;
        // a height of 1 divides by 1 instead of 0.
        const float t = static_cast<float>(y) / static_cast<float>(h > 1 ? h - 1 : 1);
        auto mix = [t](std::uint8_t a, std::uint8_t b) {
            // Works in float so that a falling channel does not wrap, and the cast drops the
            // fraction: from 20 to 40 at t = 32/63 gives 30.
            return static_cast<std::uint8_t>(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t);
        };
        engine::Color32 c(mix(bottom.r, top.r), mix(bottom.g, top.g), mix(bottom.b, top.b), 255);
        for (int x = 0; x < w; ++x) texture->SetPixel32(x, y, c);
    }

    return engine::media::Sprite::FromTexture(texture);
}

// A filled disc with a ring, the game logo.
std::shared_ptr<engine::media::Sprite> Logo(int size) {
    auto texture = engine::media::Texture2D::Create(size, size);
    texture->name = "gameLogo";
    const float r = static_cast<float>(size) / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The half pixel measures from the pixel's centre, which keeps the disc symmetric.
            const float dx = static_cast<float>(x) + 0.5f - r;
            const float dy = static_cast<float>(y) + 0.5f - r;
            const float d = std::sqrt(dx * dx + dy * dy);
            engine::Color32 c(0, 0, 0, 0);
            // For size 128, r is 64: the disc reaches to 49.92, the white ring to 64, and the
            // corners beyond stay transparent.
            if (d < r * 0.78f) c = engine::Color32(255, 196, 40, 255);
            else if (d < r) c = engine::Color32(255, 255, 255, 255);
            texture->SetPixel32(x, y, c);
        }
    }

    return engine::media::Sprite::FromTexture(texture);
}

}  // namespace

std::unique_ptr<AssetDatabase> AssetDatabase::Load(const std::string& assetName) {
    // The name must match exactly, including case and the space; the caller owns the new object.
    if (assetName != "Asset Database") return nullptr;
    auto db = std::make_unique<AssetDatabase>();
    db->gameLogo = Logo(128);
    db->startBackground = Gradient("startBackground", 8, 64, {40, 120, 200, 255}, {20, 50, 110, 255});
    return db;
}

void AssetDatabase::SkinButton(const engine::Ref<engine::ui::Button>& button,
                               const std::shared_ptr<engine::media::Sprite>& up,
                               const std::shared_ptr<engine::media::Sprite>& hover,
                               const std::shared_ptr<engine::media::Sprite>& down) {
    if (!button) return;
    // A button without an image still gets its highlighted and pressed sprites.
    if (auto* image = button->image()) image->SetSprite(up);
    button->spriteState.highlightedSprite = hover;
    button->spriteState.pressedSprite = down;
}

void AssetDatabase::SkinText(engine::ui::Text* text, const std::string& font, const engine::Color& colour) {
    if (text == nullptr) return;
    text->font = font;
    text->SetColor(colour);
}

}  // namespace ZeltorKorvo
