#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/media/sprite.h"

namespace ZeltorKorvo::Burstly {

// The balloon game's pictures, painted pixel by pixel: nothing is loaded from files.
struct BurstlyArt {
    // A white balloon (tinted by its image's colour) with a soft shine and its knot,
    // 96x120, on a transparent ground.
    static std::shared_ptr<engine::media::Sprite> BalloonSprite();
    // A sky from deep blue at the top to pale blue at the horizon, with white clouds, 192x108.
    static std::shared_ptr<engine::media::Sprite> SkySprite();
    // A round badge of `ground` with a white tick (right) or a white cross (wrong), 64x64.
    static std::shared_ptr<engine::media::Sprite> BadgeSprite(bool tick, const engine::Color& ground);
};

}  // namespace ZeltorKorvo::Burstly
