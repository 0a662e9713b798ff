/*
 * Checks the typed credentials, sends them to the authentication service and turns the reply into
 * a screen change or an error on the view. Login marks the attempt as waiting, and OnComplete,
 * OnFail or OnNoReply clears that mark. After a success the user's data is loaded before the role
 * picks the next screen, since a student's route depends on the stored grade and game.
 */
#include "src/accounts/screens/login_screen_presenter.h"

#include "engine/core/log.h"
#include "src/accounts/screens/i_login_screen_view.h"
#include "src/accounts/screens/start_routing.h"
#include "src/core/assignment_request_manager.h"
#include "src/core/i_localization.h"
#include "src/core/zeltor_analytics.h"
#include "src/data/error_info.h"
#include "src/data/i_authentication_service.h"
#include "src/data/i_network_service.h"
#include "src/data/i_persistance.h"

namespace ZeltorKorvoGames::UI::Screens {

// self_ is the lifetime marker for the service callbacks: they hold it weakly, so once the
// presenter is destroyed their lock fails and a late reply touches nothing.
LoginScreenPresenter::LoginScreenPresenter(ILoginScreenView* v)
    : view(v), self_(std::make_shared<LoginScreenPresenter*>(this)) {}

std::string LoginScreenPresenter::Text(const std::string& key) const {
    return localization ? localization->GetText(key) : key;
}

void LoginScreenPresenter::Login() {
    if (view == nullptr) return;
    if (username.empty()) {
        view->ShowError(Text("missing_username"));
        return;
    }
    if (password.empty()) {
        view->ShowError(Text("missing_password"));
        return;
    }
    if (network && !network->IsOnline()) {
        view->EnableLoginButton(true);
        view->ShowError(Text("no_connection"));
        return;
    }
    if (!authService) return;
    view->EnableLoginButton(false);
    // Set before the request goes out, because a reply delivered inside the call clears it;
    // setting it afterwards would leave the attempt waiting for good.
    awaitingReply_ = true;
    std::weak_ptr<LoginScreenPresenter*> weak = self_;
    authService->Login(
        username, password,
        [weak] {
            if (auto self = weak.lock()) (*self)->OnComplete();
        },
        [weak](const ErrorInfo& error) {
            if (auto self = weak.lock()) (*self)->OnFail(error);
        });
}

void LoginScreenPresenter::OnComplete() {
    awaitingReply_ = false;
    if (persistance) {
        persistance->SetCurrentSpriteAvatar(nullptr);
        persistance->LoadUserJson();
    }
    AssignmentRequestManager::instance().ForceReloadALl();
    const std::string type = authService ? authService->GetUserType() : std::string();
    engine::Log::Info("User Type: " + type);
    if (view != nullptr) {
        if (type == "Teacher") {
            view->ShowTeachersDashboard();
        } else if (type == "Parent") {
            view->ShowParentsDashboard();
        } else if (type == "Student") {
            SelectStudentNextScreen();
        } else {
            view->ShowError(Text("unknown_error"));
        }
    }
    ZeltorAnalytics::Instance().Login(type);
}

void LoginScreenPresenter::SelectStudentNextScreen() {
    if (view == nullptr) return;
    // Without persistence the grade is kNoGrade (-10), which leads to the grade choice. A stored
    // grade of 3 with no saved game leads to the game picker instead.
    const int grade = persistance ? persistance->GetSelectedGrade() : StartRouting::kNoGrade;
    const GameID saved = persistance ? persistance->GetSavedGame() : GameID::noGame;
    const StartRouting::Route route = StartRouting::ForStudent(grade, saved);
    switch (route.destination) {
        case StartRouting::Destination::ResourceList: view->ShowResourceListScreen(route.game); break;
        case StartRouting::Destination::GameSelection: view->ShowGameSelection(); break;
        default: view->ShowGradeSelection(); break;
    }
}

void LoginScreenPresenter::OnFail(const ErrorInfo& error) {
    awaitingReply_ = false;
    if (view == nullptr) return;
    view->EnableLoginButton(true);
    // An error marked as told only gets the button back, with no second message.
    if (error.told) return;
    view->ShowError(Text(error.message == "Invalid credentials given." ? "invalid_credentials" : "unknown_error"));
}

void LoginScreenPresenter::OnNoReply() {
    // A reply that came first has cleared the flag, so a deadline running out later reports
    // nothing.
    if (!awaitingReply_) return;
    awaitingReply_ = false;
    if (view == nullptr) return;
    view->EnableLoginButton(true);
    view->ShowError(Text("no_connection"));
}

}  // namespace ZeltorKorvoGames::UI::Screens
