// The rules of Gulpfin that a table states: the fish list, the points, the labels.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "src/games/gulpfin/gulpfin_game_controller.h"
#include "tests/src/games/gulpfin/gulpfin_run.h"

namespace {

using gulpfin_test::MakeQuestion;
using ZeltorKorvo::Gulpfin::AnswerFishStructure;
using ZeltorKorvo::Gulpfin::GulpfinGameController;
using ZeltorKorvo::Models::Question;

// Checks the rules that GulpfinGameController offers as static functions, so no scene has to be
// built: how a question's answers become a list of fish, which questions are playable, how points
// are shared out and how numbers become labels. The tests of the fish list seed engine::Random
// first, because the answers are drawn at random and a failure has to be repeatable. This struct
// is one row for that list: a question, the length expected and where the right answers must
// stand.
struct FishListCase {
    const char* name;
    Question question;
    std::size_t length;
    // Which entries carry a right answer: every third from the first, all, or none.
    enum class Right { EveryThird, All, None } right;
};

TEST(GulpfinRules, TheFishListPutsARightAnswerOnEveryThirdFishDrawnFromTheQuestion) {
    // Uneven numbers of right and wrong answers (3 and 4) must not change the pattern. When one
    // kind is missing, the other takes all 30 places, and a question without answers gives an
    // empty list.
    const std::vector<FishListCase> cases = {
        {"one of each", MakeQuestion("q", {{"yes", true}, {"no", false}}), 30, FishListCase::Right::EveryThird},
        {"three right, four wrong",
         MakeQuestion("q", {{"a", false}, {"b", true}, {"c", false}, {"d", true}, {"e", false}, {"f", true}, {"g", false}}),
         30, FishListCase::Right::EveryThird},
        {"only right answers fill every place", MakeQuestion("q", {{"a", true}, {"b", true}}), 30, FishListCase::Right::All},
        {"only wrong answers fill every place", MakeQuestion("q", {{"a", false}}), 30, FishListCase::Right::None},
        {"no answers give no fish", MakeQuestion("q", {}), 0, FishListCase::Right::None},
    };
    for (std::uint32_t seed : {1u, 7u, 12345u}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " seed " + std::to_string(seed));
            // Seeded for each row, so its draws do not depend on the rows tested before it.
            engine::Random::InitState(seed);
            const auto list = GulpfinGameController::FishListFor(c.question);
            ASSERT_EQ(list.size(), c.length);
            int right = 0;
            for (std::size_t j = 0; j < list.size(); ++j) {
                const bool expected = c.right == FishListCase::Right::All ||
                                      (c.right == FishListCase::Right::EveryThird && j % 3 == 0);
                EXPECT_EQ(list[j].isCorrect, expected) << "entry " << j;
                right += list[j].isCorrect ? 1 : 0;
                // Each entry is one of the question's answers, with its own flag.
                bool found = false;
                // Text and flag must match in the same answer, so a right text with a wrong flag
                // is not accepted.
                for (const auto& a : c.question.answer) found = found || (a.text == list[j].text && a.is_correct == list[j].isCorrect);
                EXPECT_TRUE(found) << list[j].text;
            }
            if (c.right == FishListCase::Right::EveryThird) {
                EXPECT_EQ(right, 10);
            }
        }
    }
}

TEST(GulpfinRules, AnswersAreDrawnWithRepetitionFromAllOfTheirKind) {
    engine::Random::InitState(99);
    const auto question = MakeQuestion("q", {{"a", true}, {"b", true}, {"x", false}, {"y", false}, {"z", false}});
    std::set<std::string> rightSeen, wrongSeen;
    // Twenty lists of 30 make 600 draws, 200 right and 400 wrong, enough for each of the five
    // answers to turn up.
    for (int round = 0; round < 20; ++round) {
        for (const auto& fish : GulpfinGameController::FishListFor(question)) (fish.isCorrect ? rightSeen : wrongSeen).insert(fish.text);
    }
    EXPECT_EQ(rightSeen, (std::set<std::string>{"a", "b"}));
    EXPECT_EQ(wrongSeen, (std::set<std::string>{"x", "y", "z"}));
}

TEST(GulpfinRules, PlayableQuestionsLeaveOutThoseWithoutARightAnswer) {
    const std::vector<Question> questions = {
        MakeQuestion("both", {{"a", true}, {"b", false}}), MakeQuestion("none", {}),
        MakeQuestion("only wrong", {{"a", false}}), MakeQuestion("only right", {{"a", true}})};
    std::vector<std::string> kept;
    for (const auto& q : GulpfinGameController::PlayableQuestions(questions)) kept.push_back(q.title);
    // Comparing vectors also checks that the kept questions stay in their given order.
    EXPECT_EQ(kept, (std::vector<std::string>{"both", "only right"}));
}

struct PointsCase {
    int rightFish, questions;
    float perFish;
};

TEST(GulpfinRules, EachRightFishIsWorthAHundredSpreadOverTheQuestionsAndTheirRightFish) {
    // The share is 100 / rightFish / questions, so 10 fish in 4 questions give 2.5 each, and a
    // zero in either place gives 0. EXPECT_EQ compares floats exactly, so the expected values
    // divide in this order too.
    const std::vector<PointsCase> cases = {
        {10, 1, 10.0f}, {10, 4, 2.5f}, {10, 3, 100.0f / 10.0f / 3.0f}, {30, 2, 100.0f / 30.0f / 2.0f}, {0, 3, 0.0f}, {10, 0, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rightFish) + " fish, " + std::to_string(c.questions) + " questions");
        EXPECT_EQ(GulpfinGameController::AmountPerFish(c.rightFish, c.questions), c.perFish);
    }
    // The second argument counts from zero: with three questions, 0 gives a third of the hundred
    // and 2 gives all of it.
    EXPECT_EQ(GulpfinGameController::MaxScorePerLevel(3, 0), 100.0f / 3.0f);
    EXPECT_EQ(GulpfinGameController::MaxScorePerLevel(3, 2), 100.0f);
    EXPECT_EQ(GulpfinGameController::MaxScorePerLevel(0, 0), 0.0f);
}

struct LabelCase {
    float value;
    const char* whole;
    const char* twoDigits;
};

TEST(GulpfinRules, LabelsRoundHalvesToTheEvenNeighbour) {
    // 0.5 and 2.5 go down to 0 and 2, while 1.5 and 9.5 go up to 2 and 10. -0.3 becomes 0 without
    // a sign. Padding does not count the minus sign, hence -02, and leaves 100 whole.
    const std::vector<LabelCase> cases = {
        {0.0f, "0", "00"},   {0.4f, "0", "00"},    {0.5f, "0", "00"},   {1.5f, "2", "02"},  {2.5f, "2", "02"},
        {5.4f, "5", "05"},   {9.5f, "10", "10"},   {33.333f, "33", "33"}, {66.67f, "67", "67"}, {45.0f, "45", "45"},
        {100.0f, "100", "100"}, {-0.3f, "0", "00"}, {-1.6f, "-2", "-02"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(GulpfinGameController::WholeNumber(c.value), c.whole);
        EXPECT_EQ(GulpfinGameController::TwoDigits(c.value), c.twoDigits);
    }
    EXPECT_EQ(GulpfinGameController::ScoreLabel(0.0f, 100.0f / 3.0f, " / "), "0 / 33");
    EXPECT_EQ(GulpfinGameController::ScoreLabel(100.0f / 30.0f, 100.0f / 3.0f, " /  "), "3 /  33");
}

}  // namespace
