/*
 * Plays two questions by taking the right coins and checks that the recorded score matches the
 * game's own totals, with 600, six coins at 100 each, as the least score.
 */
#include <gtest/gtest.h>

#include "tests/src/games/dashlo/dashlo_run.h"

namespace {

using namespace dashlo_test;

TEST(DashloGame, PlayingTheRightCoinsCountsEveryQuestionAndScoresTheirPoints) {
    DashloRun run(Sums(2));
    run.Load();
    ASSERT_NO_FATAL_FAILURE(run.StartPlaying());
    ASSERT_TRUE(run.PlayToEnd(Style::Right));
    EXPECT_EQ(run.questionsSeen, 2);
    EXPECT_EQ(run.score->number_of_questions, 2);
    EXPECT_EQ(run.score->number_of_correct_answers, run.game().numberOfCorrectAnswers);
    EXPECT_GE(run.score->number_of_correct_answers, 1);
    EXPECT_EQ(run.score->score, run.game().score);
    EXPECT_GE(run.score->score, 600);
}

}  // namespace
