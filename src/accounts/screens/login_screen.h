/*
 * Declares the login screen as both a screen of the manager and the view its presenter talks to.
 * The button handlers pass work to the presenter or change screen directly, and the overrides of
 * ILoginScreenView carry out what the presenter decides. The screen owns the presenter, while the
 * presenter holds only a plain pointer back.
 */
#pragma once

#include <memory>
#include <utility>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "src/accounts/screens/account_routes.h"
#include "src/accounts/screens/account_services.h"
#include "src/accounts/screens/i_login_screen_view.h"
#include "src/accounts/screens/login_screen_presenter.h"
#include "src/ui/zeltor_screen.h"

namespace ZeltorKorvoGames::UI::Screens {

// The screen UI's login: user name and password, then the screen of the user's role.
class LoginScreen : public ZeltorScreen, public ILoginScreenView {
public:
    // Game seconds an attempt may wait for its reply before it counts as failed.
    static constexpr float kReplySeconds = 20.0f;

    engine::Ref<engine::ui::InputField> inputUsername;
    engine::Ref<engine::ui::InputField> inputPassword;
    engine::Ref<engine::ui::Button> loginButton;
    AccountRoutes routes;

    explicit LoginScreen(AccountServices services) : services_(std::move(services)) {}

    void Awake() override;
    void Initialize() override;
    void Open() override;
    void Close() override;

    void OnLogin();
    void OnForgotPassword();
    void OnBack();

    void ShowTeachersDashboard() override;
    void ShowGradeSelection() override;
    void ShowParentsDashboard() override;
    void ShowError(const std::string& error) override;
    void ShowResourceListScreen(GameID gameID) override;
    void ShowGameSelection() override;
    void EnableLoginButton(bool value) override;

    LoginScreenPresenter* presenter() { return presenter_.get(); }

private:
    // Does nothing once a presenter exists.
    void MakePresenter();
    engine::Routine ReplyDeadline();

    AccountServices services_;
    // Null until Awake or Initialize has run; OnLogin uses it without a check.
    std::unique_ptr<LoginScreenPresenter> presenter_;
    // The running reply deadline, kept so that a new attempt or Close can stop it.
    engine::RoutineHandle deadline_;
};

}  // namespace ZeltorKorvoGames::UI::Screens
