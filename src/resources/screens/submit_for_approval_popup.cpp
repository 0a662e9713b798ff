/*
 * Runs the approval form from opening to sending. OpenWithResourceId stores the resource, notes
 * whether the user is a student and sets up the matching form; for a student it also requests the
 * approvers and fills the dropdown when the reply arrives. OnSubmit relies on that stored state,
 * so an opening must come first. Replies arrive through callbacks that hold a Ref to the popup and
 * check it before use.
 */
#include "src/resources/screens/submit_for_approval_popup.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "src/core/i_localization.h"
#include "src/data/i_approval_service.h"
#include "src/data/error_info.h"
#include "src/data/i_persistance.h"
#include "src/resources/screens/user_option.h"
#include "src/ui/loading_popup.h"
#include "src/ui/simple_popup.h"
#include "src/web/web_api.h"

namespace ZeltorKorvoGames::UI::Popups {

namespace {

// Without a localization the key itself is returned, so the user sees the raw key rather than an
// empty text.
std::string Localized(ILocalization* localization, const std::string& key) {
    return localization != nullptr ? localization->GetText(key) : key;
}

void CloseLoading() {
    if (auto* loading = LoadingPopup::instance.Get()) loading->CloseLoadingPopup();
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Switches the component's whole object, not just the component. A Ref to a GameObject picks the
// plain overload above, and an empty Ref is skipped in both.
template <class T>
void Show(const engine::Ref<T>& component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

}  // namespace

void SubmitForApprovalPopup::OpenWithResourceId(int id) {
    resourceId = id;
    // A Close shortly before leaves a Deactivate pending. Closed at 0 s and reopened at 0.2 s, the
    // popup would otherwise vanish at 0.3 s.
    CancelInvoke(&SubmitForApprovalPopup::Deactivate);
    gameObject()->SetActive(true);
    if (auto* loading = LoadingPopup::instance.Get()) {
        loading->ShowLoadingPopup(Localized(services_.localization.get(), "classroom_loading"));
    }
    // Without persistance the user counts as no student and gets the administrators' form.
    // OnSubmit reads this stored answer, so the form shown and the call made agree.
    student_ = services_.persistance && services_.persistance->GetUser().userType == "student";
    // Counted before the branch, so an opening for a non-student also outdates a list requested
    // earlier. If the first opening captured 1 and a second raised the counter to 2, the reply
    // carrying 1 fails the comparison.
    const int opening = ++opening_;
    if (!student_) {
        Show(normalFields, false);
        Show(dropdown, false);
        Show(submitToAdminText, true);
        if (submitToAdminText) submitToAdminText->SetText(Localized(services_.localization.get(), "submit_to_admin"));
        if (submitButton) submitButton->SetInteractable(true);
        CloseLoading();
        return;
    }
    Show(normalFields, true);
    Show(submitToAdminText, false);
    if (submitToText) submitToText->SetText(Localized(services_.localization.get(), "submit_to"));
    // Locked until there is somebody to choose. A non-empty approver list unlocks it; with no
    // service or no candidates it stays locked.
    if (submitButton) submitButton->SetInteractable(false);
    if (!services_.approvalService) {
        CloseLoading();
        return;
    }
    engine::Ref<SubmitForApprovalPopup> self(this);
    services_.approvalService->GetApprovalUsers(
        [self, opening](const ZeltorKorvo::Models::Approvers& approvers) {
            // Runs before the popup is checked, so the loading popup goes away even if this popup
            // was destroyed in the meantime.
            CloseLoading();
            SubmitForApprovalPopup* popup = self.Get();
            if (popup == nullptr || opening != popup->opening_ || !popup->dropdown) return;
            // Parents come first, then teachers: with two parents and three teachers, options 0
            // and 1 are parents and 2 to 4 teachers. Somebody in both lists appears twice.
            std::vector<ZeltorKorvo::Models::UserData> candidates = approvers.Parents;
            candidates.insert(candidates.end(), approvers.Teachers.begin(), approvers.Teachers.end());
            engine::ui::Dropdown* list = popup->dropdown.Get();
            list->ClearOptions();
            if (candidates.empty()) {
                // This entry is plain text and no UserOption, so OnSubmit's cast finds no user in
                // it.
                list->AddOptions(std::vector<std::string>{"No user to submit to."});
                list->RefreshShownValue();
                list->gameObject()->SetActive(false);
                return;
            }
            std::vector<std::shared_ptr<engine::ui::Dropdown::OptionData>> options;
            for (const auto& candidate : candidates) {
                auto option = std::make_shared<UserOption>(candidate.username);
                // The user travels inside the option, so OnSubmit reads the approver from the
                // selected entry and needs no second list kept in the same order.
                option->userData = candidate;
                option->userId = candidate.id;
                options.push_back(option);
            }
            list->AddOptions(options);
            list->SetValueWithoutNotify(0);
            list->RefreshShownValue();
            list->gameObject()->SetActive(true);
            list->SetInteractable(true);
            if (popup->submitButton) popup->submitButton->SetInteractable(true);
        },
        [self, opening](const ErrorInfo&) {
            CloseLoading();
            SubmitForApprovalPopup* popup = self.Get();
            if (popup == nullptr || opening != popup->opening_) return;
            if (auto* box = SimplePopup::instance.Get()) {
                ILocalization* localization = popup->services_.localization.get();
                box->PopupMessage(Localized(localization, "error"), Localized(localization, "submit_approval_error"));
            }
            popup->Close();
        });
}

// Sends the stored resource along the path chosen at opening. Success closes the popup; a failure
// leaves it open.
void SubmitForApprovalPopup::OnSubmit() {
    if (!services_.approvalService) return;
    engine::Ref<SubmitForApprovalPopup> self(this);
    // The callback keeps its own copy of the localization, so the success message can appear even
    // after the popup is destroyed.
    auto done = [self, localization = services_.localization] {
        if (auto* box = SimplePopup::instance.Get()) {
            box->PopupMessage("", Localized(localization.get(), "submission_successful"));
        }
        if (auto* popup = self.Get()) popup->Close();
    };
    auto failed = [localization = services_.localization](const ErrorInfo& error) {
        if (error.error.find("400 Bad Request") == std::string::npos) return;
        if (auto* box = SimplePopup::instance.Get()) {
            box->PopupMessage("", Localized(localization.get(), "error_game_submission"));
        }
    };
    if (student_) {
        engine::ui::Dropdown* list = dropdown.Get();
        // An empty list has no entry at index 0, so this check has to precede the indexing below.
        if (list == nullptr || list->options.empty()) return;
        auto* option = dynamic_cast<UserOption*>(list->options[static_cast<std::size_t>(list->value())].get());
        // Nobody to send it to.
        if (option == nullptr) return;
        services_.approvalService->SubmitForAproval(resourceId, option->userId, done, failed);
        return;
    }
    services_.approvalService->ChangeResourceApprovalStatus(ZeltorKorvo::ApprovalStatus::ADMIN_APPROVAL, resourceId, "",
                                                            done, failed);
}

// The object stays active for kHideSeconds before Deactivate runs, and a new opening within that
// time cancels the hiding.
void SubmitForApprovalPopup::Close() { Invoke(&SubmitForApprovalPopup::Deactivate, kHideSeconds); }

void SubmitForApprovalPopup::Deactivate() { gameObject()->SetActive(false); }

}  // namespace ZeltorKorvoGames::UI::Popups
