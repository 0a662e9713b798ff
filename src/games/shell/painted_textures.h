#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/media/texture2d.h"

namespace ZeltorKorvo::UI {

// Pictures that the games paint in code, kept by key for the rest of the current run, so
// that a scene built again, or a picture used many times in one scene, is painted once.
// A kept texture is shared and must not be changed after it was painted; callers wrap it
// in sprites of their own. Outside a run nothing is kept. Emptied when the run ends.
class PaintedTextures {
public:
    using Painter = std::function<std::shared_ptr<engine::media::Texture2D>()>;

    // The texture kept under `key` in this run; `paint` makes it when there is none yet.
    static std::shared_ptr<const engine::media::Texture2D> Get(const std::string& key, const Painter& paint);

    // A key of a name and the exact values that decide the pixels.
    static std::string Key(std::string_view name, std::initializer_list<float> values);
    static std::string Key(std::string_view name, std::initializer_list<engine::Color> colours,
                           std::initializer_list<float> values = {});
};

}  // namespace ZeltorKorvo::UI
