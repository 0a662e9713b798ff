#pragma once

#include "src/accounts/screens/account_routes.h"
#include "src/accounts/screens/account_services.h"

namespace engine {
class Transform;
}
class ScreenManager;

namespace ZeltorKorvoGames::UI::Screens {

// Builds the screen UI's accounts screens (start, login, sign-up, forgot password, grade
// choice) on the menu's canvas, lists them in the manager under their names with the start
// screen first, and adds the shared message box when the scene has none. Each screen and
// the profile drawer are made with `services`.
class AccountScreensBuilder {
public:
    static void Build(engine::Transform* canvas, ScreenManager& manager, const AccountServices& services,
                      const AccountRoutes& routes = {});
};

}  // namespace ZeltorKorvoGames::UI::Screens
