/*
 * Stretches a part of a surface on first request and hands out the same copy while it stays in
 * use. The cache owns the copies, so a returned pointer holds only until an EndFrame that drops
 * it, or Clear.
 */
#include "engine/render/sdl/sdl_scaled_copy_cache.h"

#include <SDL2/SDL.h>

namespace engine::render {

SdlScaledCopyCache::~SdlScaledCopyCache() { Clear(); }

SDL_Surface* SdlScaledCopyCache::Get(SDL_Surface* source, std::uint64_t serial, const SDL_Rect& area, int width,
                                     int height, bool filtered) {
    if (!source || width <= 0 || height <= 0 || area.w <= 0 || area.h <= 0) return nullptr;
    const Key key{serial, area.x, area.y, area.w, area.h, width, height, filtered};
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        it->second.lastFrame = frame_;
        return it->second.copy;
    }
    SDL_Surface* stretched = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, source->format->format);
    if (!stretched) return nullptr;
    SDL_Rect from = area;
    // SDL's soft stretch needs both surfaces in one format, which is why the copy takes the
    // source's.
    const int done = filtered ? SDL_SoftStretchLinear(source, &from, stretched, nullptr)
                              : SDL_SoftStretch(source, &from, stretched, nullptr);
    if (done != 0) {
        SDL_FreeSurface(stretched);
        return nullptr;
    }
    entries_[key] = Entry{stretched, frame_};
    return stretched;
}

void SdlScaledCopyCache::EndFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A copy last fetched in frame 5 survives the end of frame 6 and is freed at the end of
        // frame 7.
        if (frame_ - it->second.lastFrame >= 2) {
            SDL_FreeSurface(it->second.copy);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

void SdlScaledCopyCache::Clear() {
    for (auto& [key, e] : entries_) SDL_FreeSurface(e.copy);
    entries_.clear();
}

}  // namespace engine::render
