/*
 * Measures real time between frames and advances the particle system by it while the time scale is
 * exactly 0.
 */
#include "src/games/wobbler/constant_fx.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace ZeltorKorvo::Wobbler {

void ConstantFX::Awake() {
    lastInterval = static_cast<double>(engine::Time::realtimeSinceStartup());
    pSystem = gameObject()->GetComponent<engine::anim::ParticleSystem>();
}

void ConstantFX::Update() {
    const double now = static_cast<double>(engine::Time::realtimeSinceStartup());
    deltaTime = static_cast<float>(now - lastInterval);
    // Updated on running frames too, so the first paused step covers just one frame.
    lastInterval = now;
    if (engine::Time::timeScale() == 0.0f && pSystem) pSystem->Simulate(deltaTime, true, false);
}

}  // namespace ZeltorKorvo::Wobbler
