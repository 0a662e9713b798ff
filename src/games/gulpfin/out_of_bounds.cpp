/*
 * Hides tagged fish that enter the trigger and hands them to the controller for reuse.
 */
#include "src/games/gulpfin/out_of_bounds.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "src/games/gulpfin/enemy_manager.h"
#include "src/games/gulpfin/gulpfin_game_controller.h"

namespace ZeltorKorvo::Gulpfin {

void OutOfBounds::OnTriggerEnter2D(engine::physics::Collider2D* other) {
    if (other == nullptr || !other->CompareTag(EnemyManager::kTag)) return;
    engine::GameObject* fish = other->gameObject();
    // The fish is deactivated before it is pooled; with no live controller it just stays inactive.
    fish->SetActive(false);
    if (auto* controller = GulpfinGameController::Instance()) controller->poolOfFishes.emplace_back(fish);
}

}  // namespace ZeltorKorvo::Gulpfin
