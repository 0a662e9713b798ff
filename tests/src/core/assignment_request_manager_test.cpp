/*
 * Checks how the shared assignment manager hands out per-game loaders and decides when their data
 * has gone stale. The manager keeps a table of loaders and the real time at which the current
 * ten-second window began; once the window is over, HandleNeedRefresh marks the kept loaders stale
 * and starts a new one. A loader's LoadData looks at that mark, unless forced, before it asks the
 * web client. The manager is a single shared instance, so most tests create a harness before
 * touching it and move the clock by hand.
 */
#include "src/core/assignment_request_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/time.h"
#include "engine/testing/harness.h"
#include "src/core/zeltor_lib.h"
#include "tests/src/core/app_test_support.h"

namespace {

using G = APIGameIDs;

// The ids are collected while walking the table and compared as a vector, so a changed order fails
// as surely as a missing game.
TEST(AssignmentRequestManager, HoldsOneLoaderPerGameButTickrushInTableOrder) {
    engine::testing::Harness h;
    auto& manager = AssignmentRequestManager::instance();
    std::vector<G> ids;
    for (const auto& [id, loader] : manager.loaderDict()) {
        ids.push_back(id);
        EXPECT_EQ(loader->appId, id);
        EXPECT_TRUE(loader->needRefresh);
        EXPECT_FALSE(loader->IsDataAvailable);
        EXPECT_EQ(loader->count, 0);
    }
    EXPECT_EQ(ids, (std::vector<G>{G::kartlane, G::gulpfin, G::peekaroo, G::noosle, G::quizmore, G::burstly,
                                   G::wobbler, G::letterhive, G::scriblet, G::dashlo}));
    // A game in the table gives the same loader object on each lookup, which is why state set on
    // it is seen by later callers.
    EXPECT_EQ(manager.GetLoaderBy(G::quizmore), manager.GetLoaderBy(G::quizmore));
}

TEST(AssignmentRequestManager, GamesWithoutALoaderGetAFreshUnkeptOneEachTime) {
    engine::testing::Harness h;
    auto& manager = AssignmentRequestManager::instance();
    // Two named games that the table leaves out, and a number cast to the enum, take the same
    // path.
    for (G id : {G::tickrush, G::ebook, static_cast<G>(40)}) {
        SCOPED_TRACE(ToString(id));
        auto first = manager.GetLoaderBy(id);
        auto second = manager.GetLoaderBy(id);
        EXPECT_NE(first, second);
        EXPECT_EQ(first->appId, id);
        EXPECT_TRUE(first->needRefresh);
        EXPECT_FALSE(first->IsDataAvailable);
        // The count sits on a loader the manager did not keep, so HasAssignments does not see it.
        // The same change on the kept dashlo loader below does turn it true.
        first->count = 3;
        EXPECT_FALSE(manager.HasAssignments());
    }
    manager.GetLoaderBy(G::dashlo)->count = 1;
    EXPECT_TRUE(manager.HasAssignments());
}

TEST(AssignmentRequestManager, TheWindowIsTenSecondsOfRealTimeNotGameTime) {
    engine::testing::Harness h;
    // The clock moves before the manager is fetched, so its window starts at 3 s. It is then still
    // open at 13 s and over at 13.25 s, because the comparison is strict.
    h.AdvanceRealtime(3.0);
    auto& manager = AssignmentRequestManager::instance();
    EXPECT_FLOAT_EQ(manager.startTime(), 3.0f);
    // Game time standing still does not hold the window open.
    engine::Time::SetTimeScale(0.0f);
    h.AdvanceRealtime(10.0);
    EXPECT_FALSE(manager.IsTimeToReload());  // exactly 10 s: not yet over
    h.AdvanceRealtime(0.25);
    EXPECT_TRUE(manager.IsTimeToReload());
}

TEST(AssignmentRequestManager, MarksEveryLoaderStaleOnlyOnceTheWindowIsOver) {
    engine::testing::Harness h;
    auto& manager = AssignmentRequestManager::instance();
    // The flags start out true, so they are cleared first; otherwise the marking could not be
    // observed.
    for (const auto& entry : manager.loaderDict()) entry.second->needRefresh = false;
    h.AdvanceRealtime(5.0);
    manager.HandleNeedRefresh();
    for (const auto& entry : manager.loaderDict()) EXPECT_FALSE(entry.second->needRefresh);
    // 5 s plus 6 s makes 11 s, past the ten-second window. The mark sets the start to 11, which
    // leaves no time elapsed in the new window.
    h.AdvanceRealtime(6.0);
    manager.HandleNeedRefresh();
    for (const auto& entry : manager.loaderDict()) EXPECT_TRUE(entry.second->needRefresh);
    // A new window began with the mark.
    EXPECT_FLOAT_EQ(manager.startTime(), 11.0f);
    EXPECT_FALSE(manager.IsTimeToReload());
}

TEST(AssignmentRequestManager, ABackDatedWindowIsOverAtOnceEvenWithinOneFrame) {
    engine::testing::Harness h;
    auto& manager = AssignmentRequestManager::instance();
    h.AdvanceRealtime(2.0);
    manager.SetNeedRefresh();
    ASSERT_FALSE(manager.IsTimeToReload());
    // Since exactly ten seconds is not yet over, the start has to move back by more than ten
    // seconds for the check to pass with the clock standing still.
    manager.ForceTimeToReload();
    // The clock has not moved since: the next check must still reload.
    EXPECT_TRUE(manager.IsTimeToReload());
    manager.HandleNeedRefresh();
    EXPECT_FALSE(manager.IsTimeToReload());
}

// With needRefresh false and no force, LoadData returns without calling the callback or touching
// the ids already held. A caller must not count on the callback to learn that the data is fresh.
TEST(AssignmentLoader, LoadDataDoesNothingWhileFreshUnlessForced) {
    engine::testing::Harness h;
    auto loader = AssignmentRequestManager::instance().GetLoaderBy(G::quizmore);
    loader->needRefresh = false;
    loader->GameResourcesIDs = {7, 8};
    bool completed = false;
    loader->LoadData([&] { completed = true; }, false);
    h.StepFrames(3);
    EXPECT_FALSE(completed);
    EXPECT_EQ(loader->GameResourcesIDs, (std::vector<int>{7, 8}));
    EXPECT_FALSE(loader->needRefresh);
}

TEST(AssignmentLoader, WithoutAWebClientNothingIsSentAndTheLoaderStaysStale) {
    engine::testing::Harness h;
    h.ExpectLog(engine::LogLevel::Warning, "no web client");
    auto loader = AssignmentRequestManager::instance().GetLoaderBy(G::noosle);
    // Forcing skips the freshness check, so the call gets as far as finding no web client. The
    // loader stays marked stale, so a later unforced load is not held back as fresh.
    loader->LoadData({}, true);
    EXPECT_TRUE(loader->needRefresh);
    EXPECT_FALSE(loader->IsDataAvailable);
}

// Loaders made before the hub came up, the kept ones, the unkept ones and those made
// after signing out all ask the hub's web client.
TEST(AssignmentRequestManager, OnceTheHubIsUpEveryLoaderAsksItsWebClient) {
    // Fetched before the app exists and held across the boot, so the later check shows that the
    // hub gives its client to loaders already handed out.
    auto early = AssignmentRequestManager::instance().GetLoaderBy(G::quizmore);
    EXPECT_EQ(early->webAPI, nullptr);
    zeltor_test::BootedApp app;
    ASSERT_TRUE(app.BootToStart());
    auto& manager = AssignmentRequestManager::instance();
    auto* api = &ZeltorKorvo::ZeltorLib::WebAPI();
    EXPECT_EQ(manager.webAPI(), api);
    EXPECT_EQ(early->webAPI, api);
    for (const auto& [id, loader] : manager.loaderDict()) EXPECT_EQ(loader->webAPI, api) << ToString(id);
    EXPECT_EQ(manager.GetLoaderBy(G::tickrush)->webAPI, api);
    // The table is walked again afterwards because loaders must still have the client once the
    // counts are forgotten.
    manager.ForgetCounts();
    for (const auto& [id, loader] : manager.loaderDict()) EXPECT_EQ(loader->webAPI, api) << ToString(id);
}

}  // namespace
