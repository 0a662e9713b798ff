/*
 * Tests two pieces of the game scene, the figure drawn part by part and the flash for a right or
 * wrong answer, by calling their methods directly on a scene that NoosleRun has built. The figure
 * changes at once and needs no frames, while the flash is followed through simulated time because
 * it hides itself later.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "src/games/noosle/answer_result.h"
#include "src/games/noosle/noosle.h"
#include "tests/src/games/noosle/noosle_run.h"

namespace {

using noosle_test::NoosleRun;
using noosle_test::Words;
using ZeltorKorvo::Noosle::Noosle;

// Reads each part's own flag, so the result does not depend on whether its parents are showing.
std::vector<bool> Shown(const Noosle& figure) {
    std::vector<bool> shown;
    for (const auto& part : figure.bodyPartsInOrder) shown.push_back(part->activeSelf());
    return shown;
}

TEST(Noosle, PartsShowInOrderUpToSixAndTheSixthCompletesTheFigure) {
    NoosleRun run(Words({"cat"}));
    Noosle& figure = *run.game().noosle;
    ASSERT_EQ(figure.bodyPartsInOrder.size(), static_cast<std::size_t>(Noosle::BODY_PARTS_COUNT));
    EXPECT_EQ(Shown(figure), std::vector<bool>(6, false));
    // The seventh call goes one past the last part: the count must stay at 6 and the figure
    // complete.
    for (int drawn = 1; drawn <= 7; ++drawn) {
        SCOPED_TRACE(drawn);
        figure.DrawNextPart();
        const int expected = drawn < 6 ? drawn : 6;
        EXPECT_EQ(figure.showingParts, expected);
        std::vector<bool> parts(6, false);
        for (int i = 0; i < expected; ++i) parts[static_cast<std::size_t>(i)] = true;
        EXPECT_EQ(Shown(figure), parts);
        EXPECT_EQ(figure.IsManHanged(), drawn >= 6);
    }
    figure.RestartNoosle();
    EXPECT_EQ(figure.showingParts, 0);
    EXPECT_EQ(Shown(figure), std::vector<bool>(6, false));
    EXPECT_FALSE(figure.IsManHanged());
}

TEST(AnswerResult, AFlashLastsOneSecondAndANewOneCancelsThePendingHide) {
    NoosleRun run(Words({"cat"}));
    auto& flash = *run.game().answerResult;
    flash.ShowAnswerResult(true);
    EXPECT_TRUE(flash.correctAnswer->activeSelf());
    EXPECT_FALSE(flash.incorrectAnswer->activeSelf());
    run.Seconds(0.6f);
    flash.ShowAnswerResult(false);
    EXPECT_FALSE(flash.correctAnswer->activeSelf());
    EXPECT_TRUE(flash.incorrectAnswer->activeSelf());
    run.Seconds(0.6f);  // past the first flash's second: its hide was cancelled
    EXPECT_TRUE(flash.incorrectAnswer->activeSelf());
    // Now 1.1 s after the second flash, whose own hide has come due.
    run.Seconds(0.5f);
    EXPECT_FALSE(flash.incorrectAnswer->activeSelf());
    EXPECT_FALSE(flash.correctAnswer->activeSelf());
}

TEST(AnswerResult, StandsStillWhileTheTimeScaleIsZero) {
    NoosleRun run(Words({"cat"}));
    auto& flash = *run.game().answerResult;
    flash.ShowAnswerResult(true);
    engine::Time::SetTimeScale(0.0f);
    // Three times the flash's length, yet no scaled time passes.
    run.Seconds(3.0f);
    EXPECT_TRUE(flash.correctAnswer->activeSelf());
    engine::Time::SetTimeScale(1.0f);
    run.Seconds(1.1f);
    EXPECT_FALSE(flash.correctAnswer->activeSelf());
}

}  // namespace
