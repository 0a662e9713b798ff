#pragma once

#include "engine/math/vector3.h"

namespace ZeltorKorvo::Kartlane {

class GameManager;

// The race's steering: an arrow key moves the kart one lane, and a held key one lane only
// until it is let go; a short quick drag of the mouse (or a finger) across is a swipe, one
// lane that way.
class RaceInput {
public:
    // Reads this frame's keys and pointer and moves the manager's kart.
    void Read(GameManager& m);

private:
    bool mouseDown_ = false;
    float mouseTime_ = 0.0f;
    engine::Vector3 mouseStart_;
};

}  // namespace ZeltorKorvo::Kartlane
