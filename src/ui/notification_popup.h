#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/ui/popup.h"

namespace ZeltorKorvo::Panels {

// A message with one button; the button's receivers are bound by the scene builder.
class NotificationPopup : public Popup {
public:
    engine::Ref<engine::ui::Text> notificationMessage;
    engine::Ref<engine::ui::Button> confirmationButton;
    engine::Signal<> ConfirmationButtonClick;

    void AddEventListeners() override;
    virtual void Confirm();
    void OnClick();
    void SetMessage(const std::string& message);
};

// A message with confirm and cancel buttons (bound by the scene builder to OnConfirm
// and OnCancel).
class ConfirmationPopup : public NotificationPopup {
public:
    engine::Ref<engine::ui::Button> calcelButton;
    std::function<void()> ConfirmationCallback;
    // Runs when the popup is closed with cancel; may be empty.
    std::function<void()> CancelCallback;

    void OnConfirm();
    void OnCancel();
};

}  // namespace ZeltorKorvo::Panels
