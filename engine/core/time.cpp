/*
 * Serves all clock reads from one static state; inside a fixed step, frame time and game time
 * switch to the fixed-step values, and a setter given a bad value logs and leaves the state alone.
 */
#include "engine/core/time.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine {

Time::State Time::state_;

float Time::deltaTime() { return state_.inFixedStep ? state_.fixedDeltaTime : state_.deltaTime; }

float Time::time() { return state_.inFixedStep ? state_.fixedTime : state_.time; }

void Time::SetTimeScale(float scale) {
    // Negated so that NaN, which fails every comparison, is refused too.
    if (!(scale >= 0.0f) || !std::isfinite(scale)) {
        Log::Error("Time::SetTimeScale(" + std::to_string(scale) + "): the scale must be a number >= 0");
        return;
    }
    state_.timeScale = scale;
}

void Time::SetFixedDeltaTime(float seconds) {
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        Log::Error("Time::SetFixedDeltaTime(" + std::to_string(seconds) + "): the step must be above 0");
        return;
    }
    state_.fixedDeltaTime = seconds;
}

void Time::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        Log::Error("Time::SetMaximumDeltaTime(" + std::to_string(seconds) + "): the limit must be above 0");
        return;
    }
    state_.maximumDeltaTime = seconds;
}

float Time::realtimeSinceStartup() {
    // Without a clock function the unscaled time answers, so the value then stands still between
    // changes of state_.
    return state_.realtime ? static_cast<float>(state_.realtime()) : state_.unscaledTime;
}

void Time::Reset() { state_ = State{}; }

}  // namespace engine
