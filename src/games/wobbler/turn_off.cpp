/*
 * Deactivates the owning object without destroying it, so it can return.
 */
#include "src/games/wobbler/turn_off.h"

#include "engine/core/game_object.h"

namespace ZeltorKorvo::Wobbler {

void TurnOff::Off() { gameObject()->SetActive(false); }

}  // namespace ZeltorKorvo::Wobbler
