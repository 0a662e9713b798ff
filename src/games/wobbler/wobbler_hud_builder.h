#pragma once

#include "engine/core/transform.h"
#include "src/games/wobbler/game_controller.h"
#include "src/games/wobbler/ui_manager.h"

namespace ZeltorKorvo::Wobbler {

// Builds the HUD, the pause and help panels and the game-over backdrop under the canvas.
class WobblerHudBuilder {
public:
    static UIManager* Build(engine::Transform* canvas, GameController& game);
};

}  // namespace ZeltorKorvo::Wobbler
