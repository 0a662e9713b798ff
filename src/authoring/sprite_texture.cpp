/*
 * Turns a sprite into a texture: the sprite's own texture when the sizes match, otherwise a new
 * one filled pixel by pixel from the sprite's rectangle.
 */
#include "src/authoring/sprite_texture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/media/texture2d.h"
#include "engine/media/sprite.h"

namespace ZeltorKorvo::Panels {

std::shared_ptr<engine::media::Texture2D> SpriteTexture::TextureFromSprite(const engine::media::Sprite* sprite) {
    if (sprite == nullptr || !sprite->texture()) return nullptr;
    engine::Log::Info("SPRITE NAME: " + sprite->name);
    const auto& source = sprite->texture();
    const engine::Rect& r = sprite->rect();
    const int w = static_cast<int>(std::lround(r.width));
    const int h = static_cast<int>(std::lround(r.height));
    // Nothing is copied in this case: the caller gets the texture the sprite itself uses, so
    // writing to it would change the sprite too.
    if (w == source->Width() && h == source->Height()) {
        return std::const_pointer_cast<engine::media::Texture2D>(source);
    }
    const int x0 = static_cast<int>(std::lround(r.x));
    const int yBottom = static_cast<int>(std::lround(r.y));
    const std::vector<engine::Color32> pixels = source->GetPixels32();
    // A side that rounds to 0 becomes 1, so the new texture has at least one pixel.
    auto texture = engine::media::Texture2D::Create(std::max(w, 1), std::max(h, 1));
    std::vector<engine::Color32> out(static_cast<std::size_t>(texture->Width()) * static_cast<std::size_t>(texture->Height()));
    // Rows are stored top first; the rectangle is measured from the bottom-left corner.
    const int top = source->Height() - (yBottom + h);
    for (int row = 0; row < texture->Height(); ++row) {
        // With a source 100 high and a rectangle 30 high at y 10, top is 60 and rows 60 to 89 are
        // read.
        const int sy = top + row;
        // Pixels outside the source keep their default value.
        if (sy < 0 || sy >= source->Height()) continue;
        for (int col = 0; col < texture->Width(); ++col) {
            const int sx = x0 + col;
            if (sx < 0 || sx >= source->Width()) continue;
            out[static_cast<std::size_t>(row * texture->Width() + col)] =
                pixels[static_cast<std::size_t>(sy * source->Width() + sx)];
        }
    }
    (void)texture->SetPixels32(out);
    texture->name = sprite->name;
    return texture;
}

}  // namespace ZeltorKorvo::Panels
