/*
 * Turns strings into glyph metrics and drawn pixels with SDL_ttf, keeping opened fonts and drawn
 * runs so that repeated text costs a map lookup. Open comes first, since it starts the font
 * library. Measure, Rasterize and Get decode text the same way and reach their font through Font,
 * which opens it from file bytes shared by the whole process. Get stamps each run it returns with
 * the current frame number; EndFrame advances that number and frees runs whose stamp is too old.
 * The cache keeps ownership of the surfaces in those runs.
 */
#include "engine/render/sdl/sdl_text_cache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/log.h"
#include "engine/media/texture2d.h"

namespace engine::render {

namespace {
// The bytes of a font file, read once for the process: fonts opened from memory load their
// glyphs without reading the file again each time. nullptr when the file cannot be read.
std::shared_ptr<const std::vector<char>> FontBytes(const std::string& path) {
    // The lock is held through the read, so a second thread asking for the same file waits and
    // then finds the finished entry.
    static std::mutex mutex;
    // Never destroyed: fonts opened from these bytes may be closed as late as the exit.
    static auto* const files = new std::map<std::string, std::shared_ptr<const std::vector<char>>>();
    const std::lock_guard<std::mutex> lock(mutex);
    auto it = files->find(path);
    if (it != files->end()) return it->second;
    std::shared_ptr<const std::vector<char>> bytes;
    std::ifstream in(path, std::ios::binary);
    if (in) {
        auto read = std::make_shared<std::vector<char>>(std::istreambuf_iterator<char>(in),
                                                        std::istreambuf_iterator<char>());
        // An empty file counts as unreadable, so a non-null result holds at least one byte.
        if (!in.bad() && !read->empty()) bytes = std::move(read);
    }
    // A file that cannot be read now is tried again next time.
    if (bytes) files->emplace(path, bytes);
    return bytes;
}

// The font at `path` in `pixelSize`; the file's bytes stay in memory for the process.
TTF_Font* OpenFont(const std::string& path, int pixelSize) {
    const auto bytes = FontBytes(path);
    if (!bytes) return TTF_OpenFont(path.c_str(), pixelSize);  // fails, with the library's reason
    // SDL_RWFromConstMem does not copy, so the bytes must outlive the font; the map in FontBytes
    // keeps them once the local pointer here is gone.
    SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    if (source == nullptr) return TTF_OpenFont(path.c_str(), pixelSize);
    // The 1 hands `source` over to the library, which closes it together with the font.
    return TTF_OpenFontRW(source, 1, pixelSize);
}
}  // namespace

// The lead byte carries the sequence length and the top bits, and each following byte carries six
// more bits under the mark 0x80. The reserve is exact for ASCII only; longer sequences make the
// string grow.
std::string EncodeUtf8(const std::vector<char32_t>& codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t c : codePoints) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            // Three bytes: U+20AC becomes E2 82 AC.
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

SdlTextCache::SdlTextCache(std::array<std::string, 4> fontPaths) : paths_(std::move(fontPaths)) {}

SdlTextCache::~SdlTextCache() {
    // Fonts have to be closed before TTF_Quit. The run surfaces are plain SDL surfaces that depend
    // on no font.
    for (auto& [key, e] : runs_) {
        if (e.run.pixels) SDL_FreeSurface(e.run.pixels);
    }
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
    if (ttfInit_) TTF_Quit();
}

bool SdlTextCache::Open(std::string& error) {
    if (TTF_Init() != 0) {
        error = std::string("cannot start the font library: ") + TTF_GetError();
        return false;
    }
    // Set before the font is tried, so that the destructor still balances TTF_Init when the step
    // below fails.
    ttfInit_ = true;
    if (!Font(FontStyle::Normal, 16)) {
        error = "cannot open the font \"" + paths_[0] + "\": " + TTF_GetError();
        return false;
    }
    return true;
}

int SdlTextCache::PixelSize(float fontSize) { return std::clamp(static_cast<int>(std::lround(fontSize)), 1, 1000); }

// Looks the font up by style and size and opens it on a miss. The cache owns the handle, and a
// later call may close it, so callers fetch it again for each operation instead of storing it.
TTF_Font* SdlTextCache::Font(FontStyle style, int pixelSize) {
    auto key = std::make_pair(static_cast<int>(style), pixelSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    // All the fonts go at once when the table is full, and those still in use are reopened on
    // demand from the bytes in memory.
    if (static_cast<int>(fonts_.size()) >= kMaxFonts) {
        // Run pixels stay valid without their font; only the font handles go.
        for (auto& [k, f] : fonts_) TTF_CloseFont(f);
        fonts_.clear();
    }
    const std::string& path = paths_[static_cast<int>(style)];
    TTF_Font* font = OpenFont(path, pixelSize);
    if (!font && style != FontStyle::Normal) {
        // A missing style file falls back to the regular face drawn with a synthetic style.
        font = OpenFont(paths_[0], pixelSize);
        if (font) {
            int s = TTF_STYLE_NORMAL;
            if (style == FontStyle::Bold || style == FontStyle::BoldItalic) s |= TTF_STYLE_BOLD;
            if (style == FontStyle::Italic || style == FontStyle::BoldItalic) s |= TTF_STYLE_ITALIC;
            TTF_SetFontStyle(font, s);
        }
    }
    if (!font) return nullptr;
    TTF_SetFontKerning(font, 0);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // A fallback is stored under the style that was asked for, so the missing file is not tried
    // again while the entry lasts. A complete failure is not stored and is retried on the next
    // call.
    fonts_[key] = font;
    return font;
}

// Gives one advance per decoded code point, in order. Without a font the advances are all zero but
// their count still matches the text, and the other metrics keep their defaults.
TextMetrics SdlTextCache::Measure(std::string_view text, float fontSize, FontStyle style) {
    TextMetrics m;
    auto codePoints = DecodeUtf8(text);
    TTF_Font* font = Font(style, PixelSize(fontSize));
    if (!font) {
        m.advances.assign(codePoints.size(), 0.0f);
        return m;
    }
    m.lineHeight = static_cast<float>(TTF_FontLineSkip(font));
    m.ascent = static_cast<float>(TTF_FontAscent(font));
    // SDL_ttf reports the descent as a negative offset from the baseline; the sign is turned to
    // make it a distance.
    m.descent = static_cast<float>(-TTF_FontDescent(font));
    m.advances.reserve(codePoints.size());
    for (char32_t c : codePoints) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (TTF_GlyphMetrics32(font, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &advance) != 0) advance = 0;
        m.advances.push_back(static_cast<float>(advance));
    }
    return m;
}

std::shared_ptr<media::Texture2D> SdlTextCache::Rasterize(std::string_view text, float fontSize, FontStyle style) {
    // The round trip draws the same code points that Measure counts, and gives the zero-terminated
    // string the library needs, which a string_view does not promise.
    std::string clean = EncodeUtf8(DecodeUtf8(text));
    TTF_Font* font = clean.empty() ? nullptr : Font(style, PixelSize(fontSize));
    if (!font) return nullptr;
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, clean.c_str(), SDL_Color{255, 255, 255, 255});
    if (!drawn) return nullptr;
    // RGBA32 means the bytes R, G, B, A in memory order on either endianness.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) return nullptr;
    std::shared_ptr<media::Texture2D> texture;
    if (rgba->w > 0 && rgba->h > 0 && rgba->w <= media::Texture2D::kMaxDimension &&
        rgba->h <= media::Texture2D::kMaxDimension) {
        const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
        std::vector<std::uint8_t> bytes(rowBytes * static_cast<std::size_t>(rgba->h));
        SDL_LockSurface(rgba);
        for (int y = 0; y < rgba->h; ++y) {
            // The surface's pitch may exceed the four bytes per pixel of a row, so rows are copied
            // one by one into the tightly packed buffer.
            const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
            std::copy(row, row + rowBytes, bytes.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(y)));
        }
        SDL_UnlockSurface(rgba);
        texture = media::Texture2D::Create(rgba->w, rgba->h);
        if (!texture->LoadRawData(bytes)) texture = nullptr;
    }
    SDL_FreeSurface(rgba);
    return texture;
}

