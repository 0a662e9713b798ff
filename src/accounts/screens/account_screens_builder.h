#pragma once

#include "src/accounts/screens/account_routes.h"

namespace engine {
class Transform;
}
class ScreenManager;

namespace ZeltorKorvoGames::UI::Screens {

// Builds the screen UI's accounts screens (start, login, sign-up, forgot password, grade
// choice) on the menu's canvas, lists them in the manager under their names with the start
// screen first, and adds the shared message box when the scene has none.
class AccountScreensBuilder {
public:
    static void Build(engine::Transform* canvas, ScreenManager& manager, const AccountRoutes& routes = {});
};

}  // namespace ZeltorKorvoGames::UI::Screens
