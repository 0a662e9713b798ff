#pragma once

namespace engine {
class Transform;
}
namespace ZeltorKorvo::UI {
struct UIDatabase;
}

namespace ZeltorKorvo::Panels {

class GraphicsBankTile;

// Builds the graphics bank window into the menu canvas and enters it in the window
// database.
class GraphicsBankWindowBuilder {
public:
    static void Build(engine::Transform* canvas, UI::UIDatabase& db);
    static GraphicsBankTile* MakeTile(engine::Transform* parent);
};

}  // namespace ZeltorKorvo::Panels
