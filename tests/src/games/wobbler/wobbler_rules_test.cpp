/*
 * Checks the game's rules as plain calculations, mostly by running tables of inputs and expected
 * results through static functions. Boss health, spawn intervals, coins, prices, slide limits and
 * viewports need no scene, and neither do the colour conversions; a harness appears only where
 * error logs are counted. The answer chooser is the exception to the stateless pattern: its result
 * depends on earlier calls, so its tables list sequences of draws.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/testing/harness.h"
#include "src/games/wobbler/answer_chooser.h"
#include "src/games/wobbler/color_tools.h"
#include "src/games/wobbler/wobbler_rules.h"

namespace {

using ZeltorKorvo::Wobbler::AnswerChooser;
using ZeltorKorvo::Wobbler::BossType;
using ZeltorKorvo::Wobbler::ColorTools;
using ZeltorKorvo::Wobbler::WobblerRules;

TEST(WobblerRules, BossHealthIsTheTypesBasePlus125PerLevel) {
    struct Case {
        BossType type;
        int level;
        int health;
    };
    // Level 0 rows pin the bases of 500, 750 and 1000; the others add the levels, for example 1000
    // + 3 * 125 = 1375.
    const std::vector<Case> cases = {
        {BossType::Vexaroo, 0, 500},   {BossType::Ploddoc, 0, 750},  {BossType::Gruffwick, 0, 1000},
        {BossType::Vexaroo, 2, 750},   {BossType::Ploddoc, 1, 875},  {BossType::Gruffwick, 3, 1375},
    };
    for (const auto& c : cases) EXPECT_EQ(WobblerRules::BossHealth(c.type, c.level), c.health) << c.level;
}

TEST(WobblerRules, TheRunnerIntervalShrinksByHalfASecondPerBossDownToTwo) {
    const std::vector<float> expected = {4.5f, 4.0f, 3.5f, 3.0f, 2.5f, 2.0f, 2.0f, 2.0f};
    float max = 5.0f;
    for (float e : expected) {
        // Each result is fed back in as the next maximum. Starting from 5.0, the sixth call
        // reaches 2.0, and the last two show that the floor holds.
        max = WobblerRules::NextSpawnMax(max, 2.0f, 0.5f);
        EXPECT_FLOAT_EQ(max, e);
    }
}

TEST(WobblerRules, AWrongAnswerCostsFiveHundredFlooredAtZero) {
    const std::vector<std::pair<float, float>> cases = {{0.0f, 0.0f}, {450.0f, 0.0f}, {500.0f, 0.0f}, {1050.0f, 550.0f}};
    for (auto [coins, left] : cases) EXPECT_FLOAT_EQ(WobblerRules::CoinsAfterWrongAnswer(coins), left) << coins;
}

TEST(WobblerRules, ShopPricesRiseByAHundredFromCharacterTwo) {
    // Characters count from 1, so character n sits at index n - 1. The first is free; from the
    // second on the price is 550 + 100 * (n - 2), giving 1150 for the eighth.
    const std::vector<int> prices = {0, 550, 650, 750, 850, 950, 1050, 1150};
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(WobblerRules::CharacterPrice(n), prices[static_cast<std::size_t>(n - 1)]);
        EXPECT_EQ(WobblerRules::CharacterForPrice(prices[static_cast<std::size_t>(n - 1)]), n);
    }
    // The two failure values differ: an unknown character costs -1, since 0 is a real price, while
    // an unmatched price yields character 0, since numbering starts at 1.
    EXPECT_EQ(WobblerRules::CharacterPrice(9), -1);
    EXPECT_EQ(WobblerRules::CharacterForPrice(600), 0);
    EXPECT_EQ(WobblerRules::CharacterForPrice(-1), 0);
}

TEST(WobblerRules, TheStripSlidesOnlyWithinItsLimits) {
    EXPECT_TRUE(WobblerRules::CanSlideLeft(-651.0f));
    EXPECT_FALSE(WobblerRules::CanSlideLeft(-652.0f));
    EXPECT_TRUE(WobblerRules::CanSlideRight(651.0f));
    EXPECT_FALSE(WobblerRules::CanSlideRight(652.0f));
}

TEST(WobblerRules, TheViewportKeepsTheTargetAspect) {
    struct Case {
        float w, h;
        engine::Rect rect;
    };
    // The target ratio is 16/9, about 1.778. A 2000x1000 screen has ratio 2, so the width shrinks
    // to 1.778 / 2 = 0.889 and the remaining 0.111 is split between both sides. At 1200x900 the
    // height becomes 1.333 / 1.778 = 0.75, leaving 0.125 above and below.
    const std::vector<Case> cases = {
        {2000.0f, 1000.0f, {0.0555556f, 0.0f, 0.8888889f, 1.0f}},  // wider: pillar-box
        {1200.0f, 900.0f, {0.0f, 0.125f, 1.0f, 0.75f}},            // 4:3: letter-box
        {1920.0f, 1080.0f, {0.0f, 0.0f, 1.0f, 1.0f}},              // the target itself
    };
    for (const auto& c : cases) {
        const auto r = WobblerRules::ViewportFor(c.w, c.h, 16.0f, 9.0f);
        EXPECT_NEAR(r.x, c.rect.x, 1e-4f) << c.w;
        EXPECT_NEAR(r.y, c.rect.y, 1e-4f) << c.w;
        EXPECT_NEAR(r.width, c.rect.width, 1e-4f) << c.w;
        EXPECT_NEAR(r.height, c.rect.height, 1e-4f) << c.w;
    }
}

TEST(WobblerColorTools, HexTextsBecomeColoursWithOrWithoutPrefixes) {
    struct Case {
        const char* text;
        int r, g, b, a;
    };
    // Alpha is read only from a complete fourth pair: 40 in hex gives 64, while the single seventh
    // digit of the last entry is ignored and alpha stays 255.
    const std::vector<Case> cases = {
        {"f9765d", 249, 118, 93, 255}, {"#f9765d", 249, 118, 93, 255}, {"0xf9765d", 249, 118, 93, 255},
        {"F9765D40", 249, 118, 93, 64}, {"#00000000", 0, 0, 0, 0},      {"f9765d4", 249, 118, 93, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto colour = ColorTools::HexTocolor(c.text);
        // Has to be an ASSERT, because the next line dereferences the optional.
        ASSERT_TRUE(colour.has_value());
        const engine::Color32 bytes(*colour);
        EXPECT_EQ(bytes.r, c.r);
        EXPECT_EQ(bytes.g, c.g);
        EXPECT_EQ(bytes.b, c.b);
        EXPECT_EQ(bytes.a, c.a);
    }
}

TEST(WobblerColorTools, ANonHexTextFailsWithAnError) {
    engine::testing::Harness h;
    h.ExpectLog(engine::LogLevel::Error, "is not a hexadecimal colour");
    // Two ways to fail: six characters that are not all hex digits, and valid digits that are too
    // few. Each must log once, hence the count of 2.
    EXPECT_FALSE(ColorTools::HexTocolor("zz765d").has_value());
    EXPECT_FALSE(ColorTools::HexTocolor("f976").has_value());
    EXPECT_EQ(h.LogCount(engine::LogLevel::Error, "is not a hexadecimal colour"), 2);
}

TEST(WobblerColorTools, ColoursBecomeSixUpperCaseDigits) {
    // Alpha is dropped from the text, and small values keep their leading zero, so 10 becomes 0A.
    EXPECT_EQ(ColorTools::ColorToHex(engine::Color32(249, 118, 93, 10)), "F9765D");
    EXPECT_EQ(ColorTools::ColorToHex(engine::Color32(0, 10, 255, 255)), "000AFF");
}

// Draws: odd asks for a wrong answer, even for a right one.
TEST(WobblerAnswerChooser, NeverTwoRightAnswersInARowAndWrongOnesCountTwice) {
    struct Step {
        int draw;
        bool right;
        int wrongCount;
        bool previousWasCorrect;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // An odd draw answered wrongly adds 2 and clears previousWasCorrect. An even draw refused
    // because of an earlier right answer adds only 1 and leaves the flag set, so draws 0, 2, 4
    // give right, wrong, wrong with counts 0, 1, 2. Once the count stands at 4, even an odd draw
    // comes out right and resets it to 0.
    const std::vector<Case> cases = {
        {"right then right", {{0, true, 0, true}, {2, false, 1, true}, {4, false, 2, true}}},
        {"wrong counts twice", {{1, false, 2, false}, {3, false, 4, false}, {5, true, 0, true}}},
        {"a right after wrongs", {{1, false, 2, false}, {0, true, 0, true}, {1, false, 2, false}}},
        {"the fourth wrong turns right",
         {{1, false, 2, false}, {2, true, 0, true}, {1, false, 2, false}, {1, false, 4, false}, {1, true, 0, true},
          {1, false, 2, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh for each case but shared by its steps, since every expected value builds on the
        // draws before it.
        AnswerChooser chooser;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE(i);
            const auto& s = c.steps[i];
            EXPECT_EQ(chooser.Decide(s.draw), s.right);
            EXPECT_EQ(chooser.wrongAnswerCount, s.wrongCount);
            EXPECT_EQ(chooser.previousWasCorrect, s.previousWasCorrect);
        }
    }
}

TEST(WobblerAnswerChooser, AfterARightAnswerTheNextIsAlwaysWrong) {
    // Even first draws make a fresh chooser answer right, which the ASSERT confirms; each is then
    // paired with all 100 possible second draws, odd and even.
    for (int first = 0; first < 100; first += 2) {
        for (int next = 0; next < 100; ++next) {
            AnswerChooser chooser;
            ASSERT_TRUE(chooser.Decide(first));
            EXPECT_FALSE(chooser.Decide(next)) << first << " " << next;
        }
    }
}

}  // namespace
