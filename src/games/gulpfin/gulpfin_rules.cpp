/*
 * Picks the playable questions, draws the fish for one of them and turns scores into points and
 * labels. The functions keep no state between calls, and chance enters only through Draw, which
 * FishListFor calls once per fish.
 */
#include "src/games/gulpfin/gulpfin_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace ZeltorKorvo::Gulpfin {

namespace {

// One answer of the wanted kind, drawn uniformly among the answers of that kind (which
// is what drawing again until the kind comes up amounts to).
const Models::Answer& Draw(const std::vector<const Models::Answer*>& kind) {
    // The list must not be empty. FishListFor ensures this by returning early without answers and
    // by replacing an empty kind with the other.
    return *kind[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(kind.size())))];
}

}  // namespace

std::vector<Models::Question> GulpfinRules::PlayableQuestions(const std::vector<Models::Question>& questions) {
    std::vector<Models::Question> playable;
    for (const auto& question : questions) {
        // A question without answers is dropped here too, since any_of is false for an empty
        // range. The rest keep their order.
        const bool hasRight = std::any_of(question.answer.begin(), question.answer.end(),
                                          [](const Models::Answer& a) { return a.is_correct; });
        if (!hasRight) {
            engine::Log::Info("Gulpfin: question \"" + question.title + "\" has no right answer to eat; left out");
            continue;
        }
        playable.push_back(question);
    }
    return playable;
}

std::vector<AnswerFishStructure> GulpfinRules::FishListFor(const Models::Question& question) {
    // Pointers into question.answer, valid only while the question lives, so they must not leave
    // this function.
    std::vector<const Models::Answer*> right, wrong;
    for (const auto& a : question.answer) (a.is_correct ? right : wrong).push_back(&a);
    std::vector<AnswerFishStructure> list;
    if (right.empty() && wrong.empty()) return list;
    const auto& rightKind = right.empty() ? wrong : right;
    const auto& wrongKind = wrong.empty() ? right : wrong;
    int rightCount = 0;
    for (int j = 0; j < kFishPerQuestion; ++j) {
        // With 30 places, j = 0, 3, ..., 27 ask for a right fish, ten in all. The limit would
        // first matter at j = 33, after eleven.
        const bool wantRight = j % 3 == 0 && rightCount <= 10;
        const Models::Answer& drawn = Draw(wantRight ? rightKind : wrongKind);
        if (wantRight) ++rightCount;
        // Takes the flag from the drawn answer, not from wantRight, because a replaced kind may
        // differ from the one asked for.
        list.push_back({drawn.is_correct, drawn.text});
    }
    return list;
}

float GulpfinRules::AmountPerFish(int rightFish, int questions) {
    // Guards both divisions. For example, 10 right fish and 4 questions give 2.5 points per fish.
    if (rightFish <= 0 || questions <= 0) return 0.0f;
    return 100.0f / static_cast<float>(rightFish) / static_cast<float>(questions);
}

float GulpfinRules::MaxScorePerLevel(int questions, int question) {
    if (questions <= 0) return 0.0f;
    // The question index counts from 0: of 4 questions, index 1 gives 50 and the last, index 3,
    // gives 100.
    return 100.0f / static_cast<float>(questions) * static_cast<float>(question + 1);
}

std::string GulpfinRules::WholeNumber(float value) {
    const long n = std::lrint(value);  // the default rounding: to nearest, halves to even
    return std::to_string(n);
}

std::string GulpfinRules::TwoDigits(float value) {
    const long n = std::lrint(value);
    const long magnitude = n < 0 ? -n : n;
    std::string digits = std::to_string(magnitude);
    // The sign is left out of the width: 7.2 gives "07", -3 gives "-03", and 100 stays "100".
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return n < 0 ? "-" + digits : digits;
}

// 99.9 gives 99. The score must fit into 32 bits, as the cast is undefined beyond that.
std::int32_t GulpfinRules::Points(float score) { return static_cast<std::int32_t>(score); }

// A score of 2.86 and a maximum of 33.33 with "/" give "2/33".
std::string GulpfinRules::ScoreLabel(float score, float maximum, const std::string& separator) {
    // The same figure as the end board's: 2.86 points read 2 on both, never 3 here and 2 there.
    return std::to_string(Points(score)) + separator + WholeNumber(maximum);
}

}  // namespace ZeltorKorvo::Gulpfin
