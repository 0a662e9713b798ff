/*
 * Static calls reach the scene's manager through one shared reference, and the stored switch is
 * read at each pulse, so a toggle takes effect from the next one.
 */
#include "src/games/dashlo/vibration_manager.h"

#include "engine/platform/services.h"
#include "src/data/persistence.h"

namespace ZeltorKorvo::Dashlo {

engine::Ref<VibrationManager>& VibrationManager::Live() {
    static engine::Ref<VibrationManager> live;
    return live;
}

void VibrationManager::Awake() { Live() = engine::Ref<VibrationManager>(this); }

void VibrationManager::OnDestroy() {
    // If a newer manager has already taken the slot, the old one's end must not clear it.
    if (Live().Get() == this) Live() = {};
}

bool VibrationManager::vibrateOn() {
    auto* live = Live().Get();
    return live != nullptr && live->store != nullptr && live->store->GetVibrationMode();
}

void VibrationManager::ShortPulse() {
    if (vibrateOn()) engine::platform::Services::vibration().Vibrate();
}

void VibrationManager::ToggleVibrate() {
    auto* live = Live().Get();
    if (live == nullptr || live->store == nullptr) return;
    live->store->SetVibrationMode(!live->store->GetVibrationMode());
}

}  // namespace ZeltorKorvo::Dashlo
