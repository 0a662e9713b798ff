#pragma once

#include <memory>
#include <string>

#include "src/accounts/string_validator.h"

class IAuthenticationService;
struct ErrorInfo;

namespace ZeltorKorvoGames::UI::Screens {

class IForgotPasswordScreenView;

// Asks the service to mail a password reset for a user name and its e-mail address.
class ForgotPasswordScreenPresenter {
public:
    explicit ForgotPasswordScreenPresenter(IForgotPasswordScreenView* view);

    // Copied from the inputs before each request.
    std::string username;
    std::string email;
    std::shared_ptr<IAuthenticationService> service;
    ZeltorKorvo::StringValidator stringValidator;
    IForgotPasswordScreenView* view;

    void Open() {}
    // Checks the two texts (the first failure is shown) and sends them as typed.
    void OnResetPassword();
    void ResetPassword_OnSuccess();
    void ResetPassword_OnFail(const ErrorInfo& error);

private:
    std::shared_ptr<ForgotPasswordScreenPresenter*> self_;
};

}  // namespace ZeltorKorvoGames::UI::Screens
