#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/renderer.h"

namespace engine::render {

// A renderer that draws nothing and keeps a record of what it was asked: the draw
// counts of the base class, the texts drawn in the current (or last) frame, and the
// textures it would hold uploads of. Texture identity works as in a real backend: a
// texture counts as live from its first draw until it dies (dropped at EndFrame) or is
// released.
class NullRenderer final : public Renderer {
public:
    NullRenderer() = default;

    std::string_view Name() const override { return "null"; }
    bool KeepsPixels() const override { return false; }
    int LiveTextureCount() const override;
    void ReleaseTexture(const media::Texture2D* texture) override;

    // Texts drawn since the last BeginFrame, in order.
    const std::vector<std::string>& frameTexts() const { return frameTexts_; }
    // Uploads made since creation (a texture whose pixels changed uploads again).
    int uploads() const { return uploads_; }
    Color lastClear() const { return lastClear_; }

protected:
    void DoBeginFrame(int width, int height, const Color& clear) override;
    void DoEndFrame() override;
    void DoFillRect(const Rect&, const Color&) override {}
    void DoOutlineRect(const Rect&, const Color&, float) override {}
    void DoDrawTexture(const TextureDraw& draw) override;
    void DoDrawText(const TextDraw& draw) override;
    TextMetrics DoMeasureText(std::string_view text, float fontSize, FontStyle style) override;
    void DoSetClip(const Rect&, bool) override {}
    void DoDrawTriangles(std::span<const Vertex>) override {}

private:
    struct Upload {
        const media::Texture2D* key = nullptr;
        std::weak_ptr<const media::Texture2D> texture;
        std::uint64_t version = 0;
    };
    void DropDead();

    std::vector<Upload> uploadList_;
    std::vector<std::string> frameTexts_;
    int uploads_ = 0;
    Color lastClear_;
};

}  // namespace engine::render
