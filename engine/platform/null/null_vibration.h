#pragma once

#include "engine/platform/vibration.h"

namespace engine::platform::null {

// Inert: what Services gives while no service is installed (neutral answers, no
// logging, nothing ever reported).
class NullVibration final : public Vibration {
public:
    void Vibrate() override {}
};

}  // namespace engine::platform::null
