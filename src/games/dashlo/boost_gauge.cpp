/*
 * Runs the boost as a small state machine on three flags: Correct arms it when the gauge fills,
 * the next Update switches it on, and later Updates drain the gauge, slow the ball and then report
 * the end.
 */
#include "src/games/dashlo/boost_gauge.h"

#include <algorithm>

namespace ZeltorKorvo::Dashlo {

bool BoostGauge::Correct() {
    speed = speed < kMaxSpeed ? speed + 0.5f : kMaxSpeed;
    boostValue = std::min(boostValue + 1.0f, static_cast<float>(boostBarFull));
    // The exact comparison works because std::min returns the full value itself once the sum
    // reaches it: 5.4 plus 1 gives 6, not 6.4.
    if (boostValue != static_cast<float>(boostBarFull)) return false;
    NitrousGaugeFull = true;
    InitiateBoostNow = true;
    speed = kMaxSpeed;
    return true;
}

void BoostGauge::Wrong() {
    speed = speed > kDefaultSpeed ? speed - 0.5f : kDefaultSpeed;
    // Tested before the gauge drops, so a wrong token that meets a full gauge leaves the flag up.
    if (boostValue < static_cast<float>(boostBarFull)) NitrousGaugeFull = false;
    if (boostValue > 0.0f) boostValue -= 1.0f;
}

BoostGauge::Step BoostGauge::Update(float dt) {
    if (InitiateBoostNow && NitrousGaugeFull) useNitro = true;
    if (!useNitro) return Step::Nothing;
    // This also brings back to 0 a value that Wrong() took below it, such as 0.4 to -0.6 during a
    // boost.
    boostValue = boostValue > 0.0f ? std::max(0.0f, boostValue - dt * reduceBoostFactor) : 0.0f;
    if (boostValue > 0.0f) {
        if (speed < kNitroSpeed) speed += dt * kAcceleration;
        return Step::Boosting;
    }
    InitiateBoostNow = false;
    NitrousGaugeFull = false;
    if (speed > kMaxSpeed) {
        speed -= dt * kAcceleration;
        return Step::Slowing;
    }
    useNitro = false;
    return Step::Ended;
}

void BoostGauge::Stop() {
    useNitro = false;
    NitrousGaugeFull = false;
    InitiateBoostNow = false;
    boostValue = 0.0f;
    speed = kDefaultSpeed;
}

BoostGauge::Phase BoostGauge::phase() const {
    if (useNitro) return boostValue > 0.0f ? Phase::Boosting : Phase::Slowing;
    if (NitrousGaugeFull && InitiateBoostNow) return Phase::Armed;
    return Phase::Idle;
}

}  // namespace ZeltorKorvo::Dashlo
