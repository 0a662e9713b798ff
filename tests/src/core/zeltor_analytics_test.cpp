/*
 * Pins down what the analytics calls hand to the platform: the event kind, the name and the
 * parameters, spelled exactly as sent. A table pairs a call with the one event it must produce,
 * and a loop plays the rows one by one against a newly made fake platform. Two further tests read
 * the harness log, where ScreenVisit and Login also leave a line.
 */
#include "src/core/zeltor_analytics.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/testing/fake_platform.h"
#include "engine/testing/harness.h"

namespace {

using engine::platform::AnalyticsEvent;
using engine::platform::AnalyticsEventKind;
using engine::platform::AnalyticsParameters;

// The names follow no single style, so they are compared as literals: Login and AssignSpark keep
// their capitals while the other custom names are in lower case, and CreateStudent sends its name
// under the key classroom.
TEST(ZeltorAnalytics, CustomEventsCarryTheirExactNamesAndKeys) {
    struct Case {
        std::function<void(ZeltorAnalytics&)> send;
        AnalyticsEvent expected;
    };
    // PlayResource is the odd row: its kind is LevelStart, the game id becomes the event name, and
    // the resource id travels under id.
    const Case cases[] = {
        {[](ZeltorAnalytics& a) { a.Login("student"); }, {AnalyticsEventKind::Custom, "Login", {{"user_type", "student"}}}},
        {[](ZeltorAnalytics& a) { a.CreateResource("quizmore", 7, 2); },
         {AnalyticsEventKind::Custom, "create_resource", {{"game_id", "quizmore"}, {"resource_id", 7}, {"spark_id", 2}}}},
        {[](ZeltorAnalytics& a) { a.ShareResource("g", 1); },
         {AnalyticsEventKind::Custom, "share_resource", {{"game_id", "g"}, {"resource_id", 1}}}},
        {[](ZeltorAnalytics& a) { a.Hi5("g", 2); },
         {AnalyticsEventKind::Custom, "hi_five", {{"game_id", "g"}, {"resource_id", 2}}}},
        {[](ZeltorAnalytics& a) { a.Reflect("g", 3); },
         {AnalyticsEventKind::Custom, "reflect", {{"game_id", "g"}, {"resource_id", 3}}}},
        {[](ZeltorAnalytics& a) { a.Download("g", 4); },
         {AnalyticsEventKind::Custom, "download", {{"game_id", "g"}, {"resource_id", 4}}}},
        {[](ZeltorAnalytics& a) { a.Upload("g", 5); },
         {AnalyticsEventKind::Custom, "upload", {{"game_id", "g"}, {"resource_id", 5}}}},
        {[](ZeltorAnalytics& a) { a.CreateClassroom(3); },
         {AnalyticsEventKind::Custom, "create_classroom", {{"classroom", 3}}}},
        {[](ZeltorAnalytics& a) { a.CreateStudent("kid"); },
         {AnalyticsEventKind::Custom, "create_student", {{"classroom", "kid"}}}},
        {[](ZeltorAnalytics& a) { a.AssignResource("noosle", 9); },
         {AnalyticsEventKind::Custom, "assign_classroom", {{"game_type", "noosle"}, {"resource_id", 9}}}},
        {[](ZeltorAnalytics& a) { a.AssignSpark("noosle"); },
         {AnalyticsEventKind::Custom, "AssignSpark", {{"game_type", "noosle"}}}},
        {[](ZeltorAnalytics& a) { a.ApproveSpark("t", 1); },
         {AnalyticsEventKind::Custom, "approve_spark", {{"game_type", "t"}, {"resource_id", 1}}}},
        {[](ZeltorAnalytics& a) { a.ReviseSpark("t", 2); },
         {AnalyticsEventKind::Custom, "revise_spark", {{"game_type", "t"}, {"resource_id", 2}}}},
        {[](ZeltorAnalytics& a) { a.ResourceAssignmentCompleted("quizmore", 8); },
         {AnalyticsEventKind::Custom, "resource_assignment_completed", {{"game_type", "quizmore"}, {"resource_id", 8}}}},
        {[](ZeltorAnalytics& a) { a.PlayResource("gulpfin", 12); },
         {AnalyticsEventKind::LevelStart, "gulpfin", {{"id", 12}}}},
    };
    // Harness and platform are made inside the loop so that the event list starts empty for each
    // row. If events piled up, the count of 1 below would fail from the second row on.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.name);
        engine::testing::Harness h;
        engine::testing::FakePlatform platform;
        c.send(ZeltorAnalytics::Instance());
        // This has to stop the test, because the next line reads element 0 and an empty list has
        // none.
        ASSERT_EQ(platform.analytics->events().size(), 1u);
        EXPECT_EQ(platform.analytics->events()[0], c.expected);
    }
}

TEST(ZeltorAnalytics, ScreenVisitLogsAndSendsTheVisit) {
    engine::testing::Harness h;
    engine::testing::FakePlatform platform;
    ZeltorAnalytics::Instance().ScreenVisit("login");
    // The visited screen is part of the logged line, whereas the line for Login names the method
    // and leaves out the user type.
    EXPECT_TRUE(h.LogContains(engine::LogLevel::Info, " ********* ZeltorAnalytics.ScreenVisit: login *********"));
    EXPECT_EQ(platform.analytics->Names(AnalyticsEventKind::ScreenVisit), (std::vector<std::string>{"login"}));
}

TEST(ZeltorAnalytics, LoginLogsItsMethod) {
    engine::testing::Harness h;
    engine::testing::FakePlatform platform;
    ZeltorAnalytics::Instance().Login("teacher");
    EXPECT_TRUE(h.LogContains(engine::LogLevel::Info, " ********* ZeltorAnalytics.Login *********"));
}

}  // namespace
