/*
 * Holds the score and gauge arithmetic without state of its own; the caller of BoostPoint keeps
 * the fraction between frames.
 */
#include "src/games/dashlo/score_rules.h"

#include <cmath>

namespace ZeltorKorvo::Dashlo {

int ScoreRules::RaiseToTen(int score) {
    const int rest = score % 10;
    if (rest == 0) return score;
    // The remainder is negative for a negative score: -13 gives -3 and so -10.
    return rest > 0 ? score + (10 - rest) : score - rest;
}

int ScoreRules::BoostPoint(float& partial, float dt) {
    partial += dt * kBoostPointsPerSecond;
    if (partial > 1.0f) {
        partial -= 1.0f;
        return 1;
    }
    return 0;
}

int ScoreRules::FillSpriteIndex(float value, int count) {
    if (count <= 0) return 0;
    return static_cast<int>(std::nearbyint(value * static_cast<float>(count - 1)));
}

}  // namespace ZeltorKorvo::Dashlo
