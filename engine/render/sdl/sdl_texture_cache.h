#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

struct SDL_Surface;

namespace engine::media {
class Texture2D;
}

namespace engine::render {

// Uploads of engine textures for the SDL backend: their pixels in the frame's layout,
// keyed by texture identity. An upload is made again when the texture's pixels change (its
// version moves) and dropped when the texture dies (Sweep) or is released; new pixels of
// the same size reuse the upload. Unreadable textures have no pixels to upload.
class SdlTextureCache {
public:
    SdlTextureCache() = default;
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // The pixels of an upload (ARGB8888), with a number that no other upload of this cache
    // ever has (copies made from the pixels key on it).
    struct Source {
        SDL_Surface* pixels = nullptr;
        std::uint64_t serial = 0;
        // Every texel has full alpha.
        bool opaque = false;
        // Stretched and turned filtered, not nearest.
        bool filtered = false;
    };
    // The upload for `texture`, made now if needed; no pixels when it cannot be made.
    Source Get(const std::shared_ptr<const media::Texture2D>& texture);
    void Release(const media::Texture2D* texture);
    // Drops uploads of textures that died.
    void Sweep();
    void Clear();
    int LiveCount() const;

private:
    struct Entry {
        std::weak_ptr<const media::Texture2D> texture;
        std::uint64_t version = 0;
        SDL_Surface* pixels = nullptr;
        std::uint64_t serial = 0;
        bool opaque = false;
    };
    static void Free(Entry& entry);
    std::uint64_t serials_ = 0;
    std::unordered_map<const media::Texture2D*, Entry> entries_;
};

}  // namespace engine::render
