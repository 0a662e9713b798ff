#pragma once

namespace engine {
class Transform;
}
namespace ZeltorKorvo::UI {
struct UIDatabase;
}

namespace ZeltorKorvo::Panels {

// Builds the create game window into the menu canvas and enters it in the window
// database, which is what makes the create buttons and the side menu's entry show.
class CreateGameWindowBuilder {
public:
    static void Build(engine::Transform* canvas, UI::UIDatabase& db);
};

}  // namespace ZeltorKorvo::Panels
