#pragma once

#include "engine/anim/state_machine_behaviour.h"

namespace ZeltorKorvo::Wobbler {

// On the last state of the player's death: entering it ends the game.
class DeathFinished : public engine::anim::StateMachineBehaviour {
public:
    void OnStateEnter(engine::anim::Animator& animator, const engine::anim::AnimatorStateInfo& state) override;
};

}  // namespace ZeltorKorvo::Wobbler
