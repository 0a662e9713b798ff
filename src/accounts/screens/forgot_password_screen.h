#pragma once

#include <memory>
#include <utility>

#include "engine/core/ref.h"
#include "engine/ui/input_field.h"
#include "src/accounts/screens/forgot_password_screen_presenter.h"
#include "src/accounts/screens/i_forgot_password_screen_view.h"
#include "src/accounts/screens/account_services.h"
#include "src/ui/zeltor_screen.h"

namespace ZeltorKorvoGames::UI::Screens {

// Asks for a password reset mail for a user name and its e-mail address.
class ForgotPasswordScreen : public ZeltorScreen, public IForgotPasswordScreenView {
public:
    engine::Ref<engine::ui::InputField> username;
    engine::Ref<engine::ui::InputField> email;

    // Empties both fields once; later visits keep what was typed.
    explicit ForgotPasswordScreen(AccountServices services) : services_(std::move(services)) {}

    void Initialize() override;
    void Open() override;

    void OnSend();
    void OnBack();

    void ShowErrorMessage(const std::string& v) override;
    void ShowResetPasswordSuccessPopup() override;

    ForgotPasswordScreenPresenter* presenter() { return presenter_.get(); }

private:
    AccountServices services_;
    std::unique_ptr<ForgotPasswordScreenPresenter> presenter_;
};

}  // namespace ZeltorKorvoGames::UI::Screens
