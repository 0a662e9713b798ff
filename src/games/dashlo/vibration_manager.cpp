#include "src/games/dashlo/vibration_manager.h"

#include "engine/platform/services.h"
#include "src/core/zeltor_lib.h"
#include "src/data/persistence.h"

namespace ZeltorKorvo::Dashlo {

bool VibrationManager::vibrateOn() {
    if (ZeltorLib::Persistence != nullptr) return ZeltorLib::Persistence->GetVibrationMode();
    return ZeltorKorvo::Persistence().GetVibrationMode();
}

void VibrationManager::ShortPulse() {
    if (vibrateOn()) engine::platform::Services::vibration().Vibrate();
}

void VibrationManager::ToggleVibrate() {
    const bool on = !vibrateOn();
    if (ZeltorLib::Persistence != nullptr) {
        ZeltorLib::Persistence->SetVibrationMode(on);
    } else {
        ZeltorKorvo::Persistence().SetVibrationMode(on);
    }
}

}  // namespace ZeltorKorvo::Dashlo
