#pragma once

#include "engine/core/transform.h"
#include "src/games/gulpfin/gulpfin_game_controller.h"
#include "src/games/gulpfin/sound_manager.h"

namespace ZeltorKorvo::Gulpfin {

// Builds the pause under the canvas: a veil over the tank ("PauseDimmer") and the card
// with the volume sliders, resume and exit ("PauseMenu"), both hidden.
class GulpfinPauseBuilder {
public:
    static void Build(engine::Transform* root, GulpfinGameController* controller, SoundManager* sounds);
};

}  // namespace ZeltorKorvo::Gulpfin
