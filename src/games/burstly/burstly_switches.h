#pragma once

namespace ZeltorKorvo {
class Persistence;
}

namespace ZeltorKorvo::Burstly {

// The player's sound switches as kept in `store`, the one the scene's builder handed its
// component; without a store every sound is off.
struct BurstlySwitches {
    static bool MusicOn(const ZeltorKorvo::Persistence* store);
    static bool EffectsOn(const ZeltorKorvo::Persistence* store);
    static bool InstructionsOn(const ZeltorKorvo::Persistence* store);
};

}  // namespace ZeltorKorvo::Burstly
