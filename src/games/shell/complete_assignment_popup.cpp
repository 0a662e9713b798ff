#include "src/games/shell/complete_assignment_popup.h"

#include "engine/routine/wait.h"
#include "src/core/zeltor_lib.h"
#include "src/ui/animated_button.h"
#include "src/ui/loading_widget.h"
#include "src/web/web_api.h"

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

void completeAssignmentPopup::WatchCompletion(std::shared_ptr<const bool> answered) {
    if (!answered) return;
    StartRoutine(HideLoadingWhenOffline(std::move(answered)));
}

engine::Routine completeAssignmentPopup::HideLoadingWhenOffline(std::shared_ptr<const bool> answered) {
    while (!*answered) {
        if (ZeltorKorvo::ZeltorLib::WebAPI != nullptr && ZeltorKorvo::ZeltorLib::WebAPI->isOffline) {
            if (auto* widget = ZeltorKorvo::ZeltorLib::LoadingWidget()) widget->Hide();
            co_return;
        }
        co_await engine::Wait::Frame();
    }
}
