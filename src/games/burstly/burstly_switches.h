#pragma once

namespace ZeltorKorvo::Burstly {

// The player's sound switches, read from the hub's persistence
// or, without a hub, from the stored preferences.
struct BurstlySwitches {
    static bool MusicOn();
    static bool EffectsOn();
    static bool InstructionsOn();
};

}  // namespace ZeltorKorvo::Burstly
