#include "src/games/dashlo/vibration_manager.h"

#include "engine/platform/services.h"
#include "src/core/zeltor_lib.h"
#include "src/data/persistence.h"

namespace ZeltorKorvo::Dashlo {

bool VibrationManager::vibrateOn() {
    return ZeltorLib::Store().GetVibrationMode();
}

void VibrationManager::ShortPulse() {
    if (vibrateOn()) engine::platform::Services::vibration().Vibrate();
}

void VibrationManager::ToggleVibrate() {
    const bool on = !vibrateOn();
    ZeltorLib::Store().SetVibrationMode(on);
}

}  // namespace ZeltorKorvo::Dashlo
