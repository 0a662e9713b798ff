#pragma once

#include "src/data/game_id.h"

namespace ZeltorKorvoGames::UI::Screens {

// What the game picker's presenter asks of its screen.
class ISelectGameScreenView {
public:
    virtual ~ISelectGameScreenView() = default;
    virtual void GotoResourceList(GameID selectedGame) = 0;
    virtual void ShowAssigmentBadges() = 0;
    virtual void ShowBackButton(bool value) = 0;
    virtual void GotoTickrush() = 0;
};

}  // namespace ZeltorKorvoGames::UI::Screens
