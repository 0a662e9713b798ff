#include "src/games/burstly/burstly_switches.h"

#include "src/core/zeltor_lib.h"
#include "src/data/persistence.h"

namespace ZeltorKorvo::Burstly {

bool BurstlySwitches::MusicOn() {
    if (ZeltorLib::Persistence != nullptr) return ZeltorLib::Persistence->GetMusicVolume();
    return ZeltorKorvo::Persistence().GetMusicVolume();
}

bool BurstlySwitches::EffectsOn() {
    if (ZeltorLib::Persistence != nullptr) return ZeltorLib::Persistence->GetSFXVolume();
    return ZeltorKorvo::Persistence().GetSFXVolume();
}

bool BurstlySwitches::InstructionsOn() {
    if (ZeltorLib::Persistence != nullptr) return ZeltorLib::Persistence->GetInstructionVolume();
    return ZeltorKorvo::Persistence().GetInstructionVolume();
}

}  // namespace ZeltorKorvo::Burstly
