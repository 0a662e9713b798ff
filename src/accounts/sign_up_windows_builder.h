#pragma once

#include "engine/core/transform.h"

namespace ZeltorKorvo::UI {
struct UIDatabase;
}

namespace ZeltorKorvo::Panels {

// Builds the window UI's sign-up road on the menu canvas (540x960 portrait): the role
// window, the registration window and the guest's sign-in prompt, and enters them in the
// scene's window database. They are given the hub's services (none without the hub).
class SignUpWindowsBuilder {
public:
    static void Build(engine::Transform* canvas, UI::UIDatabase& db);
};

}  // namespace ZeltorKorvo::Panels
