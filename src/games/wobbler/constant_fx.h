#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/anim/particle_system.h"

namespace ZeltorKorvo::Wobbler {

// Keeps the particle system on its object moving by real time while the game stands
// still (time scale 0), so effects behind the pause and game-over panels go on playing.
class ConstantFX : public engine::Component {
public:
    double lastInterval = 0.0;
    engine::Ref<engine::anim::ParticleSystem> pSystem;
    float deltaTime = 0.0f;

    void Awake() override;
    void Update() override;
};

}  // namespace ZeltorKorvo::Wobbler
