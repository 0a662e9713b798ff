#pragma once

namespace engine::platform {

// The device's vibration motor: one short pulse per call.
class Vibration {
public:
    virtual ~Vibration() = default;
    virtual void Vibrate() = 0;
};

}  // namespace engine::platform
