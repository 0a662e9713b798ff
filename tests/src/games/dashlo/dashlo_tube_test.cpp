/*
 * Steps a Dashlo round frame by frame through DashloRun and checks the tube it flies through: how
 * rings are spaced and reused, where question walls stand, and how answer tokens are dealt, picked
 * up and listed. A test builds a run, loads it and idles until the first question opens; from
 * there it reads the game's public fields, and in places overwrites them to force a case. Load has
 * to come before ToFirstQuestion, since the latter starts play on the loaded scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "src/games/dashlo/cube_platform.h"
#include "tests/src/games/dashlo/dashlo_run.h"

namespace {

using namespace dashlo_test;
using ZeltorKorvo::Dashlo::CubePlatform;
using ZeltorKorvo::Dashlo::PlatformParent;

// The 400-frame cap turns a question that never opens into a failed assertion instead of an
// endless loop. An ASSERT here returns from this helper alone, so callers wrap the call in
// ASSERT_NO_FATAL_FAILURE to stop as well.
void ToFirstQuestion(DashloRun& run) {
    ASSERT_NO_FATAL_FAILURE(run.StartPlaying());
    for (int f = 0; f < 400 && run.questionsSeen == 0; ++f) run.Drive(Style::Idle);
    ASSERT_EQ(run.questionsSeen, 1);
}

// Counts by each object's own active flag, so items left switched on inside a ring that is itself
// inactive still count. A cube showing both a triangle and a token adds 2.
int Items(PlatformParent& ring) {
    int n = 0;
    for (auto& cube : ring.CubePlatforms) {
        n += cube->triangle->activeSelf() ? 1 : 0;
        n += cube->token->activeSelf() ? 1 : 0;
    }
    return n;
}

TEST(DashloTube, OnlyItemRingsCarryItemsOrAWallAndTheFirstOnesAreBare) {
    DashloRun run(Sums(3));
    run.Load();
    ASSERT_NO_FATAL_FAILURE(ToFirstQuestion(run));
    auto& game = run.game();
    ASSERT_EQ(static_cast<int>(game.listPlatform.size()), game.numPlatformAtStart);
    // Keying by z sorts the active rings from near to far. Two rings at the same z would share one
    // entry, and the size check below would then come up short.
    std::map<float, PlatformParent*> byZ;
    for (auto& ring : game.listPlatform) {
        if (ring->gameObject()->activeSelf()) byZ[ring->transform()->position().z] = ring.Get();
    }
    ASSERT_EQ(static_cast<int>(byZ.size()), game.totalPlatforms);
    int itemRings = 0;
    // The walk begins at the start ring, so the first pooled ring is also held to one ring length
    // beyond it.
    float previous = game.startRing->transform()->position().z;
    for (auto& [z, ring] : byZ) {
        EXPECT_NEAR(z - previous, DashloScene::kRingLength, 1e-3f) << "rings stand end to end";
        previous = z;
        // Kind 1 is the one that may carry items; rings of other kinds must have neither items nor
        // a glass pane.
        if (ring->platformNum != 1) {
            EXPECT_EQ(Items(*ring), 0) << "kind " << ring->platformNum << " at " << z;
            EXPECT_FALSE(ring->Glasspane->activeSelf());
            continue;
        }
        ++itemRings;
        const int items = Items(*ring);
        // Counts item rings by distance, not by list order: the two nearest must be bare, and from
        // the third on each shows one or two items.
        if (itemRings <= 2) {
            EXPECT_EQ(items, 0) << "the first item rings are bare";
        } else {
            EXPECT_GE(items, 1) << z;
            EXPECT_LE(items, 2) << z;
        }
    }
    // Without this, a tube with hardly any item rings would pass the loop above almost unchecked.
    EXPECT_GT(itemRings, 10);
}

TEST(DashloTube, RingsThatFallBehindComeBackAheadWithTheirKindAndTheStartRingStaysAway) {
    DashloRun run(Sums(3));
    run.Load();
    ASSERT_NO_FATAL_FAILURE(ToFirstQuestion(run));
    auto& game = run.game();
    PlatformParent* first = nullptr;
    for (auto& ring : game.listPlatform) {
        // Picks the ring with the lowest z, the next to fall behind. The pointer is kept so that
        // the same object can be recognised after it has moved.
        if (first == nullptr || ring->transform()->position().z < first->transform()->position().z) first = ring.Get();
    }
    const int kind = first->platformNum;
    // Taken before the run goes on, because the game's own value may advance; a ring found beyond
    // this old end must have been laid out again.
    const float farEnd = game.lastPosZ;
    run.Seconds(3.0f);
    for (int f = 0; f < 200 && first->transform()->position().z < farEnd; ++f) run.Drive(Style::Idle);
    EXPECT_GT(first->transform()->position().z, farEnd) << "laid out again at the far end";
    EXPECT_EQ(first->platformNum, kind);
    EXPECT_FALSE(game.startRing->gameObject()->activeSelf());
    EXPECT_EQ(static_cast<int>(game.listPlatform.size()), game.numPlatformAtStart + 1)
        << "the start ring left a gap the pool filled with one new ring";
}

TEST(DashloTube, TheWallForEachQuestionStandsAboutTwoHundredAndSeventeenFurtherOn) {
    DashloRun run(Sums(3));
    run.Load();
    ASSERT_NO_FATAL_FAILURE(ToFirstQuestion(run));
    auto& game = run.game();
    EXPECT_FLOAT_EQ(game.currentWallDistance, game.distanceToNextWall);
    // Idling is enough to reach the second question, because the rig moves forward without
    // steering.
    for (int f = 0; f < 4000 && run.questionsSeen < 2; ++f) run.Drive(Style::Idle);
    ASSERT_EQ(run.questionsSeen, 2);
    EXPECT_NEAR(game.rigZ(), game.distanceToNextWall, 6.0f) << "the second question opens at the first wall";
    EXPECT_FLOAT_EQ(game.currentWallDistance, 2.0f * game.distanceToNextWall);
    // The question number counts from zero, so 1 goes with the panel text Q2.
    EXPECT_EQ(game.currentQuestionNum, 1);
    EXPECT_EQ(run.lastPanelQuestion, "Q2");
}

TEST(DashloTokens, TheRightTokenRuleAndAPickup) {
    DashloRun run(Sums(3), 21);
    run.Load();
    ASSERT_NO_FATAL_FAILURE(ToFirstQuestion(run));
    run.Seconds(0.6f);
    auto& game = run.game();
    std::vector<AnswerToken*> tokens;
    for (auto& ring : game.listPlatform) {
        for (auto* t : ring->gameObject()->GetComponentsInChildren<AnswerToken>()) tokens.push_back(t);
    }
    ASSERT_GE(tokens.size(), 10u);
    AnswerToken* token = tokens.back();

    // Past the mark: right, and the mark moves on by 217/11.
    game.zNextCorrectPosition = token->transform()->position().z - 1.0f;
    // Copied before AssignAnswer, which moves the game's own mark on when it deals a right answer.
    const float mark = game.zNextCorrectPosition;
    token->AssignAnswer();
    EXPECT_TRUE(token->isCorrect);
    EXPECT_EQ(token->letter, game.GetCorrectAnswerLetter());
    EXPECT_EQ(token->answer, "3");
    EXPECT_NEAR(game.zNextCorrectPosition, mark + game.distanceToNextWall / 11.0f, 1e-3f);

    // Behind the mark: right after three wrong ones in a row, otherwise one in ten.
    game.zNextCorrectPosition = 1e6f;
    // Three wrong in a row force a right answer even far behind the mark, and dealing it must set
    // the count back to 0.
    game.consecutiveWrong = 3;
    token->AssignAnswer();
    EXPECT_TRUE(token->isCorrect);
    EXPECT_EQ(game.consecutiveWrong, 0);
    int right = 0;
    for (int k = 0; k < 500; ++k) {
        // Reset on each pass so that the three-in-a-row rule never steps in and the one-in-ten
        // chance is measured alone.
        game.consecutiveWrong = 0;
        token->AssignAnswer();
        right += token->isCorrect ? 1 : 0;
        if (!token->isCorrect) {
            EXPECT_NE(token->letter, game.GetCorrectAnswerLetter());
            EXPECT_EQ(token->answer, game.GetIncorrectAnswerString(token->letter).value_or("?"));
        }
    }
    // One in ten of 500 is about 50. The limits of 25 and 85 lie more than three standard
    // deviations (about 6.7 each) away, so ordinary chance stays inside them.
    EXPECT_GT(right, 25);
    EXPECT_LT(right, 85);

    // A pickup of a right coin: 100 points, one towards the question, gone for 3 s.
    token->SetAsCorrectAnswer();
    // Score, count and speed are read just before the pickup, so the checks below measure what
    // this one coin adds, whatever the run did earlier.
    const int score = game.score;
    const int count = game.timesQuestionWasAnsweredCorrectly;
    const float speed = run.ball().boost->gauge.speed;
    run.ball().CollectObject(token->cylinder.Get());
    EXPECT_EQ(game.score, score + 100);
    EXPECT_EQ(game.timesQuestionWasAnsweredCorrectly, count + 1);
    EXPECT_FLOAT_EQ(run.ball().boost->gauge.speed, speed + 0.5f);
    EXPECT_FALSE(token->Collectable());
    run.ball().CollectObject(token->cylinder.Get());
    EXPECT_EQ(game.score, score + 100) << "a coin cannot be picked twice";
    // 2.5 s falls short of the 3 s wait and the further second passes it, so the return is pinned
    // between 2.5 and 3.5 s.
    run.Seconds(2.5f);
    EXPECT_FALSE(token->Collectable());
    run.Seconds(1.0f);
    EXPECT_TRUE(token->Collectable()) << "back three seconds later";
}

// What a ring's list of shown tokens must match: the tokens found below it now.
std::vector<AnswerToken*> FoundBelow(PlatformParent& ring) { return ring.gameObject()->GetComponentsInChildren<AnswerToken>(); }

TEST(DashloTokens, ARingsShownTokensFollowWhatItShows) {
    DashloRun run(Sums(3));
    run.Load();
    ASSERT_NO_FATAL_FAILURE(ToFirstQuestion(run));
    auto& game = run.game();
    PlatformParent* ring = nullptr;
    for (auto& r : game.listPlatform) {
        // There is no break, so the last active ring with tokens is the one tested.
        if (r->gameObject()->activeInHierarchy() && !FoundBelow(*r).empty()) ring = r.Get();
    }
    ASSERT_NE(ring, nullptr);
    const std::vector<AnswerToken*> shown = FoundBelow(*ring);
    EXPECT_EQ(ring->ActiveTokens(), shown);

    // A token hidden leaves the list; tokens shown on the other sides join it, in the
    // order of the sides.
    auto* hidden = shown.front();
    hidden->gameObject()->SetActive(false);
    EXPECT_EQ(ring->ActiveTokens(), FoundBelow(*ring));
    // begin and end come from two separate calls, so this line relies on ActiveTokens returning a
    // reference to one stored list, not a fresh copy.
    EXPECT_EQ(std::count(ring->ActiveTokens().begin(), ring->ActiveTokens().end(), hidden), 0);
    for (auto& cube : ring->CubePlatforms) cube->token->SetActive(true);
    const std::vector<AnswerToken*> all = FoundBelow(*ring);
    ASSERT_EQ(all.size(), ring->CubePlatforms.size());
    EXPECT_EQ(ring->ActiveTokens(), all);
    // Checks order as well as membership: the token at index i must be the one on side i.
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i]->gameObject(), ring->CubePlatforms[i]->token.Get());

    // A ring put away shows none.
    ring->gameObject()->SetActive(false);
    EXPECT_TRUE(ring->ActiveTokens().empty());
    EXPECT_TRUE(FoundBelow(*ring).empty());
}

TEST(DashloTokens, AfterTheGameEndsTokensAndSpikesStayHidden) {
    DashloRun run(Sums(1));
    run.Load();
    ASSERT_NO_FATAL_FAILURE(ToFirstQuestion(run));
    ASSERT_TRUE(run.PlayToEnd(Style::Idle));
    run.Seconds(1.0f);
    EXPECT_TRUE(run.game().killTokens);
    // Items looks at own flags, so this also covers rings that are put away: none may hold an item
    // ready to appear with the ring.
    for (auto& ring : run.game().listPlatform) EXPECT_EQ(Items(*ring), 0);
    EXPECT_EQ(run.score->number_of_questions, 1);
    EXPECT_EQ(run.score->number_of_correct_answers, 0) << "a ball that never steers collects too few right coins";
}

}  // namespace
