/*
 * Builds text keys from the exact numbers behind a picture and lets RunKept either return the kept
 * texture or call the painter.
 */
#include "src/games/shell/painted_textures.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "src/games/shell/run_kept.h"

namespace ZeltorKorvo::UI {

namespace {

// The value's bits, so that two keys match only for the very same numbers.
void Append(std::string& key, float value) {
    // Holds a comma, eight hex digits and the ending zero, ten bytes in all; 1.0f becomes
    // ",3f800000".
    char bits[12];
    std::snprintf(bits, sizeof bits, ",%08x", static_cast<unsigned>(std::bit_cast<std::uint32_t>(value)));
    key += bits;
}

}  // namespace

std::shared_ptr<const engine::media::Texture2D> PaintedTextures::Get(const std::string& key, const Painter& paint) {
    using Kept = std::shared_ptr<const engine::media::Texture2D>;
    return RunKept<Kept>::Get(key, [&paint]() -> Kept { return paint(); });
}

std::string PaintedTextures::Key(std::string_view name, std::initializer_list<float> values) {
    std::string key(name);
    for (float value : values) Append(key, value);
    return key;
}

// Each colour adds r, g, b and a with no marker, just like four plain values, so keep one layout
// of values per name.
std::string PaintedTextures::Key(std::string_view name, std::initializer_list<engine::Color> colours,
                                 std::initializer_list<float> values) {
    std::string key(name);
    for (const engine::Color& c : colours) {
        for (float value : {c.r, c.g, c.b, c.a}) Append(key, value);
    }
    for (float value : values) Append(key, value);
    return key;
}

}  // namespace ZeltorKorvo::UI
