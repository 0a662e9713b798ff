/*
 * Offers login, sign-up and guest play, and forwards those choices to a presenter that answers by
 * calling the Show methods here. The screen serves the presenter as both its view and its router,
 * so a decision made there returns as a screen change. Opening the screen also starts the
 * presenter's own Initialize, unless an automatic login has already failed.
 */
#include "src/accounts/screens/start_screen.h"

#include "engine/core/game_object.h"
#include "src/accounts/screens/account_screen_name.h"
#include "src/accounts/screens/session_refusal.h"
#include "src/core/zeltor_analytics.h"
#include "src/ui/screen_manager.h"

namespace ZeltorKorvoGames::UI::Screens {

void StartScreen::Awake() { MakePresenter(); }

void StartScreen::MakePresenter() {
    // Keeps a presenter made earlier, along with its failedAutologin state, when Initialize
    // follows Awake.
    if (presenter_) return;
    presenter_ = std::make_unique<StartScreenPresenter>(this);
    presenter_->persistance = services_.persistance;
    presenter_->service = services_.authService;
    presenter_->network = services_.networkService;
    presenter_->autologin = services_.autologin;
    // Set separately from the view passed to the constructor, though both are this screen.
    presenter_->routerView = this;
    // The presenter belongs to this screen, so the screen outlives its calls.
    presenter_->onResumeRefused = [this] { SessionRefusal::Show(screenManager.Get()); };
}

void StartScreen::Initialize() {
    MakePresenter();
    ZeltorScreen::Initialize();
}

void StartScreen::Open() {
    ZeltorScreen::Open();
    gameObject()->SetActive(true);
    // Checked on each opening: after a failed automatic login, coming back to this screen must not
    // start it again.
    if (!presenter_->failedAutologin) presenter_->Initialize();
    ZeltorAnalytics::Instance().ScreenVisit("start");
}

void StartScreen::Close() { ZeltorScreen::Close(); }

void StartScreen::OnLogin() { presenter_->OnLogin(); }
void StartScreen::OnCreateUser() { presenter_->OnCreateAccount(); }
void StartScreen::OnTryAsGuest() { presenter_->OnLoginAsGuest(); }

void StartScreen::ShowLoginScreen() { AccountRoutes::ChangeTo(screenManager.Get(), AccountScreenName::Login); }
void StartScreen::ShowRegistrationScreen() {
    AccountRoutes::ChangeTo(screenManager.Get(), AccountScreenName::CreateUser);
}
void StartScreen::ShowLoginAsGuestScreen() {
    AccountRoutes::ChangeTo(screenManager.Get(), AccountScreenName::GameSelection);
}
void StartScreen::ShowClassroomScreen() { routes.ShowTeacherDashboard(screenManager.Get()); }
void StartScreen::ShowGameSelection() {
    AccountRoutes::ChangeTo(screenManager.Get(), AccountScreenName::GameSelection);
}
void StartScreen::ShowGradeSelection() {
    AccountRoutes::ChangeTo(screenManager.Get(), AccountScreenName::GradeSelect);
}
void StartScreen::ShowResourceListScreen(GameID gameID) { routes.ShowResourceList(screenManager.Get(), gameID); }
// Deliberately without effect, so the current screen stays as it is.
void StartScreen::ShowStartScreen() {}
// Teachers and students go back through the presenter, which picks the screen for the role, while
// parents have one fixed destination and go there directly.
void StartScreen::ShowTeacherScreen() { presenter_->RouteAs("Teacher"); }
void StartScreen::ShowStudentScreen() { presenter_->RouteAs("Student"); }
void StartScreen::ShowParentScreen() { AccountRoutes::ChangeTo(screenManager.Get(), AccountScreenName::ParentClass); }

}  // namespace ZeltorKorvoGames::UI::Screens
