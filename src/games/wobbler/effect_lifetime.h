#pragma once

#include "engine/core/component.h"
#include "engine/math/vector3.h"
#include "engine/routine/routine.h"

namespace ZeltorKorvo::Wobbler {

// An effect that grows a little and switches its object off once it has played, which
// frees it for the next use.
class EffectLifetime : public engine::Component {
public:
    float seconds = 0.5f;
    float growth = 0.6f;
    // A copy from the scene's object pool goes back to it once played.
    bool backToPool = false;

    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine Play();
    engine::Vector3 base_ = engine::Vector3::One();
};

}  // namespace ZeltorKorvo::Wobbler
