#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/render/renderer.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine::render {

// Fonts by style and pixel size, and the pixels of drawn runs in their colour (ARGB8888;
// the alpha is applied when drawn, so a copy needs no colour tint), for one SDL renderer. Kerning is off so a run's width is the sum of its advances.
// Run textures not drawn for kMaxIdleFrames frames are dropped, and so are the oldest
// ones past kMaxRuns.
class SdlTextCache {
public:
    static constexpr int kMaxRuns = 1024;
    static constexpr int kMaxIdleFrames = 120;
    static constexpr int kMaxFonts = 48;

    // Font files for Normal, Bold, Italic, BoldItalic.
    explicit SdlTextCache(std::array<std::string, 4> fontPaths);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // False with the reason when the regular font cannot be opened.
    [[nodiscard]] bool Open(std::string& error);

    TextMetrics Measure(std::string_view text, float fontSize, FontStyle style);

    struct Run {
        SDL_Surface* pixels = nullptr;
        int width = 0;
        int height = 0;
        int ascent = 0;
    };
    // The pixels of a run in colour `rgb` (0xRRGGBB; nullptr for a run of nothing
    // visible or on failure).
    Run Get(std::string_view text, float fontSize, FontStyle style, std::uint32_t rgb = 0xFFFFFF);
    // The run in white on transparent pixels, read back into a texture (nullptr on failure
    // or for a run of nothing visible).
    std::shared_ptr<media::Texture2D> Rasterize(std::string_view text, float fontSize, FontStyle style);
    // Called once per frame: ages and drops idle runs.
    void EndFrame();
    int RunCount() const { return static_cast<int>(runs_.size()); }

private:
    TTF_Font* Font(FontStyle style, int pixelSize);
    static int PixelSize(float fontSize);

    struct RunEntry {
        Run run;
        std::uint64_t lastUsed = 0;
    };
    std::array<std::string, 4> paths_;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
    std::map<std::tuple<int, int, std::uint32_t, std::string>, RunEntry> runs_;
    std::uint64_t frame_ = 0;
    bool ttfInit_ = false;
};

// Re-encodes code points as UTF-8 (the form the font library is given).
std::string EncodeUtf8(const std::vector<char32_t>& codePoints);

}  // namespace engine::render
