/*
 * Fits the camera's viewport to the target aspect for the current screen size, then announces the
 * change.
 */
#include "src/games/wobbler/adjust_camera_ratio.h"

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "src/games/wobbler/game_events.h"
#include "src/games/wobbler/wobbler_rules.h"

namespace ZeltorKorvo::Wobbler {

void AdjustCameraRatio::Start() {
    if (auto* camera = gameObject()->GetComponent<engine::Camera>()) {
        camera->rect = WobblerRules::ViewportFor(static_cast<float>(engine::Screen::width()),
                                                 static_cast<float>(engine::Screen::height()), targetWidth, targetHeight);
    }
    // Raised after the rect is set, because listeners such as Boundary measure the view through
    // the camera.
    GameEvents::AspectRatioModified();
}

}  // namespace ZeltorKorvo::Wobbler
