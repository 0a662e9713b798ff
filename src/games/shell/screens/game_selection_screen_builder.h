#pragma once

#include <functional>

namespace engine {
class Transform;
}
class App;
class ScreenManager;
class ZeltorScreen;

namespace ZeltorKorvoGames::UI::Screens {

class GameSelectionScreen;

// Builds the screen UI's game picker with its Tickrush question on the menu's canvas and
// lists it in the manager as "GameSelection", made with the services of `registry` (none
// without one).
class GameSelectionScreenBuilder {
public:
    static GameSelectionScreen* Build(engine::Transform* canvas, ScreenManager& manager, App* registry);
};

}  // namespace ZeltorKorvoGames::UI::Screens
