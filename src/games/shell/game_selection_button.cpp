#include "src/games/shell/game_selection_button.h"

#include <string>

#include "src/core/assignment_loader.h"
#include "src/core/assignment_request_manager.h"
#include "src/data/user.h"
#include "src/web/web_api.h"

void GameSelectionButton::Awake() {
    if (spinner) spinner->SetActive(false);
    if (assignmentIndicator) assignmentIndicator->SetActive(false);
}

void GameSelectionButton::Refresh() {
    if (webAPI == nullptr || webAPI->isOffline) return;
    // Nobody signed in: there is no student to ask for (and the request would be refused).
    if (user == nullptr || !user->HasData()) return;
    if (user->isGuest()) {
        // The counts outlive a sign-out; the guest must not see the last student's.
        if (spinner) spinner->SetActive(false);
        if (assignmentIndicator) assignmentIndicator->SetActive(false);
        return;
    }
    auto& manager = AssignmentRequestManager::instance();
    if (manager.IsTimeToReload()) manager.SetNeedRefresh();
    assignmentLoader = manager.GetLoaderBy(id);
    if (assignmentLoader->IsDataAvailable) {
        ShowCount();
    } else if (spinner) {
        spinner->SetActive(true);
    }
    if (assignmentLoader->needRefresh) {
        engine::Ref<GameSelectionButton> self(this);
        assignmentLoader->LoadData(
            [self] {
                if (self) self->OnComplete();
            },
            false);
    }
}

void GameSelectionButton::OnComplete() { ShowCount(); }

void GameSelectionButton::ShowCount() {
    if (spinner) spinner->SetActive(false);
    if (!assignmentLoader) return;
    // The count as the service reports it.
    const int count = assignmentLoader->count;
    if (assignmentIndicator) assignmentIndicator->SetActive(count > 0);
    if (assignmentBadge) assignmentBadge->SetText(std::to_string(count));
}
