/*
 * Writes a name and a number into one row, skipping a label left unset.
 */
#include "src/games/burstly/score_entry.h"

namespace ZeltorKorvo::Burstly {

void ScoreEntry::Init(const std::string& name, int value) {
    if (playerName) playerName->SetText(name);
    if (scoreValue) scoreValue->SetText(std::to_string(value));
}

}  // namespace ZeltorKorvo::Burstly
