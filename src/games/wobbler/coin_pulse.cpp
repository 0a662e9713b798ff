/*
 * Swells the object and shrinks it back on unscaled time, so the pop also plays while the time
 * scale is 0. A new Pulse replaces the running one.
 */
#include "src/games/wobbler/coin_pulse.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/routine/wait.h"

namespace ZeltorKorvo::Wobbler {

void CoinPulse::Pulse() {
    if (!gameObject()->activeInHierarchy()) return;
    if (popping_) StopRoutine(running_);
    popping_ = true;
    running_ = StartRoutine(Pop());
}

engine::Routine CoinPulse::Pop() {
    float spent = 0.0f;
    while (spent < kSeconds) {
        // Half a sine wave: halfway through the sine is 1 and the scale peaks at 1.15.
        const float s = 1.0f + kGrowth * std::sin(3.14159265f * spent / kSeconds);
        transform()->SetLocalScale(engine::Vector3(s, s, 1.0f));
        co_await engine::Wait::Frame();
        spent += engine::Time::unscaledDeltaTime();
    }
    transform()->SetLocalScale(engine::Vector3::One());
    popping_ = false;
}

}  // namespace ZeltorKorvo::Wobbler
