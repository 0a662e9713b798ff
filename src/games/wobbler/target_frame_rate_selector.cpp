/*
 * Hands the configured rate over once, in Start; later changes to the field are not applied.
 */
#include "src/games/wobbler/target_frame_rate_selector.h"

#include "engine/core/application.h"

namespace ZeltorKorvo::Wobbler {

void TargetFrameRateSelector::Start() { engine::Application::SetTargetFrameRate(frameRateToTarget); }

}  // namespace ZeltorKorvo::Wobbler
