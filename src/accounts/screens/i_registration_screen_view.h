#pragma once

#include <string>

namespace ZeltorKorvoGames::UI::Screens {

// What the sign-up presenter asks of its screen.
class IRegistrationScreenView {
public:
    virtual ~IRegistrationScreenView() = default;
    virtual void ShowError(const std::string& error) = 0;
    virtual void ShowMessage(const std::string& v) = 0;
    // After a sign-up: the login screen.
    virtual void GoToDashboard() = 0;
};

}  // namespace ZeltorKorvoGames::UI::Screens
