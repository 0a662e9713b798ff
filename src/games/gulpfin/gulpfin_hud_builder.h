#pragma once

#include "engine/core/transform.h"
#include "src/games/gulpfin/gulpfin_game_controller.h"
#include "src/games/gulpfin/hud_controller.h"

namespace ZeltorKorvo::Gulpfin {

// Builds the overlays of play under the canvas: the question and the count-down, the
// lives, the score, the timer and the pause button, all hidden until a question starts.
class GulpfinHudBuilder {
public:
    static void Build(engine::Transform* root, GulpfinGameController* controller, HUDController* hud);
};

}  // namespace ZeltorKorvo::Gulpfin
