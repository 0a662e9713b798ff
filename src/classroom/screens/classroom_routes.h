#pragma once

#include <functional>

#include "src/data/game_id.h"

class ZeltorScreen;

namespace ZeltorKorvoGames::UI::Screens {

// How the class-room screens prepare screens that other features build. The menu scene
// that builds both sets the hooks; without them the screens change by name only.
struct ClassroomRoutes {
    // Puts the resource list into assignment mode; fromDashboard makes its back action
    // return to the dashboard with a reload, else to the class details.
    static inline std::function<void(ZeltorScreen& list, bool fromDashboard)> prepareAssignmentList;
    // A parent's list: the game's resources assigned by the parent, in assignment mode.
    static inline std::function<void(ZeltorScreen& list, GameID game)> prepareParentList;
    // Prepares the create-resource screen for a new resource opened from the dashboard.
    static inline std::function<void(ZeltorScreen& editor)> prepareNewResource;
};

}  // namespace ZeltorKorvoGames::UI::Screens
