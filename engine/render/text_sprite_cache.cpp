/*
 * Turns strings into coloured sprites and keeps them for reuse. One cache, held in a
 * function-local static, is tied to the current world, and Current makes it again when the world
 * differs. Get builds a key, then either returns a stored sprite with a fresh use stamp or
 * rasterizes, colours and stores a new one, dropping the least recently used when full.
 */
#include "engine/render/text_sprite_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/math/color32.h"
#include "engine/media/texture2d.h"
#include "engine/media/sprite.h"

namespace engine::render {

namespace {

struct Shared {
    World* world = nullptr;
    std::unique_ptr<TextSpriteCache> cache;
};

Shared& SharedCache() {
    static Shared shared;
    return shared;
}

}  // namespace

TextSpriteCache* TextSpriteCache::Current() {
    World* world = World::Current();
    Shared& shared = SharedCache();
    if (!world || !world->hooks().renderer()) return nullptr;
    if (shared.world != world || !shared.cache) {
        shared.world = world;
        shared.cache = std::make_unique<TextSpriteCache>(*world->hooks().renderer());
        world->hooks().AddShutdownHook([] {
            SharedCache().cache.reset();
            SharedCache().world = nullptr;
        });
    }
    return shared.cache.get();
}

std::shared_ptr<media::Sprite> TextSpriteCache::Get(std::string_view text, float fontSize, FontStyle style,
                                                 const Color& color) {
    if (text.empty() || !(fontSize > 0.0f)) return nullptr;
    const Color32 c(color);
    // The size is rounded to hundredths, so 12.5 becomes 1250; the cap at 10000 keeps the result
    // within an int. The colour is packed as RGBA, opaque red being 0xFF0000FF.
    Key key{std::string(text), static_cast<int>(std::lround(std::min(fontSize, 10000.0f) * 100.0f)),
            static_cast<int>(style),
            (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) | c.a};
    ++clock_;
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        it->second.lastUsed = clock_;
        return it->second.sprite;
    }
    std::shared_ptr<media::Texture2D> texture = renderer_.RasterizeText(text, fontSize, style);
    // A failure is not stored, so the same request tries the renderer again next time.
    if (!texture) return nullptr;
    // The run comes white; the colour is baked in so the sprite needs no tint.
    std::vector<Color32> pixels = texture->GetPixels32();
    for (Color32& p : pixels) {
        // The integer division rounds down: 200 * 128 / 255 gives 100.
        p = Color32(static_cast<std::uint8_t>(p.r * c.r / 255), static_cast<std::uint8_t>(p.g * c.g / 255),
                    static_cast<std::uint8_t>(p.b * c.b / 255), static_cast<std::uint8_t>(p.a * c.a / 255));
    }
    if (!texture->SetPixels32(pixels)) return nullptr;
    texture->name = std::string(text);
    auto sprite = media::Sprite::Create(texture, Rect(0, 0, static_cast<float>(texture->Width()),
                                                   static_cast<float>(texture->Height())));
    ++made_;
    // Makes room before the insert, so the map stays within kMaxEntries. clock_ rises with each
    // lookup, so no two entries tie; a caller still holding the dropped sprite keeps it alive.
    if (static_cast<int>(entries_.size()) >= kMaxEntries) {
        auto oldest = std::min_element(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
            return a.second.lastUsed < b.second.lastUsed;
        });
        entries_.erase(oldest);
    }
    entries_[std::move(key)] = Entry{sprite, clock_};
    return sprite;
}

}  // namespace engine::render
