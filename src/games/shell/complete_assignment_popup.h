#pragma once

#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "src/ui/popup.h"

// The completion of an assigned resource: the score, a reflection to write, and the
// retry, exit and complete buttons. Its buttons' actions are wired by the hub at the end
// of the game; Complete is interactable exactly while a reflection is typed. A completion
// sent without a connection is kept and sent later (the web layer takes the wait down).
class completeAssignmentPopup : public ZeltorKorvo::Popup {
public:
    engine::Ref<engine::ui::Button> completeButton;
    engine::Ref<engine::ui::Button> retry;
    engine::Ref<engine::ui::InputField> reflection;
    // Kept for the scene; nothing reads it.
    engine::Ref<engine::GameObject> confirmPopup;
    engine::Ref<engine::ui::Text> scoreText;
    engine::Ref<engine::ui::Button> exitGame;

    // The base set-up, then the popup's object is activated.
    void Initialize() override;
    void Update() override;

private:
    void FollowReflection();
    // The interactable state last applied to the complete button; none before the first frame.
    std::optional<bool> applied_;
};

namespace ZeltorKorvo {
using ::completeAssignmentPopup;
}
