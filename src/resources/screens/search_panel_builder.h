#pragma once

#include "src/resources/screens/resource_screen_services.h"

namespace engine {
class Transform;
}

namespace ZeltorKorvoGames::UI::Screens {

class SearchPanel;

// Lays out the older search panel over the whole canvas, hidden, made with `services`.
class SearchPanelBuilder {
public:
    static SearchPanel* Build(engine::Transform* canvas, const ResourceScreenServices& services);
};

}  // namespace ZeltorKorvoGames::UI::Screens
