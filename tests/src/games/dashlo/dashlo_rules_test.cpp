/*
 * Checks Dashlo's rules without a scene: which answers get a letter, the random helpers, the
 * obstacle patterns, points and lives, and the boost gauge. Everything random draws from one
 * generator shared through Utils, so the tests that draw seed it first to get the same results on
 * every run. The score rules are plain functions of their arguments, while a BoostGauge keeps its
 * state between calls, so in those tests the order and number of calls is what is being checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "src/games/dashlo/answer_letters.h"
#include "src/games/dashlo/boost_gauge.h"
#include "src/games/dashlo/obstacle.h"
#include "src/games/dashlo/score_rules.h"
#include "src/games/dashlo/utils.h"

namespace {

using ZeltorKorvo::Dashlo::AnswerLetters;
using ZeltorKorvo::Dashlo::BoostGauge;
using ZeltorKorvo::Dashlo::Obstacle;
using ZeltorKorvo::Dashlo::ScoreRules;
using ZeltorKorvo::Dashlo::Utils;
using ZeltorKorvo::Models::Answer;

// Keeps the listed order, which matters because the picker takes answers from the front.
std::vector<Answer> Answers(const std::vector<std::pair<std::string, bool>>& list) {
    std::vector<Answer> out;
    for (const auto& [text, right] : list) {
        Answer a;
        a.text = text;
        a.is_correct = right;
        out.push_back(a);
    }
    return out;
}

// One list of answers and what must be picked from it under any seed. The letter pool is an upper
// bound: a letter outside it fails, but an unused one does not.
struct PickCase {
    const char* name;
    std::vector<std::pair<std::string, bool>> answers;
    std::string correct;               // "" when none
    std::vector<std::string> wrong;    // the taken wrong texts in order
    std::set<std::string> letterPool;  // the letters the entries may use
};

class AnswerPicking : public ::testing::TestWithParam<PickCase> {};

// Twelve seeds are tried because only the letters may depend on chance; the texts taken and their
// order must be the same for all of them.
TEST_P(AnswerPicking, TakesOneRightAndUpToThreeDistinctWrongAnswersWithDistinctLetters) {
    const PickCase& c = GetParam();
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        Utils::Seed(seed);
        const AnswerLetters letters = AnswerLetters::Pick(Answers(c.answers));
        EXPECT_EQ(letters.CorrectText(), c.correct) << c.name;
        std::vector<std::string> wrong;
        for (const auto& e : letters.Wrong()) wrong.push_back(e.text);
        EXPECT_EQ(wrong, c.wrong) << c.name;
        std::set<std::string> used;
        for (const auto& e : letters.entries()) {
            EXPECT_TRUE(c.letterPool.count(e.letter)) << c.name << ": letter " << e.letter;
            // The insert reports false when the letter is already in the set, which would mean two
            // answers share a coin letter.
            EXPECT_TRUE(used.insert(e.letter).second) << c.name << ": letter " << e.letter << " given twice";
            // Looks the text up by its letter, so the row shown to the player and the coin with
            // that letter must belong together.
            EXPECT_EQ(letters.RowText(e.letter), e.text) << c.name;
        }
        EXPECT_EQ(letters.HasCorrect(), !c.correct.empty()) << c.name;
        EXPECT_EQ(letters.HasWrong(), !c.wrong.empty()) << c.name;
        if (letters.HasWrong()) {
            // The letter has to be one that was really given out. An unused letter from the pool
            // would put a coin on the track that matches no row.
            const std::string w = letters.RandomWrongLetter();
            EXPECT_NE(w, letters.CorrectLetter()) << c.name;
            EXPECT_TRUE(used.count(w)) << c.name;
        } else {
            EXPECT_EQ(letters.RandomWrongLetter(), "") << c.name;
        }
    }
}

// In "five wrong" the blank and the second "2" are passed over, which leaves 1, 2, 3 and 4, and
// the limit of three drops the 4. In "two right" the first right answer is taken, and the second
// is left out altogether instead of being counted as wrong.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnswerPicking,
    ::testing::Values(
        PickCase{"one right three wrong", {{"5", true}, {"6", false}, {"7", false}, {"8", false}}, "5", {"6", "7", "8"}, {"A", "B", "C", "D"}},
        PickCase{"one right one wrong", {{"cat", false}, {"dog", true}}, "dog", {"cat"}, {"A", "B"}},
        PickCase{"five wrong", {{"1", false}, {"", false}, {"2", false}, {"2", false}, {"3", false}, {"4", false}, {"0", true}}, "0", {"1", "2", "3"}, {"A", "B", "C", "D"}},
        PickCase{"two right", {{"yes", true}, {"no", false}, {"also", true}}, "yes", {"no"}, {"A", "B", "C"}},
        PickCase{"wrong after right with its text", {{"sun", true}, {"sun", false}, {"moon", false}}, "sun", {"moon"}, {"A", "B", "C"}},
        // The duplicate listed before the right answer is left out too, so no row repeats it.
        PickCase{"wrong before right with its text", {{"sun", false}, {"sun", true}, {"moon", false}}, "sun", {"moon"}, {"A", "B", "C"}},
        PickCase{"blank answers leave letters unused", {{"", false}, {"x", true}, {"", false}}, "x", {}, {"A", "B", "C"}},
        PickCase{"no right answer", {{"a", false}, {"b", false}}, "", {"a", "b"}, {"A", "B", "C"}},
        PickCase{"no wrong answer", {{"only", true}}, "only", {}, {"A"}},
        PickCase{"nothing usable", {{"", true}, {"", false}}, "", {}, {"A", "B"}}));

// Four letters can be arranged in 4 x 3 x 2 x 1 = 24 ways. With 400 seeds each arrangement is
// expected about 16 times, so a missing one points to a biased shuffle.
TEST(AnswerPicking, EveryArrangementOfFourLettersComesUp) {
    std::set<std::string> arrangements;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        Utils::Seed(seed);
        const auto letters = AnswerLetters::Pick(Answers({{"r", true}, {"w1", false}, {"w2", false}, {"w3", false}}));
        std::string order;
        for (const auto& e : letters.entries()) order += e.letter;
        arrangements.insert(order);
    }
    EXPECT_EQ(arrangements.size(), 24u);
}

TEST(DashloUtils, ShuffleKeepsTheItemsAndRangesStayInBounds) {
    Utils::Seed(3);
    std::vector<int> items{0, 1, 2, 3, 4, 5, 6, 7};
    std::set<std::vector<int>> seen;
    for (int k = 0; k < 50; ++k) {
        auto copy = items;
        Utils::Shuffle(copy);
        auto sorted = copy;
        std::sort(sorted.begin(), sorted.end());
        // Sorting the shuffled copy must give the original list back, so nothing was lost or
        // doubled.
        EXPECT_EQ(sorted, items);
        seen.insert(copy);
    }
    // Eight items have 40320 orders, so 50 fair shuffles hardly ever repeat; 40 leaves ample room.
    EXPECT_GT(seen.size(), 40u);
    std::set<int> ints;
    for (int k = 0; k < 400; ++k) {
        // The upper bound is left out, so the range 0 to 10 yields the ten values 0 to 9, and the
        // count below checks that all of them come up.
        const int v = Utils::RandomRange(0, 10);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 10);
        ints.insert(v);
        const float f = Utils::RandomRange(-2400.0f, -1200.0f);
        ASSERT_GE(f, -2400.0f);
        ASSERT_LT(f, -1200.0f);
    }
    EXPECT_EQ(ints.size(), 10u);
    // An empty range gives back its lower bound.
    EXPECT_EQ(Utils::RandomRange(5, 5), 5);
}

// A pattern with no predecessor clears nothing even at 20, and one with a predecessor still clears
// nothing at 5. From 6 on each clears one or two sides, and both must come up more than 50 times
// in 200 draws.
TEST(DashloPatterns, StayFullAtTheStartAndLaterClearOneOrTwoSides) {
    Utils::Seed(11);
    const Obstacle first(nullptr, 20);
    EXPECT_EQ(first.Cleared(), 0);
    const Obstacle early(&first, 5);
    EXPECT_EQ(early.Cleared(), 0);
    std::map<int, int> counts;
    for (int k = 0; k < 200; ++k) {
        const Obstacle later(&first, 6 + k);
        ++counts[later.Cleared()];
    }
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_GT(counts[1], 50);
    EXPECT_GT(counts[2], 50);
}

TEST(DashloScore, TheRulesOfPointsLivesAndGauge) {
    struct {
        int score, raised;
    } raises[] = {{437, 440}, {440, 440}, {0, 0}, {1, 10}, {99, 100}, {100, 100}};
    // Rounds up to the next ten and leaves full tens alone: 437 becomes 440, and 440 stays, as
    // does 0.
    for (const auto& c : raises) EXPECT_EQ(ScoreRules::RaiseToTen(c.score), c.raised) << c.score;

    struct {
        int before, after;
    } walls[] = {{3, 3}, {2, 3}, {1, 2}};
    // A wall gives one life back, up to three.
    for (const auto& c : walls) EXPECT_EQ(ScoreRules::LivesAfterWall(c.before), c.after) << c.before;

    struct {
        float value;
        int count, index;
    } fills[] = {{0.49f, 2, 0}, {0.5f, 2, 0}, {0.51f, 2, 1}, {1.0f, 3, 2}, {0.25f, 3, 0}, {0.75f, 3, 2}, {0.6f, 3, 1}};
    // The cases fit value x (count - 1) rounded to the nearest index, with halves going to the
    // even one: 0.25 of 3 sprites is 0.5 and gives 0, while 0.75 of 3 is 1.5 and gives 2.
    for (const auto& c : fills) EXPECT_EQ(ScoreRules::FillSpriteIndex(c.value, c.count), c.index) << c.value << "/" << c.count;

    // One point a frame at most, whatever the frame's length.
    float partial = 0.0f;
    int points = 0;
    for (int f = 0; f < 10; ++f) points += ScoreRules::BoostPoint(partial, 1.0f);
    EXPECT_EQ(points, 10);
    partial = 0.0f;
    points = 0;
    // The unused fraction is carried from frame to frame in the first argument, so one second of
    // short frames adds up to about 40 points. It is reset above so that nothing is left over from
    // the long frames.
    for (int f = 0; f < 60; ++f) points += ScoreRules::BoostPoint(partial, 1.0f / 60.0f);
    EXPECT_GE(points, 40);
    EXPECT_LE(points, 42);

    // The first two values together are held against the third: 10 + 1 is not yet behind 10.5, but
    // it is behind 11.5.
    EXPECT_FALSE(ScoreRules::IsBehind(10.0f, 1.0f, 10.5f));
    EXPECT_TRUE(ScoreRules::IsBehind(10.0f, 1.0f, 11.5f));
    // The last argument picks the side: 50 takes the second bend and 49 the first.
    EXPECT_EQ(ScoreRules::Bend(-1500.0f, 1500.0f, 50), 1500.0f);
    EXPECT_EQ(ScoreRules::Bend(-1500.0f, 1500.0f, 49), -1500.0f);
}

TEST(DashloBoost, SixRightCoinsStartTheBoostWhichDrainsAndSlowsBack) {
    BoostGauge g;
    // Five coins raise the speed to 5 without filling the gauge; only the sixth reports true.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(g.Correct());
    EXPECT_FLOAT_EQ(g.speed, 5.0f);
    EXPECT_EQ(g.phase(), BoostGauge::Phase::Idle);
    EXPECT_TRUE(g.Correct());
    EXPECT_EQ(g.phase(), BoostGauge::Phase::Armed);
    EXPECT_FLOAT_EQ(g.speed, BoostGauge::kMaxSpeed);
    EXPECT_EQ(g.Update(0.1f), BoostGauge::Step::Boosting);
    EXPECT_TRUE(g.useNitro);
    // Starts at 0.1 because the update checked above already used up that much. A full gauge of
    // six drains at one a second, hence about 6 seconds.
    float t = 0.1f;
    while (g.Update(0.1f) == BoostGauge::Step::Boosting) t += 0.1f;
    EXPECT_NEAR(t, 6.0f, 0.15f);
    EXPECT_NEAR(g.speed, BoostGauge::kNitroSpeed, 0.3f);
    // Starts at 1 because the call that ended the loop above was already the first slowing step.
    int slowing = 1;
    BoostGauge::Step s;
    while ((s = g.Update(0.1f)) == BoostGauge::Step::Slowing) ++slowing;
    EXPECT_EQ(s, BoostGauge::Step::Ended);
    EXPECT_GT(slowing, 5);
    EXPECT_FALSE(g.useNitro);
    EXPECT_LE(g.speed, BoostGauge::kMaxSpeed);
    EXPECT_EQ(g.phase(), BoostGauge::Phase::Idle);
    EXPECT_EQ(g.Update(0.1f), BoostGauge::Step::Nothing);
}

TEST(DashloBoost, AWrongCoinSlowsAndTakesOneFromTheGauge) {
    BoostGauge g;
    for (int i = 0; i < 5; ++i) g.Correct();
    // Takes the gauge from 5 to 4 and the speed from 5 to 4.5. Two right coins are then needed to
    // reach 6, so the first returns false and the second true.
    g.Wrong();
    EXPECT_FLOAT_EQ(g.boostValue, 4.0f);
    EXPECT_FLOAT_EQ(g.speed, 4.5f);
    EXPECT_FALSE(g.Correct());
    EXPECT_TRUE(g.Correct());
    // Never below the default speed nor below an empty gauge.
    BoostGauge e;
    e.Wrong();
    EXPECT_FLOAT_EQ(e.speed, BoostGauge::kDefaultSpeed);
    EXPECT_FLOAT_EQ(e.boostValue, 0.0f);
}

TEST(DashloBoost, ARightCoinDuringTheBoostResetsTheSpeedAndCanStartANewOne) {
    BoostGauge g;
    for (int i = 0; i < 6; ++i) g.Correct();
    for (int f = 0; f < 20; ++f) g.Update(0.1f);  // two seconds: 4 left, faster than 7.5
    EXPECT_GT(g.speed, BoostGauge::kMaxSpeed);
    // The gauge goes from 4 to 5, which is not full, so no new boost starts; the speed still drops
    // back from its boosted value.
    EXPECT_FALSE(g.Correct());
    EXPECT_FLOAT_EQ(g.speed, BoostGauge::kMaxSpeed);
    EXPECT_NEAR(g.boostValue, 5.0f, 1e-3f);
    EXPECT_TRUE(g.Correct());  // full again
    EXPECT_TRUE(g.NitrousGaugeFull);
}

TEST(DashloBoost, StopEmptiesTheGaugeAtOnceFromAnyPhase) {
    // With updates of 0.1 s, 0 stops an armed gauge, 1 and 30 stop it in mid-boost, and 70 is past
    // the six seconds the gauge takes to drain.
    for (int steps : {0, 1, 30, 70}) {
        BoostGauge g;
        for (int i = 0; i < 6; ++i) g.Correct();
        for (int f = 0; f < steps; ++f) g.Update(0.1f);
        g.Stop();
        EXPECT_EQ(g.phase(), BoostGauge::Phase::Idle) << steps;
        EXPECT_FLOAT_EQ(g.boostValue, 0.0f);
        EXPECT_FLOAT_EQ(g.speed, BoostGauge::kDefaultSpeed);
        // After a stop nothing may be left to run down, so the next update has no step to take.
        EXPECT_EQ(g.Update(0.1f), BoostGauge::Step::Nothing);
    }
}

}  // namespace
