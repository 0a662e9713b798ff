#include "src/ui/session_end.h"

#include "src/core/app.h"
#include "src/core/zeltor_lib.h"
#include "src/data/i_authentication_service.h"
#include "src/data/i_persistance.h"
#include "src/ui/app_screens.h"
#include "src/ui/screen_history_manager.h"
#include "src/ui/screen_manager.h"

void SessionEnd::SignOut(IAuthenticationService* auth) {
    if (auth == nullptr && App::reference != nullptr) auth = App::reference->authService.get();
    if (auth != nullptr) auth->Logout();
    if (App* app = App::reference; app != nullptr) {
        if (app->Part<AppScreens>().screenHistoryManager) app->Part<AppScreens>().screenHistoryManager->ClearCache();
        if (app->persistance) {
            app->persistance->ClearUserSession();
            app->persistance->SetCurrentSpriteAvatar(nullptr);
        }
    }
    // The hub's counts and the grade chosen in the window UI belong to the user as well.
    ZeltorKorvo::ZeltorLib::ForgetSession();
    if (App* app = App::reference; app != nullptr && app->Part<AppScreens>().screenManager) app->Part<AppScreens>().screenManager->ResetAllScreens();
}
