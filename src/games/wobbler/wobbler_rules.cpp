/*
 * Plain arithmetic without stored state: results depend only on the arguments and the constants,
 * and callers keep what is returned.
 */
#include "src/games/wobbler/wobbler_rules.h"

#include <algorithm>

namespace ZeltorKorvo::Wobbler {

int WobblerRules::BossHealth(BossType type, int level) {
    int base = Constants::BOSS_HEALTH_01;
    if (type == BossType::Ploddoc) base = Constants::BOSS_HEALTH_02;
    if (type == BossType::Gruffwick) base = Constants::BOSS_HEALTH_03;
    return base + Constants::BOSS_LEVELUP_HEALTH * level;
}

// Takes whole steps, so the last one may pass the minimum: 2.25 with minimum 2 and step 0.5 gives
// 1.75, which then stays.
float WobblerRules::NextSpawnMax(float current, float minimum, float step) {
    return current > minimum ? current - step : current;
}

float WobblerRules::CoinsAfterWrongAnswer(float coins) {
    return std::max(0.0f, coins + static_cast<float>(Constants::INCORRECT_ANSWER_VALUE));
}

int WobblerRules::CharacterPrice(int character) {
    if (character == 1) return 0;
    if (character < 2 || character > 8) return -1;
    return 550 + 100 * (character - 2);
}

// Searches CharacterPrice, so the price formula lives in one place: 750 finds character 4.
int WobblerRules::CharacterForPrice(int price) {
    for (int n = 1; n <= 8; ++n) {
        if (CharacterPrice(n) == price) return n;
    }
    return 0;
}

// A 1200x540 screen with a 960x540 target gives ratio 1.25, so width 0.8 and x 0.1. Heights must
// not be 0.
engine::Rect WobblerRules::ViewportFor(float screenWidth, float screenHeight, float targetWidth, float targetHeight) {
    const float ratio = (screenWidth / screenHeight) / (targetWidth / targetHeight);
    if (ratio >= 1.0f) return engine::Rect((1.0f - 1.0f / ratio) / 2.0f, 0.0f, 1.0f / ratio, 1.0f);
    return engine::Rect(0.0f, (1.0f - ratio) / 2.0f, 1.0f, ratio);
}

}  // namespace ZeltorKorvo::Wobbler