// The returned Run borrows its surface. A later Get may evict it and EndFrame may drop it, so the
// pixels are for use right away.
SdlTextCache::Run SdlTextCache::Get(std::string_view text, float fontSize, FontStyle style, std::uint32_t rgb) {
    int size = PixelSize(fontSize);
    std::string clean = EncodeUtf8(DecodeUtf8(text));
    // The top byte is no part of the colour; left in, it would give one colour several keys.
    rgb &= 0xFFFFFFu;
    auto key = std::make_tuple(static_cast<int>(style), size, rgb, clean);
    auto it = runs_.find(key);
    if (it != runs_.end()) {
        it->second.lastUsed = frame_;
        return it->second.run;
    }
    TTF_Font* font = Font(style, size);
    if (!font) return {};
    // For example, 0xFF8000 gives red 255, green 128 and blue 0.
    const SDL_Color ink{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>((rgb >> 8) & 0xFFu),
                        static_cast<Uint8>(rgb & 0xFFu), 255};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, clean.c_str(), ink);
    if (!surface) return {};
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        surface = argb;
        if (!surface) return {};
    }
    Run run;
    run.pixels = surface;
    run.width = surface->w;
    run.height = surface->h;
    run.ascent = TTF_FontAscent(font);
    // Room is made before the insert, so the map never exceeds kMaxRuns. The search walks every
    // run, but only on a miss with a full cache.
    if (static_cast<int>(runs_.size()) >= kMaxRuns) {
        auto oldest = std::min_element(runs_.begin(), runs_.end(),
                                       [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
        if (oldest->second.run.pixels) SDL_FreeSurface(oldest->second.run.pixels);
        runs_.erase(oldest);
    }
    runs_[key] = RunEntry{run, frame_};
    return run;
}

void SdlTextCache::EndFrame() {
    ++frame_;
    for (auto it = runs_.begin(); it != runs_.end();) {
        // With a limit of 120, a run last used in frame 10 survives frame 130 and goes when the
        // count reaches 131. Stamps are never ahead of `frame_`, so the unsigned difference cannot
        // wrap.
        if (frame_ - it->second.lastUsed > static_cast<std::uint64_t>(kMaxIdleFrames)) {
            if (it->second.run.pixels) SDL_FreeSurface(it->second.run.pixels);
            it = runs_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::render
