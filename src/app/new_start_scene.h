#pragma once

#include "engine/core/scene.h"

namespace engine {
class Transform;
}
class ScreenManager;

namespace ZeltorKorvo::UI {

// "NewStart", the screen UI's menu scene; its screens come with the screen framework.
class NewStartScene {
public:
    static constexpr const char* kName = "NewStart";
    static void Build(engine::Scene& scene);

private:
    // Builds the resource editor and links it with the resource list it returns to and
    // the submit popup it offers.
    static void LinkResourceEditor(engine::Transform* root, ScreenManager& manager);
    // Gives the sign-up and profile screens' picture choosers the menu's picture bank.
    static void LinkPictureBank(ScreenManager& manager);
};

}  // namespace ZeltorKorvo::UI
