/*
 * Shows popups that the scene's UIDatabase refers to, with their messages and callbacks. The Show
 * methods pass a popup's object to AddPopup, which activates, orders, equips and initialises it,
 * and then they fill in the component it returns. Error messages go down a chain: error popup,
 * then message box, then notification popup, then the log. The notification popup serves both
 * errors and plain messages, and errorInFront_ tells the two apart for the ordering in AddPopup
 * and for later errors.
 */
#include "src/ui/popup_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "src/core/localization_manger.h"
#include "src/ui/popup.h"
#include "src/ui/notification_popup.h"
#include "src/ui/simple_popup.h"
#include "src/core/ui_database.h"

namespace ZeltorKorvo {

PopupManager::PopupManager() = default;

Popup* PopupManager::AddPopup(engine::GameObject* popup) {
    if (popup == nullptr) {
        engine::Log::Error("PopupManager.AddPopup: the scene has no such popup; add it to the scene's UIDatabase");
        return nullptr;
    }
    popup->SetActive(true);
    popup->transform()->SetAsLastSibling();
    // The new popup has just become the last sibling, so a showing error is moved behind it in the
    // list to stay on top. A closed error is inactive and is passed over, and an error that is
    // itself being added is already last.
    if (engine::GameObject* error = errorInFront_.Get();
        error != nullptr && error != popup && error->activeInHierarchy()) {
        error->transform()->SetAsLastSibling();
    }
    auto* component = popup->GetComponent<Popup>();
    // An object without a Popup component stays active and in front; only the services and the
    // initialisation are left out, and the caller gets null.
    if (component == nullptr) return nullptr;
    if (assetDatabase != nullptr) component->assetDatabase = assetDatabase;
    if (audioManager != nullptr) component->audioManager = audioManager;
    // The services are set before this call because Initialize already uses the audio manager to
    // add the click sounds.
    component->Initialize();
    return component;
}

void PopupManager::RemovePopup(engine::GameObject* popup) {
    if (popup != nullptr) popup->SetActive(false);
}

void PopupManager::ShowErrorPopup(const std::string& message) {
    const std::string shown = message.empty() ? LocalizationManger::Localize("error_occured") : message;
    if (uiDatabase && uiDatabase->ErrorPopup) {
        // AddPopup may give null or another kind of popup; the cast then yields null and no
        // message is set. The return below still ends the chain, so one error is not shown in two
        // places.
        if (auto* p = dynamic_cast<Panels::NotificationPopup*>(AddPopup(uiDatabase->ErrorPopup.Get()))) p->SetMessage(shown);
        return;
    }
    // The screen UI has no error window: its message box says it instead.
    if (auto* box = SimplePopup::instance.Get()) {
        // A message already on screen says more than this one: it stays.
        if (!box->Popup || !box->Popup->activeInHierarchy()) box->PopupMessage("", shown);
        return;
    }
    // A game scene has neither: its notification popup says it. An error it says already
    // came first and stays, as in the message box (a failure's later errors follow from it).
    if (engine::GameObject* shownError = errorInFront_.Get(); shownError != nullptr && shownError->activeInHierarchy()) {
        return;
    }
    if (uiDatabase && uiDatabase->NotificationPopup) {
        if (auto* p = dynamic_cast<Panels::NotificationPopup*>(AddPopup(uiDatabase->NotificationPopup.Get()))) {
            p->SetMessage(shown);
            // Remembered only after AddPopup, and from here on popups added later are kept behind
            // this one until it is closed.
            errorInFront_ = p->gameObject();
            return;
        }
    }
    engine::Log::Error("PopupManager.ShowErrorPopup: no error popup in this scene for: " + shown);
}

void PopupManager::ShowNotificationMessage(const std::string& notification,
                                           const std::function<void()>& actionWhenDone) {
    // The notification popup now says something else than an error.
    errorInFront_ = engine::Ref<engine::GameObject>();
    if (!uiDatabase || !uiDatabase->NotificationPopup) {
        // The screen UI has no notification window either: its message box tells it.
        if (auto* box = SimplePopup::instance.Get()) {
            box->PopupMessage("", notification);
            if (actionWhenDone) actionWhenDone();
            return;
        }
    }
    auto* p = dynamic_cast<Panels::NotificationPopup*>(AddPopup(uiDatabase ? uiDatabase->NotificationPopup.Get() : nullptr));
    if (p != nullptr) p->SetMessage(notification);
    // The callback runs even if no popup could be shown, so the caller's flow continues in a scene
    // without one.
    if (actionWhenDone) actionWhenDone();
}

void PopupManager::ShowConfirmationPopup(const std::string& message, std::function<void()> confirmationCallback) {
    auto* p = dynamic_cast<Panels::ConfirmationPopup*>(AddPopup(uiDatabase ? uiDatabase->ConfirmationPopup.Get() : nullptr));
    if (p == nullptr) return;
    p->SetMessage(message);
    p->ConfirmationCallback = std::move(confirmationCallback);
    // AddPopup initialised the popup before the callback was stored, so it is initialised a second
    // time with the callback in place.
    p->Initialize();
}

bool PopupManager::ShowNoConnectionPopup(const std::string& message, std::function<void()> tryAgain,
                                         std::function<void()> close) {
    if (!uiDatabase || !uiDatabase->NoConnectionPopup) return false;
    auto* p = dynamic_cast<Panels::ConfirmationPopup*>(AddPopup(uiDatabase->NoConnectionPopup.Get()));
    if (p == nullptr) return false;
    // Both callbacks are stored before the second Initialize; the earlier one, inside AddPopup,
    // ran with whatever the popup held from its last showing.
    p->ConfirmationCallback = std::move(tryAgain);
    p->CancelCallback = std::move(close);
    p->Initialize();
    p->SetMessage(message);
    return true;
}

void PopupManager::ShowLaunchGamePopup(std::function<void()> confirmationCallback) {
    auto* p = dynamic_cast<Panels::ConfirmationPopup*>(AddPopup(uiDatabase ? uiDatabase->LaunchGamePopup.Get() : nullptr));
    if (p == nullptr) return;
    p->ConfirmationCallback = std::move(confirmationCallback);
    p->Initialize();
}

void PopupManager::ShowCreationWindows() { AddPopup(uiDatabase ? uiDatabase->CreationWindows.Get() : nullptr); }

void PopupManager::ShowTeacherSparkList() { AddPopup(uiDatabase ? uiDatabase->teacherSparkList.Get() : nullptr); }

}  // namespace ZeltorKorvo
