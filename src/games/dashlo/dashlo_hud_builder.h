#pragma once

#include "engine/core/transform.h"
#include "src/games/dashlo/game_manager.h"
#include "src/games/dashlo/player.h"
#include "src/games/dashlo/speed_boost.h"

namespace ZeltorKorvo::Dashlo {

// Builds "Hud" under the canvas: the lives, the score card, the question and the answer
// preview, the boost gauge, the slow-motion bar and the pause corner, and hands them to
// the manager, the ball and its boost.
class DashloHudBuilder {
public:
    static void Build(engine::Transform* root, GameManager* gm, Player* player, SpeedBoost* boost);
};

}  // namespace ZeltorKorvo::Dashlo
