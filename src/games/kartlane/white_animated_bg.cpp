/*
 * Sends the backdrop to its single animator state; the index asked for reaches only the log.
 */
#include "src/games/kartlane/white_animated_bg.h"

#include <string>

#include "engine/core/log.h"

namespace ZeltorKorvo::Kartlane {

void WhiteAnimatedBG::GoToPosition(int index) {
    engine::Log::Info("WhiteAnimatedBG: going to position " + std::to_string(index));
    if (animator) animator->Play(kPosState);
}

}  // namespace ZeltorKorvo::Kartlane
