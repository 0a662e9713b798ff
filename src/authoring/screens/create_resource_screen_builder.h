#pragma once

namespace engine {
class Transform;
}
class ScreenManager;

namespace ZeltorKorvoGames::UI::Screens {

class CreateResourceScreen;

// Builds the create resource screen with its question panel and registers it under
// CreateResourceScreen::kName.
class CreateResourceScreenBuilder {
public:
    static CreateResourceScreen* Build(engine::Transform* canvas, ScreenManager& manager);
};

}  // namespace ZeltorKorvoGames::UI::Screens
