/*
 * Each frame Update tests the sprite's bounds against the main camera and switches only the
 * renderer, so the object stays active and keeps testing while it is out of view.
 */
#include "src/games/wobbler/off_screen.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"

namespace ZeltorKorvo::Wobbler {

void OffScreen::Awake() { spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>(); }

void OffScreen::Update() {
    auto* camera = engine::Camera::main();
    if (!spriteRenderer || camera == nullptr) return;
    if (camera->CanSee(spriteRenderer->bounds())) {
        if (gameObject()->name != "Layer 3") spriteRenderer->SetEnabled(true);
    } else {
        spriteRenderer->SetEnabled(false);
    }
}

}  // namespace ZeltorKorvo::Wobbler
