#include "src/games/shell/game_selection_button.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/net/reachability.h"
#include "src/core/assignment_loader.h"
#include "src/core/assignment_request_manager.h"
#include "src/games/shell/game_selection_window.h"
#include "src/ui/window_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "tests/src/classroom/served_app.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::ZeltorLibUI;
using ZeltorKorvo::UI::GameSelectionWindow;

constexpr int kGames = 10;  // every game of the picker but Tickrush

GameSelectionWindow& Picker() { return *zeltor_test::ClassroomApp::db().GameSelectionWindow->GetComponent<GameSelectionWindow>(); }

GameSelectionButton& Badge(APIGameIDs id) { return *Picker().Find(id)->assignmentRequester.Get(); }

// Every game's badge shows what its loader holds.
bool AllBadgesShown() {
    for (const auto& entry : Picker().gameDataList) {
        if (entry.ID == APIGameIDs::tickrush) continue;
        const auto& badge = *entry.assignmentRequester.Get();
        if (!badge.assignmentLoader || !badge.assignmentLoader->IsDataAvailable || badge.spinner->activeSelf()) return false;
    }
    return true;
}

void Reshow() {
    auto& db = zeltor_test::ClassroomApp::db();
    ZeltorLibUI::WindowManager->ChangeTo(db.GameSelectionWindow.Get());
}

TEST(GameSelectionButton, AfterSignInEachGameShowsTheServicesOpenAssignmentCount) {
    zeltor_test::ClassroomApp app;
    ASSERT_TRUE(app.Boot());
    ASSERT_TRUE(app.SignIn("student"));
    ASSERT_TRUE(app.WaitFor(AllBadgesShown));
    const auto studentId = app.server.seeded().studentId;
    int gamesWithWork = 0;
    for (const auto& entry : Picker().gameDataList) {
        SCOPED_TRACE(entry.gameTitle);
        if (entry.ID == APIGameIDs::tickrush) {
            // Tickrush has no assignments: no badge, and no request for it.
            EXPECT_FALSE(entry.assignmentRequester);
            continue;
        }
        const auto& badge = *entry.assignmentRequester.Get();
        const int expected = app.OpenAssignments(studentId, static_cast<int>(entry.ID));
        ASSERT_GE(expected, 0);
        if (expected > 0) ++gamesWithWork;
        // The count as the service gives it, not one more.
        EXPECT_EQ(badge.assignmentBadge->text(), std::to_string(expected));
        EXPECT_EQ(badge.assignmentIndicator->activeSelf(), expected > 0);
        EXPECT_EQ(AssignmentRequestManager::instance().GetLoaderBy(entry.ID)->count, expected);
    }
    // The seed gives the student open work in Quizmore, Noosle and Letterhive (a spark).
    EXPECT_EQ(gamesWithWork, 3);
    EXPECT_EQ(Badge(APIGameIDs::quizmore).assignmentBadge->text(), "1");
    const auto& quizmoreIds = AssignmentRequestManager::instance().GetLoaderBy(APIGameIDs::quizmore)->GameResourcesIDs;
    EXPECT_EQ(quizmoreIds, (std::vector<int>{static_cast<int>(app.server.seeded().resourcesByGame.at(3).front())}));
    EXPECT_TRUE(app.h.LogContains(engine::LogLevel::Info, "Assignments for: quizmore: 3 - 1 "));
}

TEST(GameSelectionButton, ReloadsAtMostOncePerTenSecondsOfRealTime) {
    zeltor_test::ClassroomApp app;
    ASSERT_TRUE(app.Boot());
    ASSERT_TRUE(app.SignIn("student"));
    ASSERT_TRUE(app.WaitFor(AllBadgesShown));
    // The sign-in reloads every game, and the picker that opens finds the window
    // back-dated and reloads them again.
    ASSERT_TRUE(app.WaitFor([&] { return app.AssignmentRequests() == 2 * kGames; }));
    auto& manager = AssignmentRequestManager::instance();
    const double windowStart = manager.startTime();
    app.AssignAnother(3);

    // 5 s later: the counts held are shown and nothing is sent.
    app.h.AdvanceRealtime(windowStart + 5.0 - app.h.realtime());
    Reshow();
    app.h.StepFrames(5);
    EXPECT_EQ(app.AssignmentRequests(), 2 * kGames);
    EXPECT_EQ(Badge(APIGameIDs::quizmore).assignmentBadge->text(), "1");
    EXPECT_FALSE(Badge(APIGameIDs::quizmore).spinner->activeSelf());

    // 11 s after the window began: every game is asked again, once.
    app.h.AdvanceRealtime(windowStart + 11.0 - app.h.realtime());
    Reshow();
    ASSERT_TRUE(app.WaitFor([] { return Badge(APIGameIDs::quizmore).assignmentBadge->text() == "2"; }));
    // The requests leave one by one: a badge can show its old count before its
    // loader has sent, so wait for all of them, then make sure none is sent twice.
    ASSERT_TRUE(app.WaitFor([&] { return AllBadgesShown() && app.AssignmentRequests() >= 3 * kGames; }));
    Reshow();
    app.Settle();
    EXPECT_EQ(app.AssignmentRequests(), 3 * kGames);
}

