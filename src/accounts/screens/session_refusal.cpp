/*
 * Sends the user back to the login screen and explains why in a popup.
 */
#include "src/accounts/screens/session_refusal.h"

#include "src/accounts/screens/account_routes.h"
#include "src/accounts/screens/account_screen_name.h"
#include "src/core/localization_manger.h"
#include "src/ui/screen_manager.h"
#include "src/ui/simple_popup.h"

namespace ZeltorKorvoGames::UI::Screens {

void SessionRefusal::Show(ScreenManager* manager) {
    if (manager == nullptr) return;
    AccountRoutes::ChangeTo(manager, AccountScreenName::Login);
    // The screen changes even when no popup exists; only the message is then missing.
    if (auto* popup = SimplePopup::instance.Get()) {
        popup->PopupMessage("", LocalizationManger::Localize(kMessageKey));
    }
}

}  // namespace ZeltorKorvoGames::UI::Screens
