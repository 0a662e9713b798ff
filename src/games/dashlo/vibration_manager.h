#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ZeltorKorvo {
class Persistence;
}

namespace ZeltorKorvo::Dashlo {

// The game's short vibration pulses, which follow the app's persisted vibration switch.
// The pause menu's vibration control writes that switch, so the choice made in the game
// is the one the pulses and the settings window see. One per scene; the static calls go
// to the live one and do nothing without it.
class VibrationManager : public engine::Component {
public:
    // The switch's store, set by the scene builder. None: nothing vibrates.
    ZeltorKorvo::Persistence* store = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // The persisted switch (true when absent).
    static bool vibrateOn();
    static void ShortPulse();
    // Flips the persisted switch and saves it.
    static void ToggleVibrate();

private:
    static engine::Ref<VibrationManager>& Live();
};

}  // namespace ZeltorKorvo::Dashlo
