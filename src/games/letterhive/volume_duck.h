#pragma once

#include "engine/routine/routine.h"

namespace ZeltorKorvo::Letterhive {

class GameController;

// Makes room for the word's sound: the game's music and wasps go silent, stay silent a
// while, then come back over two seconds to two thirds of their volumes (which it reads
// from the game as it goes). It runs as a routine of the game, so it stops with it.
class VolumeDuck {
public:
    // Starts the duck, stopping one still running first.
    void Start(GameController& game, float hold);

private:
    engine::Routine Run(GameController& game, float hold);

    engine::RoutineHandle running_{};
    bool ducking_ = false;
};

}  // namespace ZeltorKorvo::Letterhive
