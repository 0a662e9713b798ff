/*
 * Raises the game's static events for whoever has subscribed, and registers one shutdown hook that
 * empties all three, since static events outlive the scenes whose objects listen to them.
 */
#include "src/games/wobbler/game_events.h"

#include "engine/core/run_hooks.h"

namespace ZeltorKorvo::Wobbler {

void GameEvents::RequestPowerupStateChange(PowerupState ps) {
    if (!OnRequestPowerupStateChange.IsEmpty()) OnRequestPowerupStateChange.Raise(ps);
}

void GameEvents::PowerupStateChange(PowerupState ps) {
    if (!OnPowerupStateChange.IsEmpty()) OnPowerupStateChange.Raise(ps);
}

void GameEvents::AspectRatioModified() {
    if (!OnAspectRatioModified.IsEmpty()) OnAspectRatioModified.Raise();
}

void GameEvents::ClearOnPlayerShutdown() {
    // Only the address serves as the key for Once; the value is not used.
    static const int key = 0;
    engine::RunHooks::Once(&key, [](engine::RunHooks& hooks) {
        hooks.AddShutdownHook([] {
            OnRequestPowerupStateChange.Clear();
            OnPowerupStateChange.Clear();
            OnAspectRatioModified.Clear();
        });
    });
}

}  // namespace ZeltorKorvo::Wobbler
