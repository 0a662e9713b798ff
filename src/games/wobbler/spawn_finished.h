#pragma once

#include "engine/anim/state_machine_behaviour.h"

namespace ZeltorKorvo::Wobbler {

// On the player's spawn state: leaving it sets the world moving.
class SpawnFinished : public engine::anim::StateMachineBehaviour {
public:
    void OnStateExit(engine::anim::Animator& animator, const engine::anim::AnimatorStateInfo& state) override;
};

}  // namespace ZeltorKorvo::Wobbler
