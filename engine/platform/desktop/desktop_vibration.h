#pragma once

#include "engine/platform/vibration.h"

namespace engine::platform::desktop {

// A desktop has no vibration motor: nothing happens.
class DesktopVibration final : public Vibration {
public:
    void Vibrate() override {}
};

}  // namespace engine::platform::desktop
