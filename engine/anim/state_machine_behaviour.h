#pragma once

#include "engine/anim/animator_state_info.h"

namespace engine::anim {

class Animator;

// Code attached to an animator state: told when the state is entered, each frame it
// plays, and when it is left. Added by the scene builder (Animator::AddBehaviour).
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) {
        (void)animator;
        (void)state;
    }
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) {
        (void)animator;
        (void)state;
    }
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state) {
        (void)animator;
        (void)state;
    }
};

}  // namespace engine::anim
