#include "engine/render/sdl/sdl_texture_cache.h"

#include <cstdint>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/core/log.h"
#include "engine/media/texture2d.h"

namespace engine::render {

SdlTextureCache::~SdlTextureCache() { Clear(); }

SDL_Texture* SdlTextureCache::Get(const std::shared_ptr<const media::Texture2D>& texture) {
    if (!texture || !texture->IsReadable()) return nullptr;
    const media::Texture2D* key = texture.get();
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        Entry& e = it->second;
        // The same address with another texture: the old one died and its memory was reused.
        bool same = !e.texture.expired() && e.texture.lock() == texture;
        if (same && e.version == texture->Version() && e.upload) return e.upload;
        Free(e);
        entries_.erase(it);
    }
    // Uploaded in the frame's own layout, so that drawing it needs no conversion.
    SDL_Texture* upload = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                            texture->Width(), texture->Height());
    if (!upload) {
        Log::Error(std::string("SdlRenderer: cannot upload texture \"") + texture->name + "\": " + SDL_GetError());
        return nullptr;
    }
    auto bytes = texture->RawData();
    const int pitch = texture->Width() * media::Texture2D::kBytesPerPixel;
    SDL_Surface* argb =
        SDL_CreateRGBSurfaceWithFormat(0, texture->Width(), texture->Height(), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!argb || SDL_ConvertPixels(texture->Width(), texture->Height(), SDL_PIXELFORMAT_RGBA32, bytes.data(), pitch,
                                   SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch) != 0) {
        Log::Error(std::string("SdlRenderer: cannot convert texture \"") + texture->name + "\": " + SDL_GetError());
        if (argb) SDL_FreeSurface(argb);
        SDL_DestroyTexture(upload);
        return nullptr;
    }
    SDL_UpdateTexture(upload, nullptr, argb->pixels, argb->pitch);
    SDL_SetTextureBlendMode(upload, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(upload, texture->filterMode == media::FilterMode::Point ? SDL_ScaleModeNearest
                                                                                      : SDL_ScaleModeLinear);
    entries_[key] = Entry{texture, texture->Version(), upload, argb, ++serials_};
    return upload;
}

SdlTextureCache::Source SdlTextureCache::SourceOf(const media::Texture2D* texture) const {
    auto it = entries_.find(texture);
    if (it == entries_.end()) return {};
    return Source{it->second.pixels, it->second.serial};
}

void SdlTextureCache::Free(Entry& entry) {
    if (entry.upload) SDL_DestroyTexture(entry.upload);
    if (entry.pixels) SDL_FreeSurface(entry.pixels);
    entry.upload = nullptr;
    entry.pixels = nullptr;
}

void SdlTextureCache::Release(const media::Texture2D* texture) {
    auto it = entries_.find(texture);
    if (it == entries_.end()) return;
    Free(it->second);
    entries_.erase(it);
}

void SdlTextureCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.texture.expired()) {
            Free(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlTextureCache::Clear() {
    for (auto& [key, e] : entries_) Free(e);
    entries_.clear();
}

int SdlTextureCache::LiveCount() const {
    int n = 0;
    for (const auto& [key, e] : entries_) n += e.texture.expired() ? 0 : 1;
    return n;
}

}  // namespace engine::render
