/*
 * Sends a returning user from the start screen to the right first screen. Initialize() asks the
 * service for an autologin; on success OnAutoLogin() gathers user type, connection, grade and
 * saved game, lets StartRouting pick a route, and Show() turns that into one call on the view. The
 * login, registration and guest choices go straight to the view.
 */
#include "src/accounts/start_screen_presenter.h"

#include <memory>

#include "engine/core/log.h"
#include "src/accounts/i_start_screen_view.h"
#include "src/core/assignment_request_manager.h"
#include "src/data/i_authentication_service.h"
#include "src/data/i_network_service.h"
#include "src/data/i_persistance.h"

namespace ZeltorKorvoGames::UI::Screens {

// self_ is a lifetime token: the autologin callbacks hold it weakly, so a reply that comes after
// the presenter is gone finds nothing to lock and leaves it alone.
StartScreenPresenter::StartScreenPresenter(IStartScreenView* v)
    : view(v), self_(std::make_shared<StartScreenPresenter*>(this)) {}

void StartScreenPresenter::Initialize() {
    if (failedAutologin || !service) return;
    std::weak_ptr<StartScreenPresenter*> weak = self_;
    service->Autologin(
        [weak] {
            if (auto self = weak.lock()) (*self)->OnAutoLogin();
        },
        [weak] {
            // Once set, a later Initialize() returns before asking the service again.
            if (auto self = weak.lock()) (*self)->failedAutologin = true;
            engine::Log::Warning("Failed to autologin");
        });
}

void StartScreenPresenter::OnLogin() {
    if (view != nullptr) view->ShowLoginScreen();
}

void StartScreenPresenter::OnCreateAccount() {
    if (view != nullptr) view->ShowRegistrationScreen();
}

void StartScreenPresenter::OnLoginAsGuest() {
    if (view != nullptr) view->ShowLoginAsGuestScreen();
    if (persistance) persistance->SaveLoggedAsGuest();
}

void StartScreenPresenter::OnAutoLogin() {
    AssignmentRequestManager::instance().ForceReloadALl();
    int grade = StartRouting::kNoGrade;
    GameID saved = GameID::noGame;
    if (persistance) {
        persistance->LoadUserJson();
        grade = persistance->GetSelectedGrade();
        saved = persistance->GetSavedGame();
    }
    const std::string type = service ? service->GetUserType() : std::string();
    // Without a network service the user counts as online; without a session service the user type
    // is empty.
    const bool online = !network || network->IsOnline();
    if (view != nullptr) Show(*view, StartRouting::ForUser(type, online, grade, saved));
}

void StartScreenPresenter::Show(IStartScreenView& v, const StartRouting::Route& route) {
    using D = StartRouting::Destination;
    switch (route.destination) {
        case D::TeacherDashboard: v.ShowClassroomScreen(); break;
        case D::ResourceList: v.ShowResourceListScreen(route.game); break;
        case D::GameSelection: v.ShowGameSelection(); break;
        case D::GradeSelection: v.ShowGradeSelection(); break;
        case D::ParentClass: v.ShowParentScreen(); break;
        // No destination leaves the view as it is.
        case D::None: break;
    }
}

}  // namespace ZeltorKorvoGames::UI::Screens
