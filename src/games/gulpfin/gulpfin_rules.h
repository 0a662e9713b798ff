#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/data/resource.h"
#include "src/games/gulpfin/answer_fish_structure.h"

namespace ZeltorKorvo::Gulpfin {

// The game's rules as plain functions: which questions can be played, the fish list of a
// question, the points and how the numbers are shown.
class GulpfinRules {
public:
    static constexpr int kFishPerQuestion = 30;

    // The questions the game can play: those with answers and at least one right answer.
    static std::vector<Models::Question> PlayableQuestions(const std::vector<Models::Question>& questions);
    // Thirty entries, every third from the first right, the others wrong, drawn with
    // repetition from the question's answers. A question without wrong answers fills those
    // places with right ones; one without right answers fills everything with wrong ones;
    // no answers give an empty list.
    static std::vector<AnswerFishStructure> FishListFor(const Models::Question& question);
    // 100 / right / questions in single precision (0 without right fish or questions).
    static float AmountPerFish(int rightFish, int questions);
    // 100 / questions times (question + 1).
    static float MaxScorePerLevel(int questions, int question);
    // Rounded half to even, at least two digits ("00").
    static std::string TwoDigits(float value);
    // Rounded half to even ("0").
    static std::string WholeNumber(float value);
    // The points the game hands over for `score`: its whole part, truncated toward zero.
    static std::int32_t Points(float score);
    // The score label: the points scored (as the end board shows them), separator, rounded
    // maximum.
    static std::string ScoreLabel(float score, float maximum, const std::string& separator);
};

}  // namespace ZeltorKorvo::Gulpfin
