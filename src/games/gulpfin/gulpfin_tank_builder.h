#pragma once

#include "src/games/gulpfin/gulpfin_game_controller.h"

namespace ZeltorKorvo::Gulpfin {

// Builds the world: the camera, the water, sand and seaweed, the player's fish, the answer
// fish with their bubbles, the spawn points of the lanes and the tank's edges, and hands
// the fish, the points and their parent to the controller.
class GulpfinTankBuilder {
public:
    static void Build(GulpfinGameController* controller);
};

}  // namespace ZeltorKorvo::Gulpfin
