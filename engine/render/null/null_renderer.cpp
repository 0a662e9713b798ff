/*
 * Stands in for a drawing backend by recording texts, the clear colour and the textures a real one
 * would have uploaded. Drawing a texture adds or refreshes its entry in the upload list, and
 * ending a frame removes entries whose texture has died. Entries hold weak references, so the
 * record keeps no texture alive.
 */
#include "engine/render/null/null_renderer.h"

#include <algorithm>

#include "engine/media/texture2d.h"

namespace engine::render {

int NullRenderer::LiveTextureCount() const {
    int n = 0;
    for (const auto& u : uploadList_) n += u.texture.expired() ? 0 : 1;
    return n;
}

void NullRenderer::ReleaseTexture(const media::Texture2D* texture) {
    std::erase_if(uploadList_, [&](const Upload& u) { return u.key == texture; });
}

void NullRenderer::DropDead() {
    std::erase_if(uploadList_, [](const Upload& u) { return u.texture.expired(); });
}

void NullRenderer::DoBeginFrame(int, int, const Color& clear) {
    frameTexts_.clear();
    lastClear_ = clear;
}

void NullRenderer::DoEndFrame() { DropDead(); }

void NullRenderer::DoDrawTexture(const TextureDraw& draw) {
    const media::Texture2D* key = draw.texture.get();
    for (auto& u : uploadList_) {
        if (u.key != key) continue;
        // Same address but another texture: the old one died and its memory was reused.
        if (u.texture.expired() || u.texture.lock() != draw.texture) {
            u.texture = draw.texture;
            u.version = key->Version();
            ++uploads_;
        } else if (u.version != key->Version()) {
            // The same texture with changed pixels keeps its entry and counts as one more upload.
            u.version = key->Version();
            ++uploads_;
        }
        return;
    }
    uploadList_.push_back({key, draw.texture, key->Version()});
    ++uploads_;
}

void NullRenderer::DoDrawText(const TextDraw& draw) { frameTexts_.emplace_back(draw.text); }

TextMetrics NullRenderer::DoMeasureText(std::string_view text, float fontSize, FontStyle) {
    TextMetrics m;
    // Widths depend only on the font size: at size 20 each decoded character advances 10 and the
    // line height is 24.
    m.advances.assign(DecodeUtf8(text).size(), 0.5f * fontSize);
    m.lineHeight = 1.2f * fontSize;
    m.ascent = 0.8f * fontSize;
    m.descent = 0.2f * fontSize;
    return m;
}

}  // namespace engine::render
