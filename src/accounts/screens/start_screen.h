#pragma once

#include <memory>
#include <utility>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "src/accounts/screens/account_routes.h"
#include "src/accounts/screens/account_services.h"
#include "src/accounts/screens/i_autologin_view.h"
#include "src/accounts/screens/i_start_screen_view.h"
#include "src/accounts/screens/start_screen_presenter.h"
#include "src/ui/zeltor_screen.h"

namespace ZeltorKorvoGames::UI::Screens {

// The screen UI's entry for someone not signed in: log in, create an account or try the
// app as a guest. Each opening tries once more to resume the stored session and routes
// the resumed user through the registry's session router, whose view it is. A refused
// session leads to the login screen with a message saying so.
class StartScreen : public ZeltorScreen, public IStartScreenView, public IAutologinView {
public:
    engine::Ref<engine::ui::Button> loginButton;
    engine::Ref<engine::ui::Button> createUserButton;
    engine::Ref<engine::ui::Button> guestButton;
    AccountRoutes routes;

    explicit StartScreen(AccountServices services) : services_(std::move(services)) {}

    void Awake() override;
    void Initialize() override;
    void Open() override;
    void Close() override;

    void OnLogin();
    void OnCreateUser();
    void OnTryAsGuest();

    void ShowLoginScreen() override;
    void ShowRegistrationScreen() override;
    void ShowLoginAsGuestScreen() override;
    void ShowClassroomScreen() override;
    void ShowGameSelection() override;
    void ShowGradeSelection() override;
    void ShowResourceListScreen(GameID gameID) override;
    void ShowParentScreen() override;

    // The session router's choices: the start screen stays; the others route by role.
    void ShowStartScreen() override;
    void ShowTeacherScreen() override;
    void ShowStudentScreen() override;

    StartScreenPresenter* presenter() { return presenter_.get(); }

private:
    void MakePresenter();

    AccountServices services_;
    std::unique_ptr<StartScreenPresenter> presenter_;
};

}  // namespace ZeltorKorvoGames::UI::Screens
