#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/media/sprite.h"

namespace ZeltorKorvo::Dashlo {

// Pictures of the HUD drawn in code: a heart for each life, a round badge for the letters
// and the pause sign.
struct DashloArt {
    static std::shared_ptr<engine::media::Sprite> Heart(const engine::Color& colour);
    static std::shared_ptr<engine::media::Sprite> Disc(const engine::Color& colour);
    static std::shared_ptr<engine::media::Sprite> PauseSign();
};

}  // namespace ZeltorKorvo::Dashlo
