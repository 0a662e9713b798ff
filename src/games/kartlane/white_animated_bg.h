#pragma once

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ZeltorKorvo::Kartlane {

// The white backdrop of the customisation pages: it rises into place when the
// customisation begins. It has one place to go, whatever position is asked for.
class WhiteAnimatedBG : public engine::Component {
public:
    static constexpr const char* kPosState = "Pos1";

    engine::Ref<engine::anim::Animator> animator;  // set in the scene

    // Plays "Pos1" for any index and says so on the console.
    void GoToPosition(int index);
};

}  // namespace ZeltorKorvo::Kartlane
