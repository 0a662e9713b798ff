/*
 * Routes button clicks into a signal and optional callbacks, and closes the popup by deactivating
 * its object.
 */
#include "src/ui/notification_popup.h"

#include "engine/core/game_object.h"

namespace ZeltorKorvo::Panels {

void NotificationPopup::AddEventListeners() {
    Popup::AddEventListeners();
    if (confirmationButton) confirmationButton->onClick.AddListener(this, &NotificationPopup::OnClick);
}

void NotificationPopup::OnClick() { ConfirmationButtonClick.Invoke(); }

void NotificationPopup::SetMessage(const std::string& message) {
    if (notificationMessage) notificationMessage->SetText(message);
}

void NotificationPopup::Confirm() { gameObject()->SetActive(false); }

void ConfirmationPopup::OnConfirm() {
    // Runs while the popup is still active; the callback is kept, so a later confirm calls it
    // again.
    if (ConfirmationCallback) ConfirmationCallback();
    Confirm();
}

void ConfirmationPopup::OnCancel() {
    // Taken out before the call, so it runs at most once and may itself set a new CancelCallback.
    std::function<void()> cancelled = std::move(CancelCallback);
    CancelCallback = nullptr;
    gameObject()->SetActive(false);
    if (cancelled) cancelled();
}

}  // namespace ZeltorKorvo::Panels
