#include "src/games/shell/complete_assignment_popup.h"

#include "src/ui/animated_button.h"

void completeAssignmentPopup::Initialize() {
    Popup::Initialize();
    gameObject()->SetActive(true);
    // Complete must not be live before the first frame has looked at the text.
    applied_.reset();
    FollowReflection();
}

void completeAssignmentPopup::Update() { FollowReflection(); }

void completeAssignmentPopup::FollowReflection() {
    if (!completeButton) return;
    const bool typed = reflection && !reflection->text().empty();
    if (applied_ && *applied_ == typed) return;
    applied_ = typed;
    completeButton->SetInteractable(typed);
    // The pressed look follows the new state.
    if (auto* animated = completeButton->GetComponent<AnimatedButton>()) {
        animated->RefreshButton();
        animated->ReleaseButton();
    }
}
