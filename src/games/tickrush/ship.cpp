/*
 * Sets off the ship's targeting animation and, when a collider with the enemy tag enters its
 * trigger, splats the `Germ` found on it; what has another tag or no `Germ` is left as it is.
 */
#include "src/games/tickrush/ship.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "src/games/tickrush/game_controller.h"
#include "src/games/tickrush/germ.h"
#include "src/games/tickrush/tutorial_germ.h"

namespace ZeltorKorvo::Tickrush {

void Ship::TargetAnimation() {
    if (modelAnimator) modelAnimator->SetTrigger("StartShipTarget");
}

void Ship::OnTriggerEnter2D(engine::physics::Collider2D* other) {
    if (other == nullptr) return;
    if (!other->gameObject()->CompareTag(GameController::TAG_ENEMY)) {
        engine::Log::Info("Ship Colliding with the unknown");
        return;
    }
    auto* germ = other->gameObject()->GetComponent<Germ>();
    if (germ == nullptr) {
        // A `TutorialGerm` with the enemy tag is expected here, so it passes without the warning.
        if (other->gameObject()->GetComponent<TutorialGerm>() == nullptr) engine::Log::Warning("Collided with non-germ enemy!");
        return;
    }
    germ->Splat(false);
}

}  // namespace ZeltorKorvo::Tickrush
