#pragma once

#include "engine/core/transform.h"

namespace ZeltorKorvo::UI {
struct UIDatabase;
}

namespace ZeltorKorvo::Panels {

// Builds the window UI's profile window on the menu canvas (540x960 portrait): a top bar
// with back and menu buttons, the picture, the four labelled fields and the save button,
// with a side menu of its own; enters it in the scene's window database.
class UserProfileWindowBuilder {
public:
    static void Build(engine::Transform* canvas, UI::UIDatabase& db);
};

}  // namespace ZeltorKorvo::Panels
