#pragma once

#include <memory>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "src/ui/popup.h"

// The completion of an assigned resource: the score, a reflection to write, and the
// retry, exit and complete buttons. Its buttons' actions are wired by the hub at the end
// of the game; Complete is interactable exactly while a reflection is typed.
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
    // Called once Complete has sent its requests. While the app is offline the completion
    // is never answered, so the loading widget is taken down again and the popup's
    // buttons are reachable; `answered` is set by the completion's success.
    void WatchCompletion(std::shared_ptr<const bool> answered);

private:
    void FollowReflection();
    engine::Routine HideLoadingWhenOffline(std::shared_ptr<const bool> answered);
    // The interactable state last applied to the complete button; none before the first frame.
    std::optional<bool> applied_;
};

namespace ZeltorKorvo {
using ::completeAssignmentPopup;
}
