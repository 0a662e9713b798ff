/*
 * Hides one optional scene object at start, skipping an unset reference.
 */
#include "src/games/quizmore/game_init.h"

namespace ZeltorKorvo::Quizmore {

void GameInit::Start() {
    if (objectToEnableOnEnd) objectToEnableOnEnd->SetActive(false);
}

}  // namespace ZeltorKorvo::Quizmore
