#pragma once

namespace engine {
class Transform;
}
namespace ZeltorKorvo::UI {
struct UIDatabase;
}
namespace ZeltorKorvo {
class GraphicsBankImage;
class GraphicsImageContainer;
}

namespace ZeltorKorvo::Panels {

// Builds the graphics bank window into the menu canvas and enters it in the window
// database.
class GraphicsBankWindowBuilder {
public:
    static void Build(engine::Transform* canvas, UI::UIDatabase& db);
    // An empty tile, the place a picture view is lent to.
    static GraphicsImageContainer* MakeContainer(engine::Transform* parent);
    // A picture view of a tile's size: place-holder, spinner, cover and mark.
    static GraphicsBankImage* MakeView(engine::Transform* parent);
};

}  // namespace ZeltorKorvo::Panels
