/*
 * Sets the shared fixed-updater flag as the animator leaves the state that carries this behaviour.
 */
#include "src/games/wobbler/spawn_finished.h"

#include "src/games/wobbler/controlled_update.h"

namespace ZeltorKorvo::Wobbler {

void SpawnFinished::OnStateExit(engine::anim::Animator&, const engine::anim::AnimatorStateInfo&) {
    ControlledUpdate::_fixedUpdaterRunning = true;
}

}  // namespace ZeltorKorvo::Wobbler
