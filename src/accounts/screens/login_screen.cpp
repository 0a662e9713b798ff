/*
 * Carries the typed name and password to the presenter, which decides the outcome and calls back
 * through the view methods here to change screen, show an error or switch the button. Awake and
 * Initialize both make sure that the presenter exists before OnLogin uses it. An attempt still
 * unanswered after kReplySeconds is handed to the presenter's OnNoReply by a routine that this
 * screen starts and stops.
 */
#include "src/accounts/screens/login_screen.h"

#include "engine/core/game_object.h"
#include "engine/routine/wait.h"
#include "src/accounts/screens/account_screen_name.h"
#include "src/core/localization_manger.h"
#include "src/core/zeltor_analytics.h"
#include "src/ui/screen_manager.h"
#include "src/ui/simple_popup.h"

namespace ZeltorKorvoGames::UI::Screens {

void LoginScreen::Awake() { MakePresenter(); }

void LoginScreen::MakePresenter() {
    // Awake and Initialize both come here, so the first call builds the presenter and later ones
    // keep it, along with any attempt it is waiting on.
    if (presenter_) return;
    presenter_ = std::make_unique<LoginScreenPresenter>(this);
    presenter_->authService = services_.authService;
    presenter_->localization = services_.localization;
    presenter_->network = services_.networkService;
    presenter_->persistance = services_.persistance;
}

void LoginScreen::Initialize() {
    MakePresenter();
    ZeltorScreen::Initialize();
    EnableLoginButton(true);
}

void LoginScreen::Open() {
    ZeltorScreen::Open();
    EnableLoginButton(true);
    if (auto* field = inputUsername.Get()) field->SetText("");
    if (auto* field = inputPassword.Get()) field->SetText("");
    gameObject()->SetActive(true);
    ZeltorAnalytics::Instance().ScreenVisit("login");
}

void LoginScreen::Close() {
    // Stopped on closing, so that the deadline of an abandoned attempt can't raise its error over
    // a later screen.
    StopRoutine(deadline_);
    deadline_ = engine::RoutineHandle();
    ZeltorScreen::Close();
}

void LoginScreen::OnLogin() {
    presenter_->username = inputUsername ? inputUsername->text() : std::string();
    presenter_->password = inputPassword ? inputPassword->text() : std::string();
    presenter_->Login();
    // The reply may already have come inside Login, so a deadline starts only while one is still
    // due. The previous deadline is stopped first, or it could end the new attempt early.
    if (presenter_->awaitingReply() && gameObject()->activeInHierarchy()) {
        StopRoutine(deadline_);
        deadline_ = StartRoutine(ReplyDeadline());
    }
}

engine::Routine LoginScreen::ReplyDeadline() {
    co_await engine::Wait::Seconds(kReplySeconds);
    presenter_->OnNoReply();
}

void LoginScreen::OnForgotPassword() {
    AccountRoutes::ChangeTo(screenManager.Get(), AccountScreenName::ForgotPassword);
}

void LoginScreen::OnBack() { AccountRoutes::ChangeTo(screenManager.Get(), AccountScreenName::Start); }

void LoginScreen::ShowTeachersDashboard() { routes.ShowTeacherDashboard(screenManager.Get()); }
void LoginScreen::ShowGradeSelection() {
    AccountRoutes::ChangeTo(screenManager.Get(), AccountScreenName::GradeSelect);
}
void LoginScreen::ShowParentsDashboard() {
    AccountRoutes::ChangeTo(screenManager.Get(), AccountScreenName::ParentClass);
}
void LoginScreen::ShowError(const std::string& error) {
    if (auto* popup = SimplePopup::instance.Get()) popup->PopupMessage(LocalizationManger::Localize("error"), error);
}
void LoginScreen::ShowResourceListScreen(GameID gameID) { routes.ShowResourceList(screenManager.Get(), gameID); }
void LoginScreen::ShowGameSelection() {
    AccountRoutes::ChangeTo(screenManager.Get(), AccountScreenName::GameSelection);
}
void LoginScreen::EnableLoginButton(bool value) {
    if (auto* button = loginButton.Get()) button->SetInteractable(value);
}

}  // namespace ZeltorKorvoGames::UI::Screens
