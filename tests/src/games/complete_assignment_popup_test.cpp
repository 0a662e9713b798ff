/*
 * Plays the end of an assigned game against the test's own server and checks when the completion
 * popup appears, what completing it sends and what survives a failed send. AssignedGame signs in
 * and enters the game scene, then each test calls ShowLeaderboard with a score and works the
 * popups by clicks and typing. Outcomes are read from the interface, from the server's requests or
 * database, and from the completions kept on the device. Enter must succeed first, since it sets
 * the resource and student ids the checks rely on.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/analytics_event.h"
#include "engine/ui/canvas_group.h"
#include "src/ui/animated_button.h"
#include "src/games/shell/complete_assignment_popup.h"
#include "src/games/shell/leaderboard_popup.h"
#include "engine/prefs/prefs.h"
#include "src/core/localization_manger.h"
#include "src/ui/loading_widget.h"
#include "src/ui/notification_popup.h"
#include "src/ui/zeltor_lib_ui.h"
#include "src/web/assignment_completion_queue.h"
#include "src/web/web_api.h"
#include "tests/src/games/analytics_event_checks.h"
#include "tests/src/games/end_game_test_support.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::ZeltorLibUI;
using ZeltorKorvo::Models::GeneralScore;
using zeltor_test::EndGameApp;

// The driver finds controls by their path in the scene, so renaming or moving one of these objects
// breaks the tests.
constexpr const char* kInput = "Canvas/CompleteAssignmentPopup/Card/ReflectionInput";
constexpr const char* kComplete = "Canvas/CompleteAssignmentPopup/Card/CompleteButton";

// Assumes ten questions worth ten points each: a score of 60 gives 6 correct answers and 0 gives
// none. Pass multiples of ten, as the division drops any remainder.
GeneralScore Score(int score) {
    GeneralScore s;
    s.number_of_questions = 10;
    s.number_of_correct_answers = score / 10;
    s.score = score;
    return s;
}

// The seeded student in the game scene with the resource assigned to them.
struct AssignedGame : EndGameApp {
    // Both ids stay 0 until Enter has read them from the seeded data.
    int quiz = 0;
    long long student = 0;
    // Stops at the first step that fails. The last condition makes sure the stored resource really
    // counts as assigned, because without that the tests would not be looking at the completion
    // case.
    bool Enter() {
        if (!Boot()) return false;
        quiz = static_cast<int>(server.seeded().assignedResourceIds.at(0));
        student = server.seeded().studentId;
        return Play(false, quiz) && ZeltorLib::Store().resource.assigned;
    }
    completeAssignmentPopup* Completion() { return db().completeAssignmentPopup->GetComponent<completeAssignmentPopup>(); }
};

TEST(CompleteAssignmentPopup, AnAssignedResourceWithScoreZeroSendsNothingAndShowsNoCompletion) {
    AssignedGame app;
    ASSERT_TRUE(app.Enter());
    // What the end of a game may send: its score, the leaderboard, a completion. (Counting every
    // request would also count a picture of the game still arriving under load.)
    auto sent = [&app] {
        return app.Requests("POST /api/scores/") + app.Requests("GET /api/scores/") +
               app.Requests("POST /api/completed_assignment_notification/") +
               app.Requests("PATCH /api/v2/complete_assignment/") + app.Requests("PUT /api/v2/sparks_score/");
    };
    // Taken after the game has been entered, so that only requests caused by its end show up as a
    // difference.
    const int before = sent();
    int replays = 0;
    int exits = 0;
    ZeltorLib::Instance().ShowLeaderboard(Score(0), [&] { ++replays; }, [&] { ++exits; });
    // Gives an unwanted request time to go out before the counts are compared.
    app.Settle(30);
    EXPECT_EQ(sent(), before) << "a game scored 0 sent its score, asked for the leaderboard or completed";
    EXPECT_TRUE(app.db().LeaderboardPopup->activeSelf());
    EXPECT_FALSE(app.db().completeAssignmentPopup->activeSelf());
    auto* board = app.db().LeaderboardPopup->GetComponent<ZeltorKorvo::Panels::LeaderboardPopup>();
    EXPECT_EQ(board->finalScoreText->text(), "0");
    // No scoreboard was requested, so the container has no rows.
    EXPECT_EQ(board->scoreboardContainer->childCount(), 0);
    // Replay and exit are still offered.
    auto& ui = app.ui;
    // On the leaderboard, Exit runs the action passed to ShowLeaderboard. The completion popup's
    // own Exit does not, as a later test shows.
    ASSERT_TRUE(ui.Click("Canvas/LeaderboardPopup/Card/ExitButton"));
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(replays, 0);
}

// Goes through the whole successful path: the button refuses an empty reflection, follows the text
// as it changes, then sends score, reflection and completion together before the game is left.
TEST(CompleteAssignmentPopup, CompleteWaitsForAReflectionThenPostsItWithTheCompletionAndLeavesTheGame) {
    AssignedGame app;
    ASSERT_TRUE(app.Enter());
    int replays = 0;
    int exits = 0;
    ZeltorLib::Instance().ShowLeaderboard(Score(60), [&] { ++replays; }, [&] { ++exits; });
    auto* complete = app.Completion();
    ASSERT_TRUE(app.db().completeAssignmentPopup->activeSelf());
    EXPECT_EQ(complete->scoreText->text(), "60");
    // The leaderboard stays behind with its score and no scoreboard yet.
    EXPECT_TRUE(app.db().LeaderboardPopup->activeSelf());
    // The score is held back as well: nothing is posted until the player completes.
    EXPECT_EQ(app.Requests("POST /api/scores/"), 0);
    EXPECT_FALSE(complete->completeButton->interactable());

    auto& ui = app.ui;
    // The click itself succeeds even on a refused button, so the proof is that the loading widget
    // stays hidden.
    ASSERT_TRUE(ui.Click(kComplete));  // ignored while nothing is typed
    EXPECT_FALSE(ZeltorLibUI::LoadingWidget()->gameObject()->activeSelf());
    // The animated button's look follows: faded while refused, full once live.
    auto* look = complete->completeButton->GetComponent<engine::ui::CanvasGroup>();
    ASSERT_NE(look, nullptr);
    EXPECT_FLOAT_EQ(look->alpha, AnimatedButton::kDisabledAlpha);
    ASSERT_TRUE(ui.Type(kInput, "ab", false));
    app.h.StepFrame();
    EXPECT_TRUE(complete->completeButton->interactable());
    EXPECT_FLOAT_EQ(look->alpha, 1.0f);
    // Two backspaces remove the two letters typed above. The button must go back to refusing, so
    // it follows the current text and not whether something was ever typed.
    ASSERT_TRUE(ui.Type(kInput, "\b\b", false));
    app.h.StepFrame();
    EXPECT_FALSE(complete->completeButton->interactable());
    EXPECT_FLOAT_EQ(look->alpha, AnimatedButton::kDisabledAlpha);
    const std::string reflection = "I learned to add tens.";
    ASSERT_TRUE(ui.Type(kInput, reflection));
    app.h.StepFrame();
    ASSERT_TRUE(complete->completeButton->interactable());

    ASSERT_TRUE(ui.Click(kComplete));
    EXPECT_TRUE(ZeltorLibUI::LoadingWidget()->gameObject()->activeSelf());
    ASSERT_TRUE(app.WaitFor([] { return engine::SceneManager::activeSceneName() == "Start"; }));
    // Waited for separately, because the score may reach the database after the scene has changed.
    // The two queries that follow do not wait.
    ASSERT_TRUE(app.WaitFor([&] {
        return app.Query("SELECT count(*) FROM scores WHERE resource_id = ? AND user_id = ? AND score = 60", app.quiz,
                         app.student) == 1;
    }));
    // The reflection is pasted into the SQL text, so the sample sentence must not contain a single
    // quote.
    EXPECT_EQ(app.Query("SELECT count(*) FROM reflections WHERE resource_id = ? AND user_id = ? AND comment = '" +
                            reflection + "'",
                        app.quiz, app.student),
              1);
    // The completed flag and the reflection are matched in the same row, so one without the other
    // fails.
    EXPECT_EQ(app.Query("SELECT count(*) FROM assignment_students s JOIN assignments a ON a.id = s.assignment_id "
                        "WHERE a.resource_id = ? AND s.student_id = ? AND s.completed = 1 AND s.reflection = '" +
                            reflection + "'",
                        app.quiz, app.student),
              1);
    // The reflection is the student's own text: not at a level the terminal shows.
    for (const auto& entry : app.h.log()) {
        if (entry.level != engine::LogLevel::Info) {
            EXPECT_EQ(entry.message.find(reflection), std::string::npos);
        }
    }
    EXPECT_EQ(ZeltorLib::Completions().Kept().size(), 0u) << "nothing is kept once the service has it";
    // Leaving went through the life cycle, not through the game's own actions.
    EXPECT_EQ(replays, 0);
    EXPECT_EQ(exits, 0);
    const bool sent = zeltor_test::ExpectAssignmentCompletedEvents(app.platform.analytics->events(), "quizmore", app.quiz);
    EXPECT_TRUE(sent);
}

TEST(CompleteAssignmentPopup, RetryReplaysAndExitLeavesWithoutPostingAnything) {
    AssignedGame app;
    ASSERT_TRUE(app.Enter());
    int replays = 0;
    int exits = 0;
    ZeltorLib::Instance().ShowLeaderboard(Score(20), [&] { ++replays; }, [&] { ++exits; });
    auto& ui = app.ui;
    // The replay action here only counts, so the scene is not restarted and Exit can be clicked on
    // the same popup.
    ASSERT_TRUE(ui.Click("Canvas/CompleteAssignmentPopup/Card/RetryButton"));
    EXPECT_EQ(replays, 1);
    ASSERT_TRUE(ui.Click("Canvas/CompleteAssignmentPopup/Card/ExitButton"));
    ASSERT_TRUE(app.WaitFor([] { return engine::SceneManager::activeSceneName() == "Start"; }));
    // Exit goes back to the Start scene by itself, without calling the game's exit action.
    EXPECT_EQ(exits, 0);
    // The prefix matches every POST since the app started, which is why the sign-in is counted.
    EXPECT_EQ(app.Requests("POST "), 1);  // the sign-in only
}

TEST(CompleteAssignmentPopup, OfflineTheCompletionIsKeptTheUserIsToldAndTheButtonsAreReachableAgain) {
    AssignedGame app;
    ASSERT_TRUE(app.Enter());
    app.h.ExpectLog(engine::LogLevel::Error, "Cannot connect to destination host");
    ZeltorLib::Instance().ShowLeaderboard(Score(60), [] {}, [] {});
    auto& ui = app.ui;
    ASSERT_TRUE(ui.Type(kInput, "Offline thoughts"));
    app.h.StepFrame();
    // Stopped only after the popup is open and the text typed, so that completing is the step that
    // meets the dead connection.
    app.server.Stop();
    ASSERT_TRUE(ui.Click(kComplete));
    auto* widget = ZeltorLibUI::LoadingWidget();
    EXPECT_TRUE(widget->gameObject()->activeSelf());
    // The widget hiding marks the end of the failed attempt; the state checked below is settled
    // only then.
    ASSERT_TRUE(app.WaitFor([&] { return !widget->gameObject()->activeSelf(); }));
    EXPECT_TRUE(ZeltorLib::WebAPI().isOffline);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), EndGameApp::kScene);
    EXPECT_TRUE(app.db().completeAssignmentPopup->activeSelf());
    EXPECT_TRUE(app.Completion()->completeButton->interactable());
    // Told what happened: no connection, and the completion is kept.
    ASSERT_TRUE(app.db().NoConnectionPopup->activeSelf());
    auto* notice = app.db().NoConnectionPopup->GetComponent<ZeltorKorvo::Panels::ConfirmationPopup>();
    EXPECT_EQ(notice->notificationMessage->text(),
              LocalizationManger::Localize("assignment_completion_kept"));
    const auto entries = ZeltorLib::Completions().Kept();
    // The one entry carries resource, user and reflection, which is what a later attempt needs.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].resourceId, app.quiz);
    EXPECT_EQ(entries[0].userId, app.student);
    EXPECT_EQ(entries[0].reflection, "Offline thoughts");
    // Kept in the stored preferences, not only in memory.
    engine::Prefs reread(app.h.dataPath());
    EXPECT_NE(reread.GetString(ZeltorKorvo::Web::AssignmentCompletionQueue::kPrefsKey).find("Offline thoughts"),
              std::string::npos);
}

TEST(CompleteAssignmentPopup, ADroppedCompletionIsSentWhenTheUserTriesAgain) {
    AssignedGame app;
    ASSERT_TRUE(app.Enter());
    // The dropped connection's failure names the address.
    app.h.ExpectLog(engine::LogLevel::Error, "api/completed_assignment_notification/");
    // Drops the first request to this path and lets later ones through, so the first attempt fails
    // and the second can succeed.
    zeltor::service::FaultRule drop;
    drop.path = "api/completed_assignment_notification/*";
    drop.drop = true;
    drop.times = 1;
    app.server.faults().Add(drop);
    ZeltorLib::Instance().ShowLeaderboard(Score(60), [] {}, [] {});
    auto& ui = app.ui;
    const std::string reflection = "Tens and ones";
    ASSERT_TRUE(ui.Type(kInput, reflection));
    app.h.StepFrame();
    ASSERT_TRUE(ui.Click(kComplete));
    ASSERT_TRUE(app.WaitFor([&] { return app.db().NoConnectionPopup->activeSelf(); }));
    EXPECT_FALSE(ZeltorLibUI::LoadingWidget()->gameObject()->activeSelf());
    // The completion is already kept while the notice is up, and it leaves the queue only after
    // the second attempt, when the count is back to 0.
    EXPECT_EQ(ZeltorLib::Completions().Kept().size(), 1u);
    // Confirming the notice tries again. Nothing is typed a second time, yet the row checked below
    // must hold the reflection entered before the drop.
    ASSERT_TRUE(ui.Click("Canvas/NoConnectionPopup/Card/ConfirmButton"));
    EXPECT_TRUE(ZeltorLibUI::LoadingWidget()->gameObject()->activeSelf()) << "the wait is back while it tries again";
    ASSERT_TRUE(app.WaitFor([] { return engine::SceneManager::activeSceneName() == "Start"; }));
    EXPECT_EQ(app.Query("SELECT count(*) FROM assignment_students s JOIN assignments a ON a.id = s.assignment_id "
                        "WHERE a.resource_id = ? AND s.student_id = ? AND s.completed = 1 AND s.reflection = '" +
                            reflection + "'",
                        app.quiz, app.student),
              1);
    EXPECT_EQ(ZeltorLib::Completions().Kept().size(), 0u);
}

}  // namespace
