/*
 * Tests how the arithmetic game keeps the player's choice of operations and numbers and draws
 * problems from it. The choice lives in static members of `GameDetails`, so the fixture resets
 * them around each test. Control runs from the selected operands through `GenerateSets`, which
 * maps each first operand to its permitted partners, to `DrawProblem`, which picks from that map.
 * Tests either go through the selection calls or assign the operand sets directly when only the
 * drawing matters.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/testing/harness.h"
#include "src/games/tickrush/game_details.h"

namespace ZeltorKorvo::Tickrush {
namespace {

using NT = GameDetails::NUMBER_TYPE;
using Numbers = std::vector<std::int16_t>;

// A set is walked in ascending order, so the list is sorted and can be compared with `Range`.
Numbers AsList(const std::set<std::int16_t>& s) { return Numbers(s.begin(), s.end()); }

// Both ends are included: `Range(0, 20)` has 21 numbers. A `from` above `to` gives an empty list.
Numbers Range(int from, int to) {
    Numbers out;
    for (int n = from; n <= to; ++n) out.push_back(static_cast<std::int16_t>(n));
    return out;
}

class TickrushDetails : public ::testing::Test {
protected:
    // The reset guards against state left from elsewhere, and the fixed seed makes the draws
    // repeat from run to run.
    void SetUp() override {
        GameDetails::ResetGameInfo();
        engine::Random::InitState(1234);
    }
    void TearDown() override { GameDetails::ResetGameInfo(); }
    engine::testing::Harness h;
};

TEST_F(TickrushDetails, AResetLeavesNoChoiceAndBothAvailableSetsFull) {
    // Each kind of state is made different from its reset value first, so the checks below cannot
    // pass on untouched members.
    GameDetails::operationList = {&OperationType::ADDITION};
    GameDetails::gameType = GameDetails::GameType::HARD;
    GameDetails::sScore = 12;
    GameDetails::ToggleSelection(NT::FIRST, 4);
    GameDetails::ResetGameInfo();
    EXPECT_TRUE(GameDetails::operationList.empty());
    EXPECT_EQ(GameDetails::gameType, GameDetails::GameType::INVALID);
    EXPECT_EQ(GameDetails::sScore, 0u);
    EXPECT_TRUE(GameDetails::FirstSelectedOperands().empty());
    EXPECT_TRUE(GameDetails::customOperands1.empty());
    EXPECT_EQ(AsList(GameDetails::FirstAvailableOperands()), Range(0, 20));
    EXPECT_EQ(AsList(GameDetails::SecondAvailableOperands()), Range(0, 20));
}

TEST_F(TickrushDetails, DifficultiesFillBothOperandsFromZeroToTheirTop) {
    struct Case {
        std::int16_t top;
    };
    for (const Case c : {Case{GameDetails::EasyNumberMax}, Case{GameDetails::MediumNumberMax}, Case{GameDetails::HardNumberMax}}) {
        SCOPED_TRACE(c.top);
        GameDetails::AddDifficultyNumbers(c.top);
        EXPECT_EQ(AsList(GameDetails::FirstSelectedOperands()), Range(0, c.top));
        EXPECT_EQ(AsList(GameDetails::SecondSelectedOperands()), Range(0, c.top));
        EXPECT_EQ(GameDetails::LargestFirstOperand, c.top);
        EXPECT_EQ(GameDetails::LargestSecondOperand, c.top);
    }
    // The loop takes its limits from these same constants and would agree with changed values, so
    // the numbers themselves are pinned here.
    EXPECT_EQ(GameDetails::EasyNumberMax, 5);
    EXPECT_EQ(GameDetails::MediumNumberMax, 10);
    EXPECT_EQ(GameDetails::HardNumberMax, 20);
}

TEST_F(TickrushDetails, TogglingAddsAndRemovesAndKeepsTheLargest) {
    struct Step {
        NT type;
        std::int16_t num;
        Numbers firsts, customs;
        std::int16_t largest;
    };
    // The steps share one state and their order matters. The selected set is sorted while the
    // custom list keeps the order of choosing, so 7 followed by 3 gives {3, 7} and {7, 3}. Taking
    // 7 away brings the largest down to 3, and taking the last number away brings it to 0.
    const std::vector<Step> steps = {
        {NT::FIRST, 7, {7}, {7}, 7},
        {NT::FIRST, 3, {3, 7}, {7, 3}, 7},
        {NT::FIRST, 7, {3}, {3}, 3},
        {NT::FIRST, 3, {}, {}, 0},
        {NT::FIRST, 21, {}, {}, 0},  // out of range: nothing changes
        {NT::FIRST, -1, {}, {}, 0},
    };
    h.ExpectLog(engine::LogLevel::Error, "is outside 0..20");
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        GameDetails::ToggleSelection(steps[i].type, steps[i].num);
        EXPECT_EQ(AsList(GameDetails::FirstSelectedOperands()), steps[i].firsts);
        EXPECT_EQ(GameDetails::customOperands1, steps[i].customs);
        EXPECT_EQ(GameDetails::LargestFirstOperand, steps[i].largest);
    }
    GameDetails::ToggleSelection(NT::SECOND, 9);
    EXPECT_EQ(AsList(GameDetails::SecondSelectedOperands()), Numbers{9});
    EXPECT_EQ(GameDetails::LargestSecondOperand, 9);
    // Choosing a second operand must leave the first operands as they were, which is empty after
    // the steps above.
    EXPECT_TRUE(GameDetails::FirstSelectedOperands().empty());
}

// Select-all appends every number to the custom list even when it is already there, so a
// later toggle removes one copy and the rebuilt custom set brings the number back.
TEST_F(TickrushDetails, SelectAllAppendsDuplicatesThatCustomBringsBack) {
    GameDetails::ToggleSelection(NT::FIRST, 5);
    GameDetails::SelectAll(NT::FIRST);
    EXPECT_EQ(AsList(GameDetails::FirstSelectedOperands()), Range(0, 20));
    // One entry for the 5 chosen before and 21 for 0 to 20 make 22, while the selected set, which
    // holds no duplicates, has 21.
    EXPECT_EQ(GameDetails::customOperands1.size(), 22u);
    EXPECT_EQ(GameDetails::LargestFirstOperand, 20);
    GameDetails::ToggleSelection(NT::FIRST, 5);
    EXPECT_EQ(GameDetails::FirstSelectedOperands().count(5), 0u);
    // The toggle took one of the two copies of 5. The remaining copy is what `AddCustom` puts back
    // into the selection.
    EXPECT_EQ(std::count(GameDetails::customOperands1.begin(), GameDetails::customOperands1.end(), 5), 1);
    GameDetails::AddCustom();
    EXPECT_EQ(GameDetails::FirstSelectedOperands().count(5), 1u);
}

TEST_F(TickrushDetails, ClearEmptiesOneKindAndLeavesTheLargest) {
    GameDetails::SelectAll(NT::SECOND);
    GameDetails::ToggleSelection(NT::FIRST, 2);
    GameDetails::ClearSelected(NT::SECOND);
    EXPECT_TRUE(GameDetails::SecondSelectedOperands().empty());
    EXPECT_TRUE(GameDetails::customOperands2.empty());
    // Clearing does not work out the largest again, unlike a toggle that removes a number, so 20
    // remains although the set is empty.
    EXPECT_EQ(GameDetails::LargestSecondOperand, 20);
    EXPECT_EQ(AsList(GameDetails::FirstSelectedOperands()), Numbers{2});
}

TEST_F(TickrushDetails, FindLargestOfAnEmptySetIsZero) {
    EXPECT_EQ(GameDetails::FindLargest({}), 0);
    EXPECT_EQ(GameDetails::FindLargest({3, 17, 4}), 17);
}

TEST_F(TickrushDetails, DivisionPairsOnlyExactDivisorsAndAlwaysGivesAPartner) {
    struct Case {
        const char* name;
        Numbers firsts, seconds;
        std::int16_t first;
        Numbers partners;
    };
    // Partners are the second operands that divide the first without a remainder, never zero. For
    // 12 over 0 to 5, the 0 is left out and so is 5, as 12 / 5 = 2.4. If none remain, 1 and the
    // number itself stand in: 7 over {2, 3} gets {1, 7}. For a first operand of 0 the number
    // itself cannot divide, so only 1 is left.
    const std::vector<Case> cases = {
        {"twelve over 0..5", {12}, Range(0, 5), 12, {1, 2, 3, 4}},
        {"seven over {2,3}", {7}, {2, 3}, 7, {1, 7}},
        {"zero over non-zero", {0}, Range(0, 3), 0, {1, 2, 3}},
        {"zero over only zero", {0}, {0}, 0, {1}},
        {"nine over {3,9}", {9}, {3, 9}, 9, {3, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameDetails::ClearOperands();
        // The operands are put straight into the sets, past the toggle and its custom list, after
        // the previous case has been cleared away.
        GameDetails::FirstSelectedOperands().insert(c.firsts.begin(), c.firsts.end());
        GameDetails::SecondSelectedOperands().insert(c.seconds.begin(), c.seconds.end());
        GameDetails::GenerateSets(OperationType::DIVISION);
        const auto* partners = GameDetails::GetSetForFirstOperand(c.first);
        ASSERT_NE(partners, nullptr);
        EXPECT_EQ(*partners, c.partners);
    }
}

TEST_F(TickrushDetails, TheOtherOperationsPairEveryFirstWithEverySecond) {
    GameDetails::AddDifficultyNumbers(3);
    for (const OperationType* op : {&OperationType::ADDITION, &OperationType::SUBTRACTION, &OperationType::MULTIPLICATION}) {
        SCOPED_TRACE(op->Value);
        GameDetails::GenerateSets(*op);
        // First operands 0 to 3 make four entries, each with the full list of seconds.
        EXPECT_EQ(GameDetails::numberSets.size(), 4u);
        for (const auto& [first, partners] : GameDetails::numberSets) EXPECT_EQ(partners, Range(0, 3));
    }
    h.ExpectLog(engine::LogLevel::Error, "Trying to generate a set for an invalid operation!");
    GameDetails::GenerateSets(OperationType::DEFAULT);
    // An invalid operation also empties the sets of the multiplication before it, so no outdated
    // partners can be found, and the lookup returns null.
    EXPECT_TRUE(GameDetails::numberSets.empty());
    EXPECT_EQ(GameDetails::GetSetForFirstOperand(0), nullptr);
}

// Many seeded draws per operation and difficulty: operands within range, subtraction
// never negative with the larger first, division whole, results at most 400, texts
// without a decimal part.
TEST_F(TickrushDetails, DrawnProblemsFollowTheOperationsRules) {
    struct Case {
        const OperationType* op;
        std::int16_t top;
    };
    const std::vector<Case> cases = {{&OperationType::ADDITION, 5},       {&OperationType::SUBTRACTION, 10},
                                     {&OperationType::MULTIPLICATION, 20}, {&OperationType::DIVISION, 20},
                                     {&OperationType::DIVISION, 5}};
    bool saw400 = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.op->Value + " to " + std::to_string(c.top));
        GameDetails::AddDifficultyNumbers(c.top);
        GameDetails::operationList = {c.op};
        for (int i = 0; i < 2000; ++i) {
            Problem p;
            ASSERT_TRUE(GameDetails::DrawProblem(p));
            ASSERT_EQ(p.operation, c.op);
            ASSERT_GE(p.operandOne, 0.0f);
            ASSERT_LE(p.result, 400.0f);
            const std::string text = GameDetails::NumberText(p.result);
            ASSERT_EQ(text.find('.'), std::string::npos) << text;
            // The largest result, 400, has three digits, and no minus sign may add a character to
            // it.
            ASSERT_LE(text.size(), 3u);
            if (c.op == &OperationType::ADDITION) {
                // Exact comparison of floats is fine here, as whole numbers this small are
                // represented exactly.
                ASSERT_EQ(p.result, p.operandOne + p.operandTwo);
            }
            if (c.op == &OperationType::SUBTRACTION) {
                ASSERT_GE(p.operandOne, p.operandTwo);
                ASSERT_EQ(p.result, p.operandOne - p.operandTwo);
            }
            if (c.op == &OperationType::MULTIPLICATION) {
                ASSERT_EQ(p.result, p.operandOne * p.operandTwo);
            }
            if (c.op == &OperationType::DIVISION) {
                ASSERT_NE(p.operandTwo, 0.0f);
                // Multiplying back must give the first operand exactly. Together with the check
                // for a decimal point this shows that the quotient is whole.
                ASSERT_EQ(p.result * p.operandTwo, p.operandOne);
            }
            ASSERT_LE(p.operandOne, c.op == &OperationType::DIVISION ? 20.0f : static_cast<float>(c.top));
            saw400 = saw400 || p.result == 400.0f;
        }
    }
    // Operands from 0 to 20 make 21 x 21 = 441 pairs, and the limit of 400 is reached by just one.
    // Seeing it shows that the top number is really drawn for both operands; the fixed seed keeps
    // this from passing on one run and failing on the next.
    EXPECT_TRUE(saw400);  // 20 x 20 comes up on hard multiplication
}

// A draw reuses the sets of the draw before only while the operation and both operand
// choices are the same: each change, a reset and a generation for another operation in
// between are followed.
TEST_F(TickrushDetails, ADrawFollowsTheChoiceMadeSinceTheDrawBefore) {
    // One operand on each side leaves a single possible problem, so any outdated set shows up as a
    // wrong number. Each block below then changes one part of the choice.
    GameDetails::FirstSelectedOperands() = {6};
    GameDetails::SecondSelectedOperands() = {2};
    GameDetails::operationList = {&OperationType::DIVISION};
    Problem p;
    ASSERT_TRUE(GameDetails::DrawProblem(p));
    EXPECT_EQ(p.result, 3.0f);
    ASSERT_TRUE(GameDetails::DrawProblem(p));
    EXPECT_EQ(p.result, 3.0f);

    // Only the second operand changes: 6 / 3 = 2, where the old set would still give 6 / 2 = 3.
    GameDetails::SecondSelectedOperands() = {3};
    ASSERT_TRUE(GameDetails::DrawProblem(p));
    EXPECT_EQ(p.operandTwo, 3.0f);
    EXPECT_EQ(p.result, 2.0f);

    // Only the first operand changes now; sets made for 6 have no entry for 9.
    GameDetails::FirstSelectedOperands() = {9};
    ASSERT_TRUE(GameDetails::DrawProblem(p));
    EXPECT_EQ(p.operandOne, 9.0f);
    EXPECT_EQ(p.result, 3.0f);

    GameDetails::SecondSelectedOperands() = {2};
    GameDetails::operationList = {&OperationType::ADDITION};
    ASSERT_TRUE(GameDetails::DrawProblem(p));
    EXPECT_EQ(p.operation, &OperationType::ADDITION);
    EXPECT_EQ(p.result, 11.0f);
    ASSERT_EQ(GameDetails::numberSets.size(), 1u);
    EXPECT_EQ(GameDetails::numberSets.at(9), Numbers{2});

    // Sets made for division in between (9 has no divisor among {2}: 1 and 9 stand in).
    GameDetails::GenerateSets(OperationType::DIVISION);
    ASSERT_EQ(GameDetails::numberSets.at(9), (Numbers{1, 9}));
    // The choice is the same as at the last draw, but the sets now belong to division. Using them
    // would pair 9 with 1 or 9 and give 10 or 18 instead of 11.
    ASSERT_TRUE(GameDetails::DrawProblem(p));
    EXPECT_EQ(p.operandTwo, 2.0f);
    EXPECT_EQ(p.result, 11.0f);
    EXPECT_EQ(GameDetails::numberSets.at(9), Numbers{2});

    // The choice made after the reset equals the one before it. Comparing choices alone would see
    // no change, so the draw must not count on sets from before the reset.
    GameDetails::ResetGameInfo();
    GameDetails::FirstSelectedOperands() = {9};
    GameDetails::SecondSelectedOperands() = {2};
    GameDetails::operationList = {&OperationType::ADDITION};
    ASSERT_TRUE(GameDetails::DrawProblem(p));
    EXPECT_EQ(p.result, 11.0f);
}

TEST_F(TickrushDetails, SubtractionShowsTheLargerOperandFirst) {
    // The chosen first operand is the smaller one. The draw swaps the pair, giving 8 - 3 = 5 and
    // not -5.
    GameDetails::FirstSelectedOperands() = {3};
    GameDetails::SecondSelectedOperands() = {8};
    GameDetails::operationList = {&OperationType::SUBTRACTION};
    Problem p;
    ASSERT_TRUE(GameDetails::DrawProblem(p));
    EXPECT_EQ(GameDetails::NumberText(p.operandOne), "8");
    EXPECT_EQ(GameDetails::NumberText(p.operandTwo), "3");
    EXPECT_EQ(GameDetails::NumberText(p.result), "5");
}

TEST_F(TickrushDetails, AFirstOperandWithoutPartnersKeepsTheProblemAndLogs) {
    // The second operands stay empty, so 4 is paired with nothing. The problem is filled with 9
    // and 11 beforehand so that any write by the failing draw would be noticed.
    GameDetails::FirstSelectedOperands() = {4};
    GameDetails::operationList = {&OperationType::ADDITION};
    Problem p;
    p.operandOne = 9.0f;
    p.result = 11.0f;
    h.ExpectLog(engine::LogLevel::Error, "Invalid amount of denominators!");
    EXPECT_FALSE(GameDetails::DrawProblem(p));
    EXPECT_EQ(p.operandOne, 9.0f);
    EXPECT_EQ(p.result, 11.0f);
}

// With nothing chosen a draw has nothing to pick from: it reports so instead of reading
// past an empty list.
TEST_F(TickrushDetails, DrawingWithoutAChoiceFailsSafely) {
    Problem p;
    // Both the operation and the operands are missing, and the operation is reported first. Once
    // it is chosen, the next draw gets as far as the missing first operands.
    h.ExpectLog(engine::LogLevel::Error, "no operation chosen");
    EXPECT_FALSE(GameDetails::DrawProblem(p));
    GameDetails::operationList = {&OperationType::ADDITION};
    h.ExpectLog(engine::LogLevel::Error, "no first operands");
    EXPECT_FALSE(GameDetails::DrawProblem(p));
}

TEST_F(TickrushDetails, NumbersShowWithoutADecimalPart) {
    // A value such as 2.5 keeps its point, and this is what lets the drawing test recognise a
    // result that is not whole by looking for a '.'.
    const std::vector<std::pair<float, std::string>> cases = {{0.0f, "0"}, {12.0f, "12"}, {400.0f, "400"}, {2.5f, "2.5"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(GameDetails::NumberText(value), text);
}

}  // namespace
}  // namespace ZeltorKorvo::Tickrush
