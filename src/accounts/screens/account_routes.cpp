/*
 * Opens account screens by name and refuses politely when a menu lacks one. The two Show methods
 * run their optional hook on the target first, then change to it.
 */
#include "src/accounts/screens/account_routes.h"

#include "engine/core/log.h"
#include "src/accounts/screens/account_screen_name.h"
#include "src/ui/screen_manager.h"

namespace ZeltorKorvoGames::UI::Screens {

bool AccountRoutes::ChangeTo(ScreenManager* manager, const std::string& name) {
    // Tested up front so that a missing manager or screen gives false instead of reaching the
    // manager's own ChangeTo.
    if (manager == nullptr || manager->GetScreenByName(name) == nullptr) {
        engine::Log::Warning("No screen " + name + " in this menu");
        return false;
    }
    manager->ChangeTo(name);
    return true;
}

void AccountRoutes::ShowResourceList(ScreenManager* manager, GameID game) const {
    ZeltorScreen* list = manager != nullptr ? manager->GetScreenByName(AccountScreenName::ResourceList) : nullptr;
    // The hook is skipped without a screen; ChangeTo below then logs the warning.
    if (list != nullptr && prepareResourceList) prepareResourceList(*list, game);
    ChangeTo(manager, AccountScreenName::ResourceList);
}

void AccountRoutes::ShowTeacherDashboard(ScreenManager* manager) const {
    ZeltorScreen* dashboard =
        manager != nullptr ? manager->GetScreenByName(AccountScreenName::TeacherDashboard) : nullptr;
    if (dashboard != nullptr && reloadTeacherDashboard) reloadTeacherDashboard(*dashboard);
    ChangeTo(manager, AccountScreenName::TeacherDashboard);
}

}  // namespace ZeltorKorvoGames::UI::Screens
