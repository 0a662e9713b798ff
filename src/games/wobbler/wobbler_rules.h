#pragma once

#include "engine/math/rect.h"
#include "src/games/wobbler/wobbler_constants.h"

namespace ZeltorKorvo::Wobbler {

// The game's rules that a table can state; the actors and the title screen call them.
class WobblerRules {
public:
    // Health of a boss when it enters: its type's base plus 125 per difficulty level.
    static int BossHealth(BossType type, int level);
    // The runner interval's upper bound after a boss entry: lowered by `step` while it is
    // above `minimum`.
    static float NextSpawnMax(float current, float minimum, float step);
    // The coins after a wrong answer: 500 fewer, never below 0.
    static float CoinsAfterWrongAnswer(float coins);
    // Price of shop character 1 to 8 (1 is free); -1 outside 1..8.
    static int CharacterPrice(int character);
    // The character 2 to 8 that costs `price`; 1 for price 0; 0 for any other price.
    static int CharacterForPrice(int price);
    // Whether the shop's strip may slide left / right from anchored x.
    static bool CanSlideLeft(float x) { return x >= -651.0f; }
    static bool CanSlideRight(float x) { return x <= 651.0f; }
    // The camera's viewport that keeps the target aspect: bars left and right on a wider
    // screen, above and below on a taller one.
    static engine::Rect ViewportFor(float screenWidth, float screenHeight, float targetWidth, float targetHeight);
};

}  // namespace ZeltorKorvo::Wobbler