TEST(GameSelectionButton, ReturningFromAGameReloadsAtTheNextShowing) {
    zeltor_test::ClassroomApp app;
    ASSERT_TRUE(app.Boot());
    ASSERT_TRUE(app.SignIn("student"));
    ASSERT_TRUE(app.WaitFor([&] { return AllBadgesShown() && app.AssignmentRequests() == 2 * kGames; }));
    app.AssignAnother(2);
    AssignmentRequestManager::instance().ForceTimeToReload();
    Reshow();
    ASSERT_TRUE(app.WaitFor([] { return Badge(APIGameIDs::noosle).assignmentBadge->text() == "2"; }));
    EXPECT_TRUE(Badge(APIGameIDs::noosle).assignmentIndicator->activeSelf());
    ASSERT_TRUE(app.WaitFor([&] { return app.AssignmentRequests() == 3 * kGames; }));
}

TEST(GameSelectionButton, OfflineTheBadgesSendNothingAndKeepTheirCounts) {
    zeltor_test::ClassroomApp app;
    ASSERT_TRUE(app.Boot());
    ASSERT_TRUE(app.SignIn("student"));
    ASSERT_TRUE(app.WaitFor([&] { return AllBadgesShown() && app.AssignmentRequests() == 2 * kGames; }));
    engine::net::Reachability::SetMode(engine::net::ReachabilityMode::NotReachable);
    app.h.AdvanceRealtime(30.0);
    Reshow();
    app.h.StepFrames(5);
    EXPECT_EQ(app.AssignmentRequests(), 2 * kGames);
    EXPECT_EQ(Badge(APIGameIDs::quizmore).assignmentBadge->text(), "1");
    EXPECT_TRUE(Badge(APIGameIDs::quizmore).assignmentIndicator->activeSelf());
    EXPECT_FALSE(Badge(APIGameIDs::quizmore).spinner->activeSelf());
}

TEST(GameSelectionButton, TheGuestSeesNoBadgesAndTheButtonsSendNothing) {
    zeltor_test::ClassroomApp app;
    ASSERT_TRUE(app.Boot());
    // A student first: the loaders keep the student's counts across the sign-out.
    ASSERT_TRUE(app.SignIn("student"));
    ASSERT_TRUE(app.WaitFor([&] { return AllBadgesShown() && app.AssignmentRequests() == 2 * kGames; }));
    ASSERT_TRUE(Badge(APIGameIDs::quizmore).assignmentIndicator->activeSelf());
    ZeltorLib::Instance().Logout();
    ASSERT_TRUE(app.SignInAsGuest());
    // The sign-in's forced reload asks for every game, for the guest too.
    ASSERT_TRUE(app.WaitFor([&] { return app.AssignmentRequests() == 3 * kGames; }));
    app.h.AdvanceRealtime(30.0);
    Reshow();
    app.h.StepFrames(5);
    EXPECT_EQ(app.AssignmentRequests(), 3 * kGames);
    for (const auto& entry : Picker().gameDataList) {
        SCOPED_TRACE(entry.gameTitle);
        if (!entry.assignmentRequester) continue;
        EXPECT_FALSE(entry.assignmentRequester->assignmentIndicator->activeSelf());
        EXPECT_FALSE(entry.assignmentRequester->spinner->activeSelf());
    }
}

TEST(GameSelectionButton, AFailedLoadKeepsTheSpinnerUntilALaterWindowLoadsAgain) {
    zeltor_test::ClassroomApp app;
    ASSERT_TRUE(app.Boot());
    zeltor::service::FaultRule failure;
    failure.path = "api/v2/assignment_list/";
    failure.status = 500;
    failure.body = "{}";
    app.server.faults().Add(failure);
    app.h.ExpectLog(engine::LogLevel::Error, "500 Internal Server Error");
    ASSERT_TRUE(app.SignIn("student"));
    ASSERT_TRUE(app.WaitFor([&] { return app.AssignmentRequests() == 2 * kGames; }));
    app.h.StepFrames(5);
    for (const auto& entry : Picker().gameDataList) {
        if (!entry.assignmentRequester) continue;
        SCOPED_TRACE(entry.gameTitle);
        EXPECT_TRUE(entry.assignmentRequester->spinner->activeSelf());
        EXPECT_FALSE(entry.assignmentRequester->assignmentIndicator->activeSelf());
    }
    // Within the window a failed loader is not asked again.
    app.server.faults().Clear();
    Reshow();
    app.h.StepFrames(5);
    EXPECT_EQ(app.AssignmentRequests(), 2 * kGames);
    EXPECT_TRUE(Badge(APIGameIDs::quizmore).spinner->activeSelf());
    app.h.AdvanceRealtime(11.0);
    Reshow();
    ASSERT_TRUE(app.WaitFor([&] { return AllBadgesShown() && app.AssignmentRequests() >= 3 * kGames; }));
    app.Settle();
    EXPECT_EQ(app.AssignmentRequests(), 3 * kGames);
    EXPECT_EQ(Badge(APIGameIDs::quizmore).assignmentBadge->text(), "1");
    EXPECT_TRUE(Badge(APIGameIDs::quizmore).assignmentIndicator->activeSelf());
}

}  // namespace
