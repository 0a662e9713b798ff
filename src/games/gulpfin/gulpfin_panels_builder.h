#pragma once

#include <memory>

#include "engine/core/transform.h"
#include "engine/media/sprite.h"
#include "src/games/gulpfin/gulpfin_game_controller.h"
#include "src/games/gulpfin/hud_controller.h"
#include "src/games/shell/tap_to_enlarge_image.h"

namespace ZeltorKorvo::Gulpfin {

// Builds the panels before play under the canvas: the intro, the tutorial and a
// question's instructions, each with its way on and its way back to the game list.
class GulpfinPanelsBuilder {
public:
    // Returns the question picture of the instructions, which `noPicture` fills when the
    // question has none.
    static InspectableImage* Build(engine::Transform* root, GulpfinGameController* controller, HUDController* hud,
                                   const std::shared_ptr<engine::media::Sprite>& noPicture);

private:
    // The way back to the game list from a panel before play, in its bottom-left corner.
    static void AddExitButton(engine::Transform* panel, const engine::Ref<GulpfinGameController>& controller);
};

}  // namespace ZeltorKorvo::Gulpfin
