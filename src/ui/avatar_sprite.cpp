/*
 * Paints a picture pixel by pixel: inside a round badge, a pixel that falls in the head circle or
 * the shoulder ellipse is white. All measures are fractions of the size, so the figure keeps its
 * proportions.
 */
#include "src/ui/avatar_sprite.h"

#include <cmath>

#include "engine/media/texture2d.h"

namespace ZeltorKorvo {

std::shared_ptr<engine::media::Sprite> AvatarSprite::Make(const std::string& name, engine::Color32 badge, int size) {
    auto texture = engine::media::Texture2D::Create(size, size);
    texture->name = name;
    const float s = static_cast<float>(size);
    const float r = s / 2.0f;
    const engine::Color32 figure(255, 255, 255, 255);
    const engine::Color32 clear(0, 0, 0, 0);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // From the centre, y growing upwards (row 0 is drawn at the top).
            const float px = static_cast<float>(x) + 0.5f - r;
            // The half pixel measures from pixel centres and keeps the picture symmetric: at size
            // 128, row 0 gives 63.5 and row 127 gives -63.5.
            const float py = r - (static_cast<float>(y) + 0.5f);
            engine::Color32 c = clear;
            if (std::sqrt(px * px + py * py) < r) {
                c = badge;
                // At size 128 the head's centre lies about 23 pixels above the middle, with a
                // radius of about 24.
                const float headY = py - 0.18f * s;
                const bool head = std::sqrt(px * px + headY * headY) < 0.19f * s;
                // The shoulders: the upper half of a wide ellipse below the head.
                const float bodyY = py + 0.42f * s;
                // At size 128 the ellipse peaks about 2.6 pixels below the middle and the head
                // ends about 1.3 below it, so a thin line of badge colour parts them. The
                // enclosing circle test cuts off the rest of the ellipse at the badge's edge.
                const bool body = (px * px) / (0.36f * s * 0.36f * s) + (bodyY * bodyY) / (0.4f * s * 0.4f * s) < 1.0f;
                if (head || body) c = figure;
            }
            texture->SetPixel32(x, y, c);
        }
    }
    return engine::media::Sprite::FromTexture(texture);
}

}  // namespace ZeltorKorvo
