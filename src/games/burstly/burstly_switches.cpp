/*
 * Turns three stored volume settings into plain on/off answers; the null test comes first in each,
 * so a missing store is not dereferenced.
 */
#include "src/games/burstly/burstly_switches.h"

#include "src/data/persistence.h"

namespace ZeltorKorvo::Burstly {

bool BurstlySwitches::MusicOn(const ZeltorKorvo::Persistence* store) {
    return store != nullptr && store->GetMusicVolume();
}

bool BurstlySwitches::EffectsOn(const ZeltorKorvo::Persistence* store) {
    return store != nullptr && store->GetSFXVolume();
}

bool BurstlySwitches::InstructionsOn(const ZeltorKorvo::Persistence* store) {
    return store != nullptr && store->GetInstructionVolume();
}

}  // namespace ZeltorKorvo::Burstly
