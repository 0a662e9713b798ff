/*
 * Lets a test check how often vibration was requested; the count starts at 0 and has no reset.
 */
#pragma once

#include "engine/platform/vibration.h"

namespace engine::testing {

// Counts vibration pulses.
class FakeVibration final : public platform::Vibration {
public:
    void Vibrate() override { ++count_; }
    int count() const { return count_; }

private:
    int count_ = 0;
};

}  // namespace engine::testing
