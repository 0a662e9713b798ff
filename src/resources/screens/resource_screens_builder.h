#pragma once

#include "src/resources/screens/resource_screen_services.h"

namespace engine {
class Transform;
}
class ScreenManager;

namespace ZeltorKorvoGames::UI::Screens {

// Builds the screen UI's resource browsing in the menu scene: the resource list screen
// with its pooled cards and the detail overlay, registered with the manager as
// "ResourceList". Builds a loading spinner and a message box too when the scene has none.
// The list, its cards, the detail with its popups and the search band are made with
// `services`.
class ResourceScreensBuilder {
public:
    static constexpr float kCardHeight = 150.0f;
    static constexpr float kCardSpacing = 16.0f;
    static constexpr float kListTop = 256.0f;
    static constexpr float kBarHeight = 110.0f;

    static void Build(engine::Transform* canvas, ScreenManager& manager, const ResourceScreenServices& services);
};

}  // namespace ZeltorKorvoGames::UI::Screens
