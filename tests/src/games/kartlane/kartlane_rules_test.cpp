/*
 * Checks the game's rules as plain objects and static functions, with no scene, harness or frames
 * behind them. Where the outcome depends on chance, most tests seed engine::Random first and
 * repeat over several seeds, asserting what must hold for each of them rather than one particular
 * shuffle. The remaining tests feed tables of inputs and expected results, often on both sides of
 * a limit. The kart motion tests step one object by hand, so their expected speeds depend on the
 * order of the calls.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "src/games/kartlane/answer_letters.h"
#include "src/games/kartlane/car_customisation.h"
#include "src/games/kartlane/countdown.h"
#include "src/games/kartlane/kart_motion.h"
#include "src/games/kartlane/race_rules.h"
#include "src/games/kartlane/track_plan.h"

namespace {

using namespace ZeltorKorvo::Kartlane;
using ZeltorKorvo::Models::Answer;
using ZeltorKorvo::Models::Question;

// Answers keep the order given here, which matters because the letter tests expect the earliest
// right and wrong ones to be kept.
Question Make(const std::vector<std::pair<std::string, bool>>& answers) {
    Question q;
    q.title = "Q";
    for (const auto& [text, right] : answers) {
        Answer a;
        a.text = text;
        a.is_correct = right;
        q.answer.push_back(a);
    }
    return q;
}

TEST(KartlaneTrackPlan, LegLengthByQuestionCount) {
    // Legs get shorter as questions are added, down to 17 from five questions on. Zero questions
    // also gives 17, not the 42 of a single one.
    const std::pair<int, int> cases[] = {{0, 17}, {1, 42}, {2, 35}, {3, 30}, {4, 25}, {5, 17}, {6, 17}, {12, 17}};
    for (const auto& [questions, length] : cases) EXPECT_EQ(TrackPlan::LegLength(questions), length) << questions;
}

TEST(KartlaneTrackPlan, PlanHasLegsTunnelsAndAClosingGrassTunnel) {
    for (std::uint32_t seed : {1u, 7u, 99u}) {
        for (int legs = 1; legs <= 6; ++legs) {
            engine::Random::InitState(seed);
            TrackPlan plan;
            plan.totalLegs = legs;
            plan.numSegs = TrackPlan::LegLength(legs);
            plan.GenerateRace();
            // One leg is its open segments followed by its tunnel. The extra 1 in the size below
            // is the closing tunnel segment, which belongs to no leg.
            const int per = plan.numSegs + plan.tunnelLength;
            ASSERT_EQ(static_cast<int>(plan.segs.size()), legs * per + 1);
            EXPECT_EQ(plan.segs.back().trackType, TrackType::TUNNEL);
            EXPECT_EQ(plan.segs.back().biome, Biome::GRASS);
            EXPECT_EQ(plan.segs.front().biome, Biome::GRASS);
            for (int leg = 0; leg < legs; ++leg) {
                const Biome biome = plan.segs[static_cast<std::size_t>(leg * per)].biome;
                // Only neighbouring legs have to differ, so a biome may come back later in the
                // race.
                if (leg > 0) {
                    EXPECT_NE(biome, plan.segs[static_cast<std::size_t>((leg - 1) * per)].biome) << seed;
                }
                for (int i = 0; i < per; ++i) {
                    const auto& s = plan.segs[static_cast<std::size_t>(leg * per + i)];
                    EXPECT_EQ(s.biome, biome);
                    // The tunnel sits at the end of its leg and carries that leg's biome, so the
                    // biome changes at the first segment after the tunnel.
                    EXPECT_EQ(s.trackType, i < plan.numSegs ? TrackType::THREE_LANES : TrackType::TUNNEL);
                }
            }
            // A segment is 48 units long. The closing segment is left out of the length, so the
            // race ends where that segment begins.
            EXPECT_FLOAT_EQ(plan.Length(), static_cast<float>(legs * per) * 48.0f);
        }
    }
}

TEST(KartlaneTrackPlan, TilePoolArithmetic) {
    TrackPlan plan;
    // With one leg of 42 segments the numbers below can be worked out by hand. The random biomes
    // play no part in them, so no seed is set.
    plan.totalLegs = 1;
    plan.numSegs = 42;
    plan.GenerateRace();
    // Slots to hide in a pool of 5.
    const std::pair<int, int> slots[] = {{0, 2}, {1, 3}, {2, 4}, {3, 0}, {4, 1}};
    // The slot to hide is two further on, wrapped at the pool size: index 3 gives 5, which wraps
    // to 0.
    for (const auto& [index, hide] : slots) EXPECT_EQ(TrackPlan::SlotToHide(index, 5), hide);
    EXPECT_FLOAT_EQ(TrackPlan::TileZ(0), 96.0f);
    EXPECT_TRUE(plan.WantsTile(0.0f, 0));
    // Tile 1 becomes due somewhere between 45 and 45.5 units. An index past the last segment is
    // refused however far the kart has come.
    EXPECT_FALSE(plan.WantsTile(45.0f, 1));
    EXPECT_TRUE(plan.WantsTile(45.5f, 1));
    EXPECT_FALSE(plan.WantsTile(1e6f, static_cast<int>(plan.segs.size())));
    // The index trails the number of tiles shown by three and is held at 0: 10 shown gives 7,
    // while 1 shown gives 0 and not -2.
    const std::pair<int, int> under[] = {{0, 0}, {1, 0}, {3, 0}, {4, 1}, {10, 7}};
    for (const auto& [shown, index] : under) EXPECT_EQ(plan.SegmentIndexUnderPlayer(shown), index) << shown;
    // From 2 to the tunnel at 42 are 40 segments of 48 units, which take 40 seconds at speed 48.
    // At 44 the tunnel has already begun, so the time is 0 rather than negative.
    EXPECT_FLOAT_EQ(plan.TimeUntilTunnel(2, 48.0f), 40.0f);
    EXPECT_FLOAT_EQ(plan.TimeUntilTunnel(44, 48.0f), 0.0f);
    EXPECT_FLOAT_EQ(plan.RacePercent(plan.Length() / 2.0f), 0.5f);
}

TEST(KartlaneAnswerLetters, KeepsOneRightAndThreeWrongAnswers) {
    for (std::uint32_t seed = 1; seed < 20; ++seed) {
        engine::Random::InitState(seed);
        AnswerLetters letters;
        letters.Assign(Make({{"w1", false}, {"r1", true}, {"w2", false}, {"r2", true}, {"w3", false}, {"w4", false},
                             {"w5", false}}));
        EXPECT_EQ(letters.letters, 4);
        std::set<std::string> used;
        for (const auto& a : letters.AnswerArrayInOrder()) used.insert(a);
        // Of the seven answers the first right one and the first three wrong ones stay; r2, w4 and
        // w5 are dropped. Comparing sets leaves open which letter each answer got.
        EXPECT_EQ(used, (std::set<std::string>{"r1", "w1", "w2", "w3"}));
        EXPECT_EQ(letters.AnswerFor(letters.RightLetter()), "r1");
    }
}

TEST(KartlaneAnswerLetters, LetterStringsAndDuplicateText) {
    engine::Random::InitState(3);
    AnswerLetters letters;
    letters.Assign(Make({{"cat", true}, {"dog", false}}));
    const auto order = letters.AnswerArrayInOrder();
    EXPECT_EQ(letters.AnswerLetterStrings(), "A) " + order[0] + "\nB) " + order[1] + "\n");
    // With two answers the last two places stay empty strings, and the letter text above has no
    // lines for them.
    EXPECT_EQ(order[2], "");
    EXPECT_EQ(order[3], "");
    // Two answers with the same text: the text keeps the first letter it got.
    AnswerLetters same;
    same.Assign(Make({{"sun", true}, {"sun", false}}));
    EXPECT_EQ(same.answerLetterDic.at("sun"), "A");
    // B still leads to the text, although the text itself leads to A.
    EXPECT_EQ(same.letterAnswerDic.at("B"), "sun");
}

TEST(KartlaneAnswerLetters, DrawNeverGivesMoreThanFiveWrongOrTwoRightInARow) {
    for (std::uint32_t seed = 1; seed < 10; ++seed) {
        engine::Random::InitState(seed);
        AnswerLetters letters;
        letters.Assign(Make({{"r", true}, {"a", false}, {"b", false}, {"c", false}}));
        int wrongRun = 0, rightRun = 0, rights = 0;
        for (int i = 0; i < 2000; ++i) {
            std::string letter;
            const bool right = letters.Draw(letter);
            // The returned flag and the letter must agree, since the flag says whether the token
            // counts as right and the letter is what it shows.
            EXPECT_EQ(letters.AnswerFor(letter) == "r", right);
            rights += right;
            wrongRun = right ? 0 : wrongRun + 1;
            rightRun = right ? rightRun + 1 : 0;
            ASSERT_LE(wrongRun, 5);
            ASSERT_LE(rightRun, 3);  // two by chance, a third only when forced by five wrong
        }
        // The lower bound follows from the cap on wrong runs: at least one right in every six
        // draws makes 333 in 2000. The upper bound is a separate limit, keeping right tokens under
        // 45 percent.
        EXPECT_GT(rights, 300);
        EXPECT_LT(rights, 900);
    }
}

TEST(KartlaneAnswerLetters, ForcedDrawsAreRightAndNoWrongAnswersGiveOnlyRightTokens) {
    engine::Random::InitState(5);
    AnswerLetters letters;
    letters.Assign(Make({{"r", true}, {"a", false}}));
    // Forcing is a state and not a single ticket: it still holds after 30 draws.
    letters.SetForced(true);
    std::string letter;
    for (int i = 0; i < 30; ++i) EXPECT_TRUE(letters.Draw(letter));
    AnswerLetters only;
    // With no wrong answer to pick from, a draw has to fall back on the right one, whose letter is
    // A as it is the sole answer.
    only.Assign(Make({{"yes", true}}));
    for (int i = 0; i < 30; ++i) {
        EXPECT_TRUE(only.Draw(letter));
        EXPECT_EQ(letter, "A");
    }
    // A question needs a right answer to be playable, however many wrong ones it has.
    EXPECT_FALSE(AnswerLetters::Playable(Make({{"a", false}, {"b", false}})));
    EXPECT_TRUE(AnswerLetters::Playable(Make({{"a", false}, {"b", true}})));
}

TEST(KartlaneRaceRules, PlaceBonusTextAndTies) {
    struct Case {
        float player;
        std::vector<float> ai;
        int place;
        int bonus;
        const char* text;
    };
    // The place is one more than the number of karts strictly ahead, so a tie goes to the player:
    // 100 against 100, 100 and 99 is still 1st. The bonus drops by 10 a place and has levelled out
    // at 70 by 5th.
    const Case cases[] = {{100, {10, 20, 30}, 1, 100, "1st"},
                          {100, {100, 100, 99}, 1, 100, "1st"},
                          {100, {101, 20, 30}, 2, 90, "2nd"},
                          {100, {101, 120, 30}, 3, 80, "3rd"},
                          {0, {1, 2, 3, 4}, 5, 70, "5th"},
                          {0, {1, 2, 3, 4, 5, 6, 7}, 8, 70, "8th"}};
    for (const auto& c : cases) {
        const int place = RaceRules::PolePosition(c.player, c.ai);
        EXPECT_EQ(place, c.place);
        EXPECT_EQ(RaceRules::PlaceBonus(place), c.bonus);
        EXPECT_EQ(RaceRules::PlaceText(place), c.text);
    }
    EXPECT_TRUE(RaceRules::Counted(5));
    EXPECT_FALSE(RaceRules::Counted(4));
}

TEST(KartlaneRaceRules, GridAndProfiles) {
    // Row n - 1 holds the offset for kart n, as karts count from 1. The x values are the three
    // lanes; z does not grow steadily with n, for kart 4 at 155 stands behind kart 2 at 165.
    const float expected[][2] = {{-7.5f, 42.5f}, {7.5f, 165}, {0, 240}, {-7.5f, 155}, {7.5f, 390}, {0, 465}, {-7.5f, 267.5f}};
    for (int n = 1; n <= 7; ++n) {
        EXPECT_FLOAT_EQ(RaceRules::GridOffset(n).x, expected[n - 1][0]) << n;
        EXPECT_FLOAT_EQ(RaceRules::GridOffset(n).z, expected[n - 1][1]) << n;
    }
    // Karts 1 to 7 each get a different profile. Numbers outside that range, here 0 and 8, get
    // profile 0.
    const int profiles[] = {0, 1, 3, 4, 2, 6, 7, 5};
    for (int n = 0; n <= 7; ++n) EXPECT_EQ(RaceRules::BehaviorFor(n), profiles[n]);
    EXPECT_EQ(RaceRules::BehaviorFor(8), 0);
}

TEST(KartlaneRaceRules, ContactDecisions) {
    using C = RaceRules::Contact;
    struct Case {
        bool boost;
        float rig, kart;
        bool left, right;
        C outcome;
    };
    // A boost decides first, even with a difference of 100. Otherwise a difference of 6.5 spins
    // the side with the lower value, while at 6 the left and right flags decide: the player dodges
    // away from the flagged side, and with neither flag the kart bounces.
    const Case cases[] = {{true, 0, 100, false, false, C::KnockAside}, {false, 0, 6.5f, false, false, C::PlayerSpins},
                          {false, 6.5f, 0, false, false, C::KartSpins},  {false, 0, 6, true, false, C::PlayerDodgesRight},
                          {false, 0, 0, false, true, C::PlayerDodgesLeft}, {false, 6, 0, false, false, C::KartBounces}};
    for (const auto& c : cases) EXPECT_EQ(RaceRules::PlayerContact(c.boost, c.rig, c.kart, c.left, c.right), c.outcome);
    using K = RaceRules::KartContact;
    // A difference of 7 spins the lower side whatever the last two values are here. At 3 those two
    // decide: equal values give nothing, unequal ones a reversal and a spin.
    EXPECT_EQ(RaceRules::BetweenKarts(0, 7, 0, 0), K::ThisSpins);
    EXPECT_EQ(RaceRules::BetweenKarts(7, 0, 0, 0), K::OtherSpins);
    EXPECT_EQ(RaceRules::BetweenKarts(0, 3, 7.5f, 7.5f), K::Nothing);
    EXPECT_EQ(RaceRules::BetweenKarts(0, 3, 3.0f, 7.5f), K::ThisReversesOtherSpins);
}

TEST(KartlaneKartMotion, BoostAddsUpAndReturnsToDefault) {
    KartMotion k;
    k.boostIterator = 1.0f;
    k.Start();
    k.StartBoost();
    const float dt = 0.1f;
    k.Step(dt);
    // The gain is per call and not per second: a step of 0.1 reaches 38 here, and so does one of
    // 0.25 in the spin test.
    EXPECT_FLOAT_EQ(k.speed, 38.0f);
    k.StartBoost();  // two seconds in all
    k.Step(dt);
    // Another gain of 3 would make 41, so 40 is the ceiling.
    EXPECT_FLOAT_EQ(k.speed, 40.0f);
    // Two steps have already run. Two seconds of boost at 0.1 a step end at frame 20; the limit of
    // 100 stops the loop if the boost never runs out.
    int frames = 2;
    while (k.boostTotal > 0.0f && frames < 100) {
        k.Step(dt);
        EXPECT_LE(k.speed, 40.0f);
        ++frames;
    }
    EXPECT_EQ(frames, 20);
    for (float expected : {39.0f, 38.0f, 37.0f, 36.0f, 35.0f}) {
        k.Step(dt);
        EXPECT_FLOAT_EQ(k.speed, expected);
    }
    EXPECT_FALSE(k.isBoost);
}

TEST(KartlaneKartMotion, SpinOutCutsTheBoostSlowsForASecondAndBlocksSteering) {
    KartMotion k;
    k.Start();
    k.StartBoost();
    k.Step(0.25f);
    EXPECT_FLOAT_EQ(k.speed, 38.0f);
    k.StartSlowDown();
    EXPECT_FALSE(k.isBoost);
    EXPECT_FALSE(k.canMove);
    // Each step takes off 3. Steering is checked before each one, so it must stay blocked until
    // the fourth quarter of a second has passed.
    for (float expected : {35.0f, 32.0f, 29.0f, 26.0f}) {
        EXPECT_FALSE(k.canMove);
        k.Step(0.25f);
        EXPECT_FLOAT_EQ(k.speed, expected);
    }
    EXPECT_TRUE(k.canMove);  // one second has passed
    k.Step(0.25f);
    EXPECT_FLOAT_EQ(k.speed, 27.0f);
    // Nine more steps of 1 would take 27 to 36, so this also checks that recovery stops at 35.
    for (int i = 0; i < 9; ++i) k.Step(0.25f);
    EXPECT_FLOAT_EQ(k.speed, 35.0f);
    EXPECT_FALSE(k.isWrong);
    // A long spin bottoms out at the slow speed.
    k.StartSlowDown();
    for (int i = 0; i < 3; ++i) k.Step(0.1f);
    // Taking 3 from 11 would give 8, so the result shows the floor of 10.
    k.speed = 11.0f;
    k.Step(0.1f);
    EXPECT_FLOAT_EQ(k.speed, 10.0f);
}

TEST(KartlaneKartMotion, LanesStayOnTheTrack) {
    KartMotion k;
    const std::pair<std::vector<int>, float> cases[] = {
        {{-1}, -7.5f}, {{-1, -1, -1}, -7.5f}, {{1, 1, 1}, 7.5f}, {{1, -1}, 0.0f}, {{-1, 1, 1, 1}, 7.5f}};
    for (const auto& [moves, x] : cases) {
        k.targetX = 0.0f;
        // Moves past an outer lane are dropped and not saved up: -1, 1, 1, 1 goes to -7.5, 0, 7.5
        // and stays there.
        for (int d : moves) k.ShiftTo(d);
        EXPECT_FLOAT_EQ(k.targetX, x);
    }
}

TEST(KartlaneCustomisation, DigitsEyesAndPagesWrapAround) {
    CarCustomisation c;
    EXPECT_EQ(c.Label(), "1");
    // True picks the ones digit, false the tens. Ten steps bring the ones back to 1 without a
    // carry; had the tens become 1, the decrease below would give 0 and not 9.
    for (int i = 0; i < 10; ++i) c.IncreaseCarNum(true);
    EXPECT_EQ(c.ones, 1);
    c.DecreaseCarNum(false);
    EXPECT_EQ(c.tens, 9);
    EXPECT_EQ(c.Label(), "91");
    c.tens = 0;
    c.ones = 0;
    EXPECT_EQ(c.Label(), "0");
    c.tens = 1;
    EXPECT_EQ(c.Label(), "10");
    c.eyeType = 9;
    c.ChangeEyeType(true);
    EXPECT_EQ(c.eyeType, 0);
    c.ChangeEyeType(false);
    EXPECT_EQ(c.eyeType, 9);
    // Pages stop at both ends, 0 and 2. A further step forward from the last page opens the
    // confirmation instead.
    c.PrevPanel();
    EXPECT_EQ(c.panelNum, 0);
    c.NextPanel();
    c.NextPanel();
    EXPECT_FALSE(c.confirmOpen);
    c.NextPanel();
    EXPECT_EQ(c.panelNum, 2);
    EXPECT_TRUE(c.confirmOpen);
}

TEST(KartlaneCountdown, WordsBySecondsLeft) {
    Countdown c;
    EXPECT_LE(c.TimeLeft(5.0f), 0);
    c.Reset(4.0f, 10.0f);
    // Four seconds run from time 10, so 3.5 left shows ready, 2.8 set and 1.9 go. Both the full 4
    // seconds and the last half second have no word.
    const std::pair<float, const char*> cases[] = {
        {10.0f, ""}, {10.5f, "rsg_ready"}, {11.2f, "rsg_set"}, {12.1f, "rsg_go"}, {13.5f, ""}, {14.2f, ""}};
    for (const auto& [now, word] : cases) EXPECT_EQ(Countdown::WordKey(c.TimeLeft(now)), word) << now;
}

}  // namespace
