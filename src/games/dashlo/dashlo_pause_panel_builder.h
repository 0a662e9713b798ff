#pragma once

#include "engine/core/transform.h"
#include "src/games/dashlo/game_manager.h"
#include "src/games/dashlo/pause_menu.h"
#include "src/games/dashlo/ui_controller.h"

namespace ZeltorKorvo::Dashlo {

// Builds "PausePanel" under the canvas: the question with its picture and the four
// answers, the go button, and the pause controls that share the panel; returns the menu
// that drives it (on its own "PauseMenu" object).
class DashloPausePanelBuilder {
public:
    static PauseMenu* Build(engine::Transform* root, GameManager* gm, UIController* ui);
};

}  // namespace ZeltorKorvo::Dashlo
