#pragma once

namespace engine {
class Transform;
}
class App;
class ScreenManager;

namespace ZeltorKorvoGames::UI::Screens {

class CreateResourceScreen;

// Builds the create resource screen with its question panel and registers it under
// CreateResourceScreen::kName; both are made with the services of `registry` (none
// without one).
class CreateResourceScreenBuilder {
public:
    static CreateResourceScreen* Build(engine::Transform* canvas, ScreenManager& manager, App* registry);
};

}  // namespace ZeltorKorvoGames::UI::Screens
