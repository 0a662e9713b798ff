#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace ZeltorKorvo::Dashlo {

// The instructions menu before play: its "more" control swaps the instructions for the
// description panel, and the play control of either starts the countdown on the start
// button.
class InstructionMenuManager : public engine::Component {
public:
    // The object that holds the ButtonStart component (set in the scene).
    engine::Ref<engine::GameObject> ButtonStart;
    engine::Ref<engine::GameObject> DescriptionPanel;

    // Bound: shows the description panel and hides the instructions.
    void ShowDescriptionPanel();
    // Bound: starts the countdown; both panels go away.
    void BeginCountdown();
};

}  // namespace ZeltorKorvo::Dashlo
