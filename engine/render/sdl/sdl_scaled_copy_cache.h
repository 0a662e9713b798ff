#pragma once

#include <cstdint>
#include <map>

#include <SDL2/SDL_rect.h>

struct SDL_Surface;

namespace engine::render {

// Stretched copies of parts of uploaded textures, made once at the size they are drawn.
// The software renderer would otherwise stretch (and, when filtering, allocate a scratch
// surface for) every scaled sprite and every nine-slice piece on every frame; drawing a
// copy of the right size is a plain blended copy of its pixels. A copy not drawn in the last two frames
// is dropped, so sizes that change every frame (a tween) keep none for long.
class SdlScaledCopyCache {
public:
    SdlScaledCopyCache() = default;
    ~SdlScaledCopyCache();
    SdlScaledCopyCache(const SdlScaledCopyCache&) = delete;
    SdlScaledCopyCache& operator=(const SdlScaledCopyCache&) = delete;

    // `area` of `source` (whose uploads are told apart by `serial`) stretched to `width` x
    // `height` (ARGB8888), filtered or nearest; nullptr when it cannot be made.
    SDL_Surface* Get(SDL_Surface* source, std::uint64_t serial, const SDL_Rect& area, int width, int height,
                     bool filtered);
    void EndFrame();
    void Clear();
    int Count() const { return static_cast<int>(entries_.size()); }

private:
    struct Key {
        std::uint64_t serial = 0;
        int x = 0, y = 0, w = 0, h = 0;
        int width = 0, height = 0;
        bool filtered = false;
        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        SDL_Surface* copy = nullptr;
        std::uint64_t lastFrame = 0;
    };
    std::map<Key, Entry> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine::render
