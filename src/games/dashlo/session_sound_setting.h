#pragma once

#include "engine/core/component.h"

namespace ZeltorKorvo::Dashlo {

// The pause menu's mute choice, kept for the rest of the app's run so that a replayed
// game starts as muted as the player left it.
class SessionSoundSetting : public engine::Component {
public:
    static inline float volumeLevel = 1.0f;
    void Awake() override;
};

}  // namespace ZeltorKorvo::Dashlo
