/*
 * Answers the start screen's taps and resumes a stored session, telling the view which screen
 * comes next. Initialize asks the service for the resume; success runs OnAutoLogin, which hands
 * the user to the session router or, lacking a part of that path, to RouteAs and Show. Guest
 * sign-in ends in ShowGuestGames whether the service accepts or refuses. The view, service,
 * network and persistence are plain fields, set from outside before these calls, and most paths
 * check them for null.
 */
#include "src/accounts/screens/start_screen_presenter.h"

#include <memory>

#include "engine/core/log.h"
#include "src/accounts/screens/autologin.h"
#include "src/accounts/screens/i_start_screen_view.h"
#include "src/core/assignment_request_manager.h"
#include "src/data/i_authentication_service.h"
#include "src/data/i_network_service.h"
#include "src/data/i_persistance.h"

namespace ZeltorKorvoGames::UI::Screens {

// The shared pointer owns a small cell holding `this`, not the presenter itself. Callbacks keep a
// weak pointer to that cell, so locking fails once the presenter and its cell are gone.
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
            engine::Log::Warning("Failed to autologin");
            auto self = weak.lock();
            if (!self) return;
            (*self)->failedAutologin = true;
            // The flag is already set here, so a handler that calls Initialize again does not
            // start a second resume.
            if ((*self)->onResumeRefused) (*self)->onResumeRefused();
        });
}

void StartScreenPresenter::OnLogin() {
    if (view != nullptr) view->ShowLoginScreen();
}

void StartScreenPresenter::OnCreateAccount() {
    if (view != nullptr) view->ShowRegistrationScreen();
}

void StartScreenPresenter::OnLoginAsGuest() {
    // A missing network service counts as online, so the sign-in is then still tried; a missing
    // service goes straight to the picker.
    if (!service || (network && !network->IsOnline())) {
        ShowGuestGames();
        return;
    }
    // A second tap while the first sign-in runs changes nothing.
    if (guestSigningIn_) return;
    // Set before the call, so that a reply arriving within GuestLogin itself still leaves the flag
    // cleared.
    guestSigningIn_ = true;
    std::weak_ptr<StartScreenPresenter*> weak = self_;
    auto arrive = [weak](bool signedIn) {
        auto self = weak.lock();
        if (!self) return;
        (*self)->guestSigningIn_ = false;
        // The guest account keeps its chosen game and grade as any user does.
        if (signedIn && (*self)->persistance) (*self)->persistance->LoadUserJson();
        (*self)->ShowGuestGames();
    };
    service->GuestLogin([arrive] { arrive(true); }, [arrive](const ErrorInfo&) { arrive(false); });
}

void StartScreenPresenter::ShowGuestGames() {
    if (view != nullptr) view->ShowLoginAsGuestScreen();
    if (persistance) persistance->SaveLoggedAsGuest();
}

void StartScreenPresenter::OnAutoLogin() {
    AssignmentRequestManager::instance().ForceReloadALl();
    if (persistance) persistance->LoadUserJson();
    const std::string type = service ? service->GetUserType() : std::string();
    // The router path needs all three parts: the router, its view and a store for the session. If
    // one is null, the presenter picks the screen from the user type.
    if (!autologin || routerView == nullptr || !persistance) {
        RouteAs(type);
        return;
    }
    SessionData session;
    session.userType = SessionRole(type);
    persistance->SaveSessionData(session);
    // The router keeps plain pointers: they are set for this one call only.
    autologin->view = routerView;
    autologin->persistance = persistance.get();
    // The session is saved before Start, because the router goes by the stored role. Both pointers
    // are cleared right after, so Start must be finished with them when it returns.
    autologin->Start();
    autologin->view = nullptr;
    autologin->persistance = nullptr;
}

// Without persistence the routing sees kNoGrade and noGame, as for a user who has chosen nothing
// yet.
void StartScreenPresenter::RouteAs(const std::string& userType) {
    int grade = StartRouting::kNoGrade;
    GameID saved = GameID::noGame;
    if (persistance) {
        grade = persistance->GetSelectedGrade();
        saved = persistance->GetSavedGame();
    }
    const bool online = !network || network->IsOnline();
    if (view != nullptr) Show(*view, StartRouting::ForUser(userType, online, grade, saved));
}

// The match is exact and case-sensitive: "Teacher" gives "teacher", while "", "Student" or an
// unknown type gives "student".
std::string StartScreenPresenter::SessionRole(const std::string& userType) {
    if (userType == "Teacher") return "teacher";
    if (userType == "Parent") return "parent";
    return "student";
}

void StartScreenPresenter::Show(IStartScreenView& v, const StartRouting::Route& route) {
    using D = StartRouting::Destination;
    switch (route.destination) {
        case D::TeacherDashboard: v.ShowClassroomScreen(); break;
        case D::ResourceList: v.ShowResourceListScreen(route.game); break;
        case D::GameSelection: v.ShowGameSelection(); break;
        case D::GradeSelection: v.ShowGradeSelection(); break;
        case D::ParentClass: v.ShowParentScreen(); break;
        case D::None: break;
    }
}

}  // namespace ZeltorKorvoGames::UI::Screens
