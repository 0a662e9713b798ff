/*
 * Checks a user name and e-mail address, asks the authentication service for a reset and turns its
 * answer into a popup on the view. The answer may come after the presenter is gone, so the
 * callbacks go through a weak handle.
 */
#include "src/accounts/screens/forgot_password_screen_presenter.h"

#include "engine/core/log.h"
#include "src/accounts/screens/i_forgot_password_screen_view.h"
#include "src/core/localization_manger.h"
#include "src/core/localize_or.h"
#include "src/data/error_info.h"
#include "src/data/i_authentication_service.h"

namespace ZeltorKorvoGames::UI::Screens {

ForgotPasswordScreenPresenter::ForgotPasswordScreenPresenter(IForgotPasswordScreenView* v)
    : view(v), self_(std::make_shared<ForgotPasswordScreenPresenter*>(this)) {}

// Tests for emptiness come before those for form, so the user learns which text is missing. With
// an empty name and a malformed address, only "Empty Username" is shown and no request is made.
void ForgotPasswordScreenPresenter::OnResetPassword() {
    if (view == nullptr) return;
    if (username.empty()) return view->ShowErrorMessage(LocalizeOr("forgot_empty_username", "Empty Username"));
    if (email.empty()) return view->ShowErrorMessage(LocalizeOr("forgot_empty_email", "Empty Email"));
    if (!stringValidator.ValidateUsername(username)) {
        return view->ShowErrorMessage(LocalizeOr("forgot_invalid_username", "Invalid Username"));
    }
    if (!stringValidator.ValidateEmail(email)) {
        return view->ShowErrorMessage(LocalizeOr("forgot_invalid_email", "Invalid Email"));
    }
    // With no service set, the request ends here without a message.
    if (!service) return;
    std::weak_ptr<ForgotPasswordScreenPresenter*> weak = self_;
    service->ResetPassword(
        username, email,
        [weak] {
            if (auto self = weak.lock()) (*self)->ResetPassword_OnSuccess();
        },
        [weak](const ErrorInfo& error) {
            if (auto self = weak.lock()) (*self)->ResetPassword_OnFail(error);
        });
}

void ForgotPasswordScreenPresenter::ResetPassword_OnSuccess() {
    if (view != nullptr) view->ShowResetPasswordSuccessPopup();
}

// The service's own message goes to the log only; the user sees one of two fixed texts.
void ForgotPasswordScreenPresenter::ResetPassword_OnFail(const ErrorInfo& error) {
    engine::Log::Warning(error.message);
    if (view == nullptr) return;
    // An unknown account is recognized by its wording, in either of two fields. The match is
    // exact, including case, so any other wording falls through to the general error.
    const bool unknown = error.error.find("Username with Email does not exist") != std::string::npos ||
                         error.message.find("The username and contact information combination do not exist") !=
                             std::string::npos;
    view->ShowErrorMessage(unknown ? LocalizeOr("forgot_no_such_user", "Username or email does not exist. (Mind the caps)")
                                   : LocalizeOr("forgot_error", "An error occurred"));
}

}  // namespace ZeltorKorvoGames::UI::Screens
