#pragma once

#include "src/data/resource.h"

namespace ZeltorKorvo::Kartlane {

class GameManager;

// Writes a question where the race shows it: the popup that opens it (title, question,
// one row per answer letter, its picture when it has one), the strip above the road, and
// the pause panel.
class QuestionBoard {
public:
    // `number` counts from 1; the answers are the manager's letters in order.
    static void Write(GameManager& m, const Models::Question& question, int number);
};

}  // namespace ZeltorKorvo::Kartlane
