#pragma once

#include "src/accounts/screens/account_services.h"

class ScreenManager;

namespace engine {
class Transform;
}

namespace UI::Widgets {

class UserProfileDrawer;
class UserProfileWidget;

// Builds the profile drawer over a menu's canvas and the profile widgets that open it.
class ProfileDrawerBuilder {
public:
    // The drawer, hidden, as the canvas's last child (drawn over the screens), made with
    // `services`.
    static UserProfileDrawer* BuildDrawer(engine::Transform* canvas,
                                          const ZeltorKorvoGames::UI::Screens::AccountServices& services);
    // A widget of `width` x `height` at (x, y) of `parent`: the avatar and the first name,
    // made with the services of `drawer` (none without a drawer).
    static UserProfileWidget* BuildWidget(engine::Transform* parent, float x, float y, float width,
                                          UserProfileDrawer* drawer, float height = 64.0f);
    // Gives the teacher's dashboard (over its class list) and the class screen (in its
    // top bar, beside the class's name) a widget each, so that teachers and parents reach
    // the drawer: their language, profile and logout.
    static void BuildClassroomWidgets(ScreenManager& manager, UserProfileDrawer* drawer);
};

}  // namespace UI::Widgets
