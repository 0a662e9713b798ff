#pragma once

namespace engine {
class Transform;
}
class ScreenManager;

namespace ZeltorKorvo::UI {

// The screen UI's popup hub: made last in the menu scene, over every screen, holding the
// overlays the other builders made and the picture viewer it makes itself. It wakes after
// the scene is built and then registers and hides them.
class PopupHubBuilder {
public:
    static void Build(engine::Transform* canvas, ScreenManager& manager);
};

}  // namespace ZeltorKorvo::UI
