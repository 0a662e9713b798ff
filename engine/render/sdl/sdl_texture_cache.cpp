#include "engine/render/sdl/sdl_texture_cache.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/core/log.h"
#include "engine/media/texture2d.h"

namespace engine::render {

SdlTextureCache::~SdlTextureCache() { Clear(); }

namespace {
// RGBA bytes to the frame's ARGB words; true when every texel is opaque.
bool ToArgb(std::span<const std::uint8_t> bytes, SDL_Surface* out) {
    std::uint8_t alphas = 0xff;
    const int w = out->w;
    for (int y = 0; y < out->h; ++y) {
        const std::uint8_t* in = bytes.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w) * 4;
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out->pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * out->pitch);
        for (int x = 0; x < w; ++x, in += 4) {
            alphas &= in[3];
            row[x] = (static_cast<std::uint32_t>(in[3]) << 24) | (static_cast<std::uint32_t>(in[0]) << 16) |
                     (static_cast<std::uint32_t>(in[1]) << 8) | in[2];
        }
    }
    return alphas == 0xff;
}
}  // namespace

SDL_Texture* SdlTextureCache::Get(const std::shared_ptr<const media::Texture2D>& texture) {
    if (!texture || !texture->IsReadable()) return nullptr;
    const media::Texture2D* key = texture.get();
    const int w = texture->Width(), h = texture->Height();
    auto bytes = texture->RawData();
    if (bytes.size() < static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) return nullptr;
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        Entry& e = it->second;
        // The same address with another texture: the old one died and its memory was reused.
        bool same = !e.texture.expired() && e.texture.lock() == texture;
        if (same && e.version == texture->Version() && e.upload) return e.upload;
        // New pixels of the same size (a picture drawn every frame) go into the upload it has.
        if (same && e.upload && e.pixels && e.pixels->w == w && e.pixels->h == h) {
            e.opaque = ToArgb(bytes, e.pixels);
            SDL_UpdateTexture(e.upload, nullptr, e.pixels->pixels, e.pixels->pitch);
            SDL_SetTextureScaleMode(e.upload, texture->filterMode == media::FilterMode::Point ? SDL_ScaleModeNearest
                                                                                                : SDL_ScaleModeLinear);
            e.version = texture->Version();
            e.serial = ++serials_;
            return e.upload;
        }
        Free(e);
        entries_.erase(it);
    }
    // Uploaded in the frame's own layout, so that drawing it needs no conversion.
    SDL_Texture* upload = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!upload) {
        Log::Error(std::string("SdlRenderer: cannot upload texture \"") + texture->name + "\": " + SDL_GetError());
        return nullptr;
    }
    SDL_Surface* argb = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!argb) {
        Log::Error(std::string("SdlRenderer: cannot convert texture \"") + texture->name + "\": " + SDL_GetError());
        SDL_DestroyTexture(upload);
        return nullptr;
    }
    const bool opaque = ToArgb(bytes, argb);
    SDL_UpdateTexture(upload, nullptr, argb->pixels, argb->pitch);
    SDL_SetTextureBlendMode(upload, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(upload, texture->filterMode == media::FilterMode::Point ? SDL_ScaleModeNearest
                                                                                      : SDL_ScaleModeLinear);
    entries_[key] = Entry{texture, texture->Version(), upload, argb, ++serials_, opaque};
    return upload;
}

SdlTextureCache::Source SdlTextureCache::SourceOf(const media::Texture2D* texture) const {
    auto it = entries_.find(texture);
    if (it == entries_.end()) return {};
    return Source{it->second.pixels, it->second.serial, it->second.opaque};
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
