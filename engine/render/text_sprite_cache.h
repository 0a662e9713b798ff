#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/render/renderer.h"

namespace engine::media {
class Sprite;
}

namespace engine::render {

// Sprites made from strings: a run of text in a font size, style and colour, drawn by the
// renderer's fonts into a texture of its own (pivot at the centre, one texture pixel per
// font pixel, 100 pixels per unit). Asking again for the same string, size, style and
// colour gives the same sprite without drawing anything; the least recently asked are
// dropped past kMaxEntries.
class TextSpriteCache {
public:
    static constexpr int kMaxEntries = 512;

    explicit TextSpriteCache(Renderer& renderer) : renderer_(renderer) {}
    TextSpriteCache(const TextSpriteCache&) = delete;
    TextSpriteCache& operator=(const TextSpriteCache&) = delete;

    // The cache of the current player's renderer, made on first use and dropped when the
    // player shuts down; nullptr without a player.
    static TextSpriteCache* Current();

    // nullptr for a run with nothing to draw (empty text, size of 0 or less).
    std::shared_ptr<media::Sprite> Get(std::string_view text, float fontSize, FontStyle style = FontStyle::Normal,
                                    const Color& color = Color::White());

    int Count() const { return static_cast<int>(entries_.size()); }
    // Sprites drawn since creation (cache misses).
    int Made() const { return made_; }
    void Clear() { entries_.clear(); }

private:
    struct Key {
        std::string text;
        int size = 0;  // hundredths of a pixel
        int style = 0;
        std::uint32_t color = 0;
        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        std::shared_ptr<media::Sprite> sprite;
        std::uint64_t lastUsed = 0;
    };
    Renderer& renderer_;
    std::map<Key, Entry> entries_;
    std::uint64_t clock_ = 0;
    int made_ = 0;
};

}  // namespace engine::render
