#pragma once

#include "engine/core/transform.h"
#include "src/games/dashlo/button_start.h"
#include "src/games/dashlo/camera_follow.h"
#include "src/games/dashlo/game_manager.h"
#include "src/games/dashlo/player.h"
#include "src/games/dashlo/ui_controller.h"

namespace ZeltorKorvo::Dashlo {

// Builds what comes before the run under the canvas: "StartButton" with its pulsing hint
// and "Countdown", the start screen's "ExitButton", "InstructionsPanel" and the full-size
// "DescriptionPanel"; returns the start control that opens them.
class DashloStartPanelBuilder {
public:
    static ButtonStart* Build(engine::Transform* root, GameManager* gm, Player* player, UIController* ui,
                              CameraFollow* follow);
};

}  // namespace ZeltorKorvo::Dashlo
