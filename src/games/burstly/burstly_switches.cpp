#include "src/games/burstly/burstly_switches.h"

#include "src/core/zeltor_lib.h"
#include "src/data/persistence.h"

namespace ZeltorKorvo::Burstly {

bool BurstlySwitches::MusicOn() {
    return ZeltorLib::Store().GetMusicVolume();
}

bool BurstlySwitches::EffectsOn() {
    return ZeltorLib::Store().GetSFXVolume();
}

bool BurstlySwitches::InstructionsOn() {
    return ZeltorLib::Store().GetInstructionVolume();
}

}  // namespace ZeltorKorvo::Burstly
