#pragma once

#include "engine/core/event.h"
#include "src/games/wobbler/wobbler_constants.h"

namespace ZeltorKorvo::Wobbler {

// The game's own static events: the power-up state chain and the screen aspect. Each
// raise reaches its handlers only when there is at least one. Emptied when the player
// shuts down.
class GameEvents {
public:
    static inline engine::Event<PowerupState> OnRequestPowerupStateChange;
    static inline engine::Event<PowerupState> OnPowerupStateChange;
    static inline engine::Event<> OnAspectRatioModified;

    static void RequestPowerupStateChange(PowerupState ps);
    static void PowerupStateChange(PowerupState ps);
    static void AspectRatioModified();
    // Registers the clearing at the player's shutdown (once per run).
    static void ClearOnPlayerShutdown();
};

}  // namespace ZeltorKorvo::Wobbler
