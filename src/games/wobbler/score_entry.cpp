/*
 * Fills a score row's two texts, skipping either one that is not assigned.
 */
#include "src/games/wobbler/score_entry.h"

namespace ZeltorKorvo::Wobbler {

void ScoreEntry::Init(const std::string& name, int value) {
    if (playerName) playerName->SetText(name);
    if (scoreValue) scoreValue->SetText(std::to_string(value));
}

}  // namespace ZeltorKorvo::Wobbler
