#pragma once

#include <string>

#include "src/data/game_id.h"

namespace ZeltorKorvoGames::UI::Screens {

// What the login screen's presenter asks of its screen.
class ILoginScreenView {
public:
    virtual ~ILoginScreenView() = default;
    // The dashboard, made to reload its class list.
    virtual void ShowTeachersDashboard() = 0;
    virtual void ShowGradeSelection() = 0;
    virtual void ShowParentsDashboard() = 0;
    // A message box titled with the localized "error".
    virtual void ShowError(const std::string& error) = 0;
    virtual void ShowResourceListScreen(GameID gameID) = 0;
    virtual void ShowGameSelection() = 0;
    virtual void EnableLoginButton(bool value) = 0;
};

}  // namespace ZeltorKorvoGames::UI::Screens
