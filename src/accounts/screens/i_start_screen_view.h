#pragma once

#include "src/data/game_id.h"

namespace ZeltorKorvoGames::UI::Screens {

// What the start screen's presenter asks of its screen.
class IStartScreenView {
public:
    virtual ~IStartScreenView() = default;
    virtual void ShowLoginScreen() = 0;
    virtual void ShowRegistrationScreen() = 0;
    virtual void ShowLoginAsGuestScreen() = 0;
    // The teacher dashboard, made to reload its class list.
    virtual void ShowClassroomScreen() = 0;
    virtual void ShowGameSelection() = 0;
    virtual void ShowGradeSelection() = 0;
    virtual void ShowResourceListScreen(GameID gameID) = 0;
    virtual void ShowParentScreen() = 0;
    virtual void Close() = 0;
};

}  // namespace ZeltorKorvoGames::UI::Screens
