#pragma once

#include "src/resources/screens/resource_screen_services.h"

namespace engine {
class Transform;
}

namespace ZeltorKorvoGames::UI::Screens {

class SearchWidget;

// Builds the resource list's search band under the screen's top bar: the category, grade
// and game filters, the keyword box with its button, and the "Assigned" and "Offline"
// shortcuts. The band is made with `services`.
class SearchWidgetBuilder {
public:
    static SearchWidget* Build(engine::Transform* screen, const ResourceScreenServices& services);
};

}  // namespace ZeltorKorvoGames::UI::Screens
