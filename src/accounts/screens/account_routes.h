#pragma once

#include <functional>
#include <string>

#include "src/data/game_id.h"

class ScreenManager;
class ZeltorScreen;

namespace ZeltorKorvoGames::UI::Screens {

// How the accounts screens open the screens of a signed-in user, which other features
// build. They are found by their registered names; the scene that builds them sets the
// hooks that prepare them before they open.
class AccountRoutes {
public:
    // Puts the resource list into list mode (not entered from a dashboard) for the game.
    std::function<void(ZeltorScreen& list, GameID game)> prepareResourceList;
    // Makes the dashboard reload its class list the next time it opens.
    std::function<void(ZeltorScreen& dashboard)> reloadTeacherDashboard;

    // Changes to the screen registered under `name`. A scene without it logs a warning
    // and stays where it is.
    static bool ChangeTo(ScreenManager* manager, const std::string& name);
    void ShowResourceList(ScreenManager* manager, GameID game) const;
    void ShowTeacherDashboard(ScreenManager* manager) const;
};

}  // namespace ZeltorKorvoGames::UI::Screens
