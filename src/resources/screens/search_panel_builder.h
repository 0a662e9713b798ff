#pragma once

namespace engine {
class Transform;
}

namespace ZeltorKorvoGames::UI::Screens {

class SearchPanel;

// Lays out the older search panel over the whole canvas, hidden.
class SearchPanelBuilder {
public:
    static SearchPanel* Build(engine::Transform* canvas);
};

}  // namespace ZeltorKorvoGames::UI::Screens
