/*
 * Sends a reviewer's verdict on a resource, with the typed text, to the web service and reports
 * the outcome. Both verdict buttons end in Send, which closes the popup at once; the answer comes
 * back later through callbacks that hold copies of what they need instead of the popup itself.
 */
#include "src/resources/approval_popup.h"

#include <string>

#include "src/core/localization_manger.h"
#include "src/ui/popup_manager.h"
#include "src/web/web_api.h"
#include "src/web/web_service.h"


void ApprovalPopup::OnEnable() {
    // Text typed for an earlier resource must not travel with the next review.
    if (message) message->SetTextWithoutNotify("");
}

void ApprovalPopup::Initialize() {
    Popup::Initialize();
    onAnyButtonSelected = nullptr;
}

void ApprovalPopup::Initialize(int mode) {
    Initialize();
    if (mode < 0 || mode > 2) return;
    if (AproveButton) AproveButton->SetActive(mode != 2);
    if (RejectButton) RejectButton->SetActive(mode != 1);
}

void ApprovalPopup::OnApprove() { Send(true); }

void ApprovalPopup::OnReject() { Send(false); }

void ApprovalPopup::Close() { gameObject()->SetActive(false); }

void ApprovalPopup::Send(bool approve) {
    // Without a service nothing is sent and the popup stays open.
    if (WebService == nullptr) return;
    const std::string text = message ? message->text() : std::string();
    // The outcome belongs to this opening: a later opening's action is not run for it.
    std::function<void()> done = onAnyButtonSelected;
    const auto status = approve ? ZeltorKorvo::ApprovalStatus::PARENT_APPROVED : ZeltorKorvo::ApprovalStatus::PARENT_REJECTED;
    const std::string shown = approve ? "game_approved" : "game_rejected";
    // The callbacks keep popupManager as a plain pointer, so it has to outlive the request.
    WebService->ChangeResourceApprovalStatus(
        status, resourceID, text,
        [done, shown, popups = popupManager] {
            if (popups != nullptr) popups->ShowNotificationMessage(LocalizationManger::Localize(shown));
            if (done) done();
        },
        [popups = popupManager](auto&) {
            if (popups != nullptr) popups->ShowErrorPopup(LocalizationManger::Localize("error_submit_review"));
        });
    Close();
}
