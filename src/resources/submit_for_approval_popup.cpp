/*
 * Runs the submission popup, whose course depends on whether the user is a student. For a student,
 * Refresh locks the submit button and LoadUsers asks for approvers; ShowApprovers then fills the
 * picker and unlocks the button, and OnSubmit sends the chosen one's id. For anyone else the
 * picker is hidden and OnSubmit changes the resource's approval status directly. Replies reach the
 * popup through a Ref, so one that arrives after it is gone is dropped.
 */
#include "src/resources/submit_for_approval_popup.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/net/web_request.h"
#include "src/core/localization_manger.h"
#include "src/data/classroom_records.h"
#include "src/data/user.h"
#include "src/ui/popup_manager.h"
#include "src/web/web_api.h"
#include "src/web/web_service.h"


namespace {

void Interactable(engine::ui::Selectable* control, bool on) {
    if (control != nullptr) control->SetInteractable(on);
}

void Shown(engine::GameObject* object, bool on) {
    if (object != nullptr) object->SetActive(on);
}

}  // namespace

bool SubmitForApprovalPopup::IsStudent() const {
    // A missing user counts as a non-student and so takes the administrator path.
    return user != nullptr && user->Is(ZeltorKorvo::UserGroupType::Student);
}

void SubmitForApprovalPopup::Initialize() {
    Popup::Initialize();
    // The picker stays locked until ShowApprovers has real entries for it.
    Interactable(usersPicker.Get(), false);
    Refresh();
}

void SubmitForApprovalPopup::SetResourceID(int id) {
    resourceID = id;
    Refresh();
}

void SubmitForApprovalPopup::Refresh() {
    if (IsStudent()) {
        if (headerText) headerText->SetText(LocalizationManger::Localize("submit_to"));
        // Locked before the request goes out, so a student cannot submit until an approver can be
        // chosen. If the service is missing, it stays locked.
        Interactable(submitButton.Get(), false);
        LoadUsers();
        return;
    }
    if (headerText) headerText->SetText(LocalizationManger::Localize("submit_to_admin"));
    if (usersPicker) Shown(usersPicker->gameObject(), false);
    Shown(spinner.Get(), false);
    Interactable(submitButton.Get(), true);
}

void SubmitForApprovalPopup::LoadUsers() {
    if (webService == nullptr) return;
    Shown(spinner.Get(), true);
    if (usersPicker) Shown(usersPicker->gameObject(), false);
    engine::Ref<SubmitForApprovalPopup> self(this);
    webService->GetApprovalUsers([self](const ZeltorKorvo::Models::Approvers& approvers) {
        if (SubmitForApprovalPopup* popup = self.Get()) popup->ShowApprovers(approvers);
    });
}

void SubmitForApprovalPopup::ShowApprovers(const ZeltorKorvo::Models::Approvers& approvers) {
    Shown(spinner.Get(), false);
    std::vector<ZeltorKorvo::Models::UserData> candidates = approvers.Parents;
    candidates.insert(candidates.end(), approvers.Teachers.begin(), approvers.Teachers.end());
    if (!usersPicker) return;
    // Each Refresh by a student sends a new request, so a second reply must replace the entries of
    // the first rather than add to them.
    usersPicker->ClearOptions();
    if (candidates.empty()) {
        Interactable(submitButton.Get(), false);
        // This entry is made from plain text and is not a UserOption, so the cast in OnSubmit
        // rejects it.
        usersPicker->AddOptions(std::vector<std::string>{"No user to submit to."});
        usersPicker->RefreshShownValue();
        Shown(usersPicker->gameObject(), false);
        // Without the picker, the header says why nothing can be sent.
        if (headerText) headerText->SetText(LocalizationManger::Localize("submit_no_approver"));
        return;
    }
    std::vector<std::shared_ptr<engine::ui::Dropdown::OptionData>> options;
    for (const auto& candidate : candidates) {
        // Each entry carries its whole record, so OnSubmit needs only the picked index. With two
        // parents and one teacher, index 2 is the teacher. Someone in both lists appears twice.
        auto option = std::make_shared<UserOption>(candidate.username);
        option->userData = candidate;
        options.push_back(std::move(option));
    }
    usersPicker->AddOptions(options);
    usersPicker->SetValueWithoutNotify(0);
    usersPicker->RefreshShownValue();
    Shown(usersPicker->gameObject(), true);
    Interactable(usersPicker.Get(), true);
    Interactable(submitButton.Get(), true);
}

void SubmitForApprovalPopup::OnSubmit() {
    if (webService == nullptr) return;
    engine::Ref<SubmitForApprovalPopup> self(this);
    // The popup manager is captured separately from the popup, so the success message still
    // appears if the popup has gone before the reply.
    auto success = [self, popups = popupManager] {
        if (popups != nullptr) popups->ShowNotificationMessage(LocalizationManger::Localize("submission_successful"));
        if (SubmitForApprovalPopup* popup = self.Get()) popup->Close();
    };
    auto failure = [popups = popupManager](engine::net::WebRequest& www) {
        // Only a 400 reply brings up the error message; other failures show nothing here. In
        // either case the popup stays open for another try.
        if (www.Error().find("400 Bad Request") == std::string::npos || popups == nullptr) return;
        popups->ShowErrorPopup(LocalizationManger::Localize("error_game_submission"));
    };
    if (!IsStudent()) {
        webService->ChangeResourceApprovalStatus(ZeltorKorvo::ApprovalStatus::ADMIN_APPROVAL, resourceID, "", success,
                                                 failure);
        return;
    }
    // The index is compared with the option count before it is used, so an empty picker gives
    // null, as does an entry without an approver's record. Both end in the warning below and
    // nothing is sent.
    const auto* chosen = usersPicker && usersPicker->value() < static_cast<int>(usersPicker->options.size())
                             ? dynamic_cast<const UserOption*>(
                                   usersPicker->options[static_cast<std::size_t>(usersPicker->value())].get())
                             : nullptr;
    if (chosen == nullptr) {
        engine::Log::Warning("SubmitForApprovalPopup: no approver chosen");
        return;
    }
    webService->SubmitForAproval(resourceID, chosen->userData.id, success, failure);
}

void SubmitForApprovalPopup::OnCancel() { Close(); }

// With a manager the popup is handed over for removal; without one the object is only hidden and
// continues to exist.
void SubmitForApprovalPopup::Close() {
    if (popupManager != nullptr) {
        popupManager->RemovePopup(gameObject());
    } else {
        gameObject()->SetActive(false);
    }
}
