/*
 * On entering the state, finds the object tagged "Player" and reports the finished death to its
 * PlayerController, doing nothing if either is missing.
 */
#include "src/games/wobbler/death_finished.h"

#include "engine/core/game_object.h"
#include "src/games/wobbler/player_controller.h"

namespace ZeltorKorvo::Wobbler {

void DeathFinished::OnStateEnter(engine::anim::Animator&, const engine::anim::AnimatorStateInfo&) {
    auto* player = engine::GameObject::FindWithTag("Player");
    if (player == nullptr) return;
    if (auto* controller = player->GetComponentInParent<PlayerController>()) controller->DeathCompleted();
}

}  // namespace ZeltorKorvo::Wobbler
