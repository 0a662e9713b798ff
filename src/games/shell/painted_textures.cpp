#include "src/games/shell/painted_textures.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <map>
#include <utility>

#include "engine/core/run_hooks.h"

namespace ZeltorKorvo::UI {

namespace {

using Kept = std::map<std::string, std::shared_ptr<const engine::media::Texture2D>, std::less<>>;

std::unique_ptr<Kept>& Live() {
    static std::unique_ptr<Kept> live;
    return live;
}

// The value's bits, so that two keys match only for the very same numbers.
void Append(std::string& key, float value) {
    char bits[12];
    std::snprintf(bits, sizeof bits, ",%08x", static_cast<unsigned>(std::bit_cast<std::uint32_t>(value)));
    key += bits;
}

}  // namespace

std::shared_ptr<const engine::media::Texture2D> PaintedTextures::Get(const std::string& key, const Painter& paint) {
    if (engine::RunHooks::Current() == nullptr) return paint();
    auto& live = Live();
    if (!live) {
        live = std::make_unique<Kept>();
        engine::RunHooks::AtEnd([] { Live().reset(); });
    }
    auto found = live->find(key);
    if (found != live->end()) return found->second;
    std::shared_ptr<const engine::media::Texture2D> texture = paint();
    live->emplace(key, texture);
    return texture;
}

std::string PaintedTextures::Key(std::string_view name, std::initializer_list<float> values) {
    std::string key(name);
    for (float value : values) Append(key, value);
    return key;
}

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
