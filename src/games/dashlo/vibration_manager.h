#pragma once

#include "engine/core/component.h"

namespace ZeltorKorvo::Dashlo {

// The game's short vibration pulses, which follow the app's persisted vibration switch.
// The pause menu's vibration control writes that switch, so the choice made in the game
// is the one the pulses and the settings window see.
class VibrationManager : public engine::Component {
public:
    // The persisted switch (true when absent).
    static bool vibrateOn();
    static void ShortPulse();
    // Flips the persisted switch and saves it.
    static void ToggleVibrate();
};

}  // namespace ZeltorKorvo::Dashlo
