/*
 * Signs out in order: the authentication service first, then the registry's screen history and
 * user session, then the hub's session, and the screens last. Each part the registry lacks is
 * skipped, while ForgetSession runs even with a null registry.
 */
#include "src/ui/session_end.h"

#include "src/core/app.h"
#include "src/core/zeltor_lib.h"
#include "src/data/i_authentication_service.h"
#include "src/data/i_persistance.h"
#include "src/ui/app_screens.h"
#include "src/ui/screen_history_manager.h"
#include "src/ui/screen_manager.h"

void SessionEnd::SignOut(App* registry, IAuthenticationService* auth) {
    // A given auth wins; with both arguments null no Logout is called.
    if (auth == nullptr && registry != nullptr) auth = registry->authService.get();
    if (auth != nullptr) auth->Logout();
    if (App* app = registry; app != nullptr) {
        if (app->Part<AppScreens>().screenHistoryManager) app->Part<AppScreens>().screenHistoryManager->ClearCache();
        if (app->persistance) {
            app->persistance->ClearUserSession();
            app->persistance->SetCurrentSpriteAvatar(nullptr);
        }
    }
    // The hub's counts and the grade chosen in the window UI belong to the user as well.
    ZeltorKorvo::ZeltorLib::ForgetSession();
    if (registry != nullptr && registry->Part<AppScreens>().screenManager) {
        registry->Part<AppScreens>().screenManager->ResetAllScreens();
    }
}
