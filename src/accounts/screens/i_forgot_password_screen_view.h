#pragma once

#include <string>

namespace ZeltorKorvoGames::UI::Screens {

// What the forgot-password presenter asks of its screen.
class IForgotPasswordScreenView {
public:
    virtual ~IForgotPasswordScreenView() = default;
    // A message box titled "Error".
    virtual void ShowErrorMessage(const std::string& v) = 0;
    // Tells the user that a reset mail is on its way.
    virtual void ShowResetPasswordSuccessPopup() = 0;
};

}  // namespace ZeltorKorvoGames::UI::Screens
