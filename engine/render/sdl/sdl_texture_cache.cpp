/*
 * Keeps one ARGB surface per engine texture and refreshes it when the texture's version moves. Get
 * serves a current entry as it is, rewrites the surface in place if only the pixels changed, and
 * otherwise builds a new one. Entries hold their texture weakly, so the cache does not keep it
 * alive, and Sweep frees the surfaces of those that died. Each new or rewritten upload takes the
 * next serial number.
 */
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
    // The AND of all alphas stays 0xff only if every one is 0xff; a single 0xfe clears a bit for
    // good.
    std::uint8_t alphas = 0xff;
    const int w = out->w;
    for (int y = 0; y < out->h; ++y) {
        // The input rows are packed without gaps while the surface's rows are `pitch` bytes apart.
        // Get has checked that the input is long enough.
        const std::uint8_t* in = bytes.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w) * 4;
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out->pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * out->pitch);
        for (int x = 0; x < w; ++x, in += 4) {
            alphas &= in[3];
            // Bytes 10 20 30 FF become the word 0xFF102030.
            row[x] = (static_cast<std::uint32_t>(in[3]) << 24) | (static_cast<std::uint32_t>(in[0]) << 16) |
                     (static_cast<std::uint32_t>(in[1]) << 8) | in[2];
        }
    }
    return alphas == 0xff;
}
}  // namespace

SdlTextureCache::Source SdlTextureCache::Get(const std::shared_ptr<const media::Texture2D>& texture) {
    if (!texture || !texture->IsReadable()) return {};
    const media::Texture2D* key = texture.get();
    const int w = texture->Width(), h = texture->Height();
    if (w <= 0 || h <= 0) return {};
    auto bytes = texture->RawData();
    if (bytes.size() < static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) return {};
    // Read from the texture on each call and not kept in the entry, so a changed filter mode needs
    // no new upload.
    const bool filtered = texture->filterMode != media::FilterMode::Point;
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        Entry& e = it->second;
        // The same address with another texture: the old one died and its memory was reused.
        bool same = !e.texture.expired() && e.texture.lock() == texture;
        if (same && e.version == texture->Version() && e.pixels) return Source{e.pixels, e.serial, e.opaque, filtered};
        // New pixels of the same size (a picture drawn every frame) go into the upload it has.
        if (same && e.pixels && e.pixels->w == w && e.pixels->h == h) {
            e.opaque = ToArgb(bytes, e.pixels);
            e.version = texture->Version();
            // The surface pointer stays the same here, so only the new serial tells holders of
            // copies that the pixels differ.
            e.serial = ++serials_;
            return Source{e.pixels, e.serial, e.opaque, filtered};
        }
        // Dropped before the new surface is made, so a failure below leaves no stale entry behind.
        Free(e);
        entries_.erase(it);
    }
    // In the frame's own layout, so that drawing it needs no conversion.
    SDL_Surface* argb = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!argb) {
        Log::Error(std::string("SdlRenderer: cannot upload texture \"") + texture->name + "\": " + SDL_GetError());
        return {};
    }
    const bool opaque = ToArgb(bytes, argb);
    // Serials start at 1, which leaves 0 for the empty Source.
    entries_[key] = Entry{texture, texture->Version(), argb, ++serials_, opaque};
    return Source{argb, serials_, opaque, filtered};
}

void SdlTextureCache::Free(Entry& entry) {
    if (entry.pixels) SDL_FreeSurface(entry.pixels);
    entry.pixels = nullptr;
}

// The pointer serves only as a key and is never dereferenced.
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

// `serials_` is not reset, so numbers stay unique across a Clear.
void SdlTextureCache::Clear() {
    for (auto& [key, e] : entries_) Free(e);
    entries_.clear();
}

// Textures that died but have not been swept yet are left out of the count.
int SdlTextureCache::LiveCount() const {
    int n = 0;
    for (const auto& [key, e] : entries_) n += e.texture.expired() ? 0 : 1;
    return n;
}

}  // namespace engine::render
