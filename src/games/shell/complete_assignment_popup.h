#pragma once

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "src/ui/popup.h"

namespace ZeltorKorvo {

// The completion of an assigned resource: the score, a reflection to write, and the
// retry, exit and complete buttons (the hub wires them at the end of the game).
class completeAssignmentPopup : public Popup {
public:
    engine::Ref<engine::ui::Button> retry;
    engine::Ref<engine::ui::Button> exitGame;
    engine::Ref<engine::ui::Button> completeButton;
    engine::Ref<engine::ui::Text> scoreText;
    engine::Ref<engine::ui::InputField> reflection;
};

}  // namespace ZeltorKorvo
