// The hub's navigation between the menus' windows, and its handling of failed requests.
#include "src/core/zeltor_lib.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/net/web_request.h"
#include "src/core/app.h"
#include "src/core/assignment_request_manager.h"
#include "src/core/hub_windows.h"
#include "src/core/localization_manger.h"
#include "src/core/ui_database.h"
#include "src/core/zeltor_lib_life_cycle.h"
#include "src/data/user.h"
#include "src/web/web_api.h"
#include "src/web/web_service.h"

namespace ZeltorKorvo {

namespace {

// This helper and the two below do nothing before the hub is up, where a direct Windows() call
// would stop the process.
void ChangeTo(engine::GameObject* window) {
    if (ZeltorLib::IsUp()) ZeltorLib::Windows().ChangeTo(window);
}

void ShowLoading(const std::string& text, bool exitGame) {
    if (ZeltorLib::IsUp()) ZeltorLib::Windows().ShowLoading(text, exitGame);
}

void HideLoading() {
    if (ZeltorLib::IsUp()) ZeltorLib::Windows().HideLoading();
}

// From a game scene: leaves it behind the loading widget, then opens the menu scene's
// `window`.
void LeaveGameFor(ZeltorLibLifeCycle* lifeCycle, engine::Ref<engine::GameObject> UI::UIDatabase::*window) {
    ShowLoading(LocalizationManger::Localize("exiting_game"), true);
    if (lifeCycle == nullptr) return;
    // The action captures which member to open, not the window itself, because the database is
    // replaced on scene load. Given &UIDatabase::Login, it looks up Login in whichever database is
    // current when it runs, and opens nothing if there is none.
    lifeCycle->OnExitGame([window] {
        HideLoading();
        if (auto* db = ZeltorLib::UIDatabase()) ChangeTo((db->*window).Get());
    });
}

}  // namespace

void ZeltorLib::ShowGamelist() {
    if (uiDatabase) ChangeTo(uiDatabase->GameListWindow.Get());
}

void ZeltorLib::ShowUserSettings() {
    if (uiDatabase) ChangeTo(uiDatabase->SettingsWindow.Get());
}

void ZeltorLib::OpenLoginWindow() {
    const std::string scene = engine::SceneManager::activeSceneName();
    engine::Log::Info("Your current scene: " + scene);
    if (scene == "Start") {
        if (uiDatabase) ChangeTo(uiDatabase->Login.Get());
        return;
    }
    LeaveGameFor(zeltorLibLifeCycle.Get(), &UI::UIDatabase::Login);
}

void ZeltorLib::OpenRegistrationWindow() {
    // Decides by whether the current database holds Start, not by the scene's name as
    // OpenLoginWindow() does.
    if (uiDatabase && uiDatabase->Start) {
        ChangeTo(uiDatabase->RoleRegistrationWindow.Get());
        return;
    }
    LeaveGameFor(zeltorLibLifeCycle.Get(), &UI::UIDatabase::RoleRegistrationWindow);
}

void ZeltorLib::Logout() {
    // The service signs out first, then the kept data is cleared, so OnLogout() runs when the
    // counts and the grade filter are already empty.
    if (up_) Service().Logout();
    ForgetSession();
    if (zeltorLibLifeCycle) zeltorLibLifeCycle->OnLogout();
}

void ZeltorLib::ForgetSession() {
    // Only the user record needs the hub; the app's session and the assignment counts below are
    // cleared without it as well.
    if (up_) {
        ZeltorKorvo::User& user = User();
        user.assignmentCount = 0;
        user.gamesToApproveCount = 0;
        user.gradeButtonSelected.clear();
    }
    if (App::reference != nullptr && App::reference->persistance) App::reference->persistance->ClearUserSession();
    AssignmentRequestManager::instance().ForgetCounts();
}

void ZeltorLib::TellNoConnection() {
    // Where stored games are the way on, the message says so.
    auto* db = UIDatabase();
    const bool onGameList = db != nullptr && db->GameListWindow && db->GameListWindow->activeInHierarchy();
    const char* key = onGameList ? "no_connection_stored_games" : "no_connection";
    // Reads and clears the flag in one step, so a kept completion is told once and takes
    // precedence over the other texts. With the game list open, the first notice uses
    // "assignment_completion_kept" and the next one "no_connection_stored_games".
    if (std::exchange(completionKept_, false)) key = "assignment_completion_kept";
    engine::Log::Info("No connection to the service; the user was told and may try again");
    OfferTryAgain(key);
}

void ZeltorLib::TellUnreadableReply() {
    engine::Log::Info("A reply of the service could not be read; the user was told and may try again");
    OfferTryAgain("reply_unreadable");
}

void ZeltorLib::OfferTryAgain(const char* key) {
    if (!up_) return;
    // Remembers whether a wait was taken down, so that Try again brings the loading widget back
    // only in that case.
    const bool resume = Windows().ReleaseLoading();
    const std::string message = LocalizationManger::Localize(key);
    const auto tryAgain = [resume] {
        // The button may be pressed long after the popup was shown, so the hub is checked again
        // before its accessors are used.
        if (!up_) return;
        if (resume) Windows().ResumeLoading();
        WebAPI().RetryUnanswered();
    };
    const auto closeNotice = [] {
        if (up_) WebAPI().DropUnanswered();
    };
    if (Windows().ShowNoConnectionPopup(message, tryAgain, closeNotice)) return;
    // A scene without the popup: the plain error message, and nothing to try again.
    Windows().ShowErrorPopup(message);
    // No popup means no button to press, so the unanswered requests are dropped at once instead of
    // staying kept.
    closeNotice();
}

void ZeltorLib::DefaultError(engine::net::WebRequest* www) {
    // A request without any reply, or with one that could not be read, has been reported
    // by the web layer already.
    if (www != nullptr && Web::WebAPI::UserWasTold(*www)) {
        HideLoading();
        return;
    }
    // A missing request becomes a null text, which the overload below accepts and never shows in
    // the error popup.
    const std::string* text = www != nullptr ? &www->Error() : nullptr;
    DefaultError(text);
}

// Picks one reaction: a text containing the character 4, such as "404", opens the error popup with
// that text; otherwise a scene other than "Start" is left through the life cycle, and "Start"
// itself shows a short notification.
void ZeltorLib::DefaultError(const std::string* errorText) {
    if (errorText != nullptr && errorText->find('4') != std::string::npos) {
        engine::Log::Info("Showing error popup: " + *errorText);
        if (up_) Windows().ShowErrorPopup(LocalizationManger::Localize("error_occured") + "\n" + *errorText);
    } else if (engine::SceneManager::activeSceneName() != "Start") {
        if (zeltorLibLifeCycle) zeltorLibLifeCycle->OnExitGame({});
    } else if (up_) {
        Windows().ShowNotificationMessage(LocalizationManger::Localize("error_occured"));
    }
    // Reached from every branch, so the loading widget does not outlast the failed request.
    HideLoading();
}

}  // namespace ZeltorKorvo
