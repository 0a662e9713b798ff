// Requests that get no reply: the time-out of GET, POST, PUT and PATCH, the shared failure
// flag with trying again, and the reachability check with its probe.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/core/time.h"
#include "tests/src/web/web_api_failure_test_support.h"

namespace {

using engine::LogLevel;
using engine::net::WebRequest;
using webtest::Outcome;
using webtest::WebApiFailureTest;

// Holds requests at the service and moves game time forward to see when the client gives up, whom
// it tells and what it keeps for another try. The timer counts scaled game time, so most tests
// wait until the service holds the request and then step seconds; a step just short of thirty must
// change nothing. Giving up goes through downloadFailed, which waiting requests share, so one
// failure can end others and a new request can reset it. The later tests call the reachability
// check and its probe directly, then repeat the time-out for updates.
TEST_F(WebApiFailureTest, TimesOutAfterThirtySecondsOfScaledTime) {
    harness.ExpectLog(LogLevel::Error, "Too long to connect to internet -- Timed out");
    api->url = server.baseUrl();
    Hold("api/users_info/");
    Outcome outcome;
    api->GetUserInfo([](const auto&) {}, outcome.Error());
    ASSERT_TRUE(WaitHeld("api/users_info/"));
    const auto checks = [&] { return harness.LogCount(LogLevel::Info, "Internet reachable"); };

    // Paused: no game time passes, so nothing happens however many frames run.
    engine::Time::SetTimeScale(0.0f);
    // Twice the time-out in unscaled seconds, so a timer on real time would have fired here.
    harness.StepSeconds(60.0f);
    EXPECT_EQ(outcome.errors, 0);
    EXPECT_EQ(checks(), 0) << "the timer never got above 0";
    engine::Time::SetTimeScale(1.0f);

    // Half a second short of the limit. The checks come at the start and then every five seconds,
    // and the one at 25 is the last before 30.
    harness.StepSeconds(29.5f);
    EXPECT_EQ(outcome.errors, 0);
    EXPECT_EQ(checks(), 6) << "after 0, 5, 10, 15, 20 and 25 seconds";
    // The service holds the request: only game time can end it, so frames run without
    // waiting for loopback I/O between them.
    ASSERT_TRUE(harness.RunUntil([&] { return outcome.Finished(); }, 120));
    // The six from before plus two made when the limit is passed.
    EXPECT_EQ(checks(), 8) << "twice after 30 seconds";
    EXPECT_EQ(outcome.errors, 1);
    EXPECT_EQ(outcome.errorText, "") << "a request that timed out carries no error text";
    EXPECT_TRUE(api->downloadFailed);
    server.faults().Release("api/users_info/");
}

TEST_F(WebApiFailureTest, AReachabilityLossDuringTheWaitSuppressesTheErrorCallback) {
    harness.ExpectLog(LogLevel::Error, "Too long to connect to internet -- Timed out");
    api->url = server.baseUrl();
    Hold("api/users_info/");
    Outcome outcome;
    api->GetUserInfo([](const auto&) {}, outcome.Error());
    ASSERT_TRUE(WaitHeld("api/users_info/"));
    // Switched only after the request is held, so it started while the device was reachable and
    // the loss falls within its wait.
    engine::net::Reachability::SetMode(engine::net::ReachabilityMode::NotReachable);
    // One second past the limit. The client then finds the device unreachable, goes offline and
    // leaves the error callback out.
    harness.StepSeconds(31.0f);
    harness.StepFrames(2);
    EXPECT_TRUE(api->isOffline);
    EXPECT_EQ(outcome.errors, 0);
    EXPECT_TRUE(harness.LogContains(LogLevel::Info, "Internet not reachable"));
    server.faults().Release("api/users_info/");
}

TEST_F(WebApiFailureTest, OneTimeOutEndsEveryWaitingRequest) {
    harness.ExpectLog(LogLevel::Error, "Too long to connect to internet -- Timed out");
    api->url = server.baseUrl();
    Hold("api/users_info/");
    Hold("api/pages_read/");
    Outcome first;
    Outcome second;
    api->GetUserInfo([](const auto&) {}, first.Error());
    // The first timer stands near 20 when the second request starts. After 10.5 seconds more the
    // first is past 30 and the second only near 10.5, so only the shared flag can end the second.
    harness.StepSeconds(20.0f);
    api->GetPagesRead([](const auto&) {}, second.Error());
    ASSERT_TRUE(WaitHeld("api/pages_read/"));
    harness.StepSeconds(10.5f);
    harness.StepFrames(3);
    EXPECT_EQ(first.errors, 1);
    EXPECT_EQ(second.errors, 1) << "the second gives up with the first although its own timer is low";
    EXPECT_EQ(first.errorFrame, second.errorFrame) << "both end in the same frame";
    server.faults().Release("api/users_info/");
    server.faults().Release("api/pages_read/");
}

// The list of unanswered requests decides whether the user is told: the first entry gives a
// notice, the second joins it silently. Retrying or dropping empties the list, after which a new
// failure is told again.
TEST_F(WebApiFailureTest, RequestsWithoutReplyAreToldOnceAndTryAgainSendsEachOfThemAgain) {
    harness.ExpectLog(LogLevel::Error, "Too long to connect to internet -- Timed out");
    api->url = server.baseUrl();
    CountNoReplies();
    const auto& student = Seed("student");
    // Token requests: the service answers them without a session.
    Hold("o/token/");
    int tokens = 0;
    Outcome first;
    Outcome second;
    api->Login(student.username, student.password, [&](const auto&) { ++tokens; }, first.Error());
    api->Login(student.username, student.password, [&](const auto&) { ++tokens; }, second.Error());
    // Both logins must be held before time moves, so that both time out together and the count of
    // 2 is certain.
    ASSERT_TRUE(WaitHeld("o/token/", 2));
    harness.StepSeconds(30.5f);
    harness.StepFrames(3);
    ASSERT_EQ(first.errors + second.errors, 2);
    EXPECT_EQ(noReplies, 1) << "one notice for both";
    EXPECT_EQ(api->UnansweredCount(), 2u);
    // Released before the retry, or the new requests would be held like the old ones.
    server.faults().Release("o/token/");

    api->RetryUnanswered();
    // The list is emptied as the requests are sent, not when their answers arrive.
    EXPECT_EQ(api->UnansweredCount(), 0u);
    ASSERT_TRUE(Pump([&] { return tokens == 2; }));
    EXPECT_EQ(first.errors + second.errors, 2) << "the second try answered";

    // Closed instead: forgotten, and the next failure is told again.
    Hold("o/token/");
    api->Login(student.username, student.password, [&](const auto&) { ++tokens; }, first.Error());
    ASSERT_TRUE(WaitHeld("o/token/"));
    harness.StepSeconds(30.5f);
    harness.StepFrames(3);
    // The second notice comes because the retry had emptied the list before this failure.
    EXPECT_EQ(noReplies, 2);
    api->DropUnanswered();
    EXPECT_EQ(api->UnansweredCount(), 0u);
    server.faults().Release("o/token/");
    api->RetryUnanswered();
    // There is no event to wait for when nothing should happen, so 20 rounds of up to 10 ms give a
    // wrongly sent login about 200 ms to come back and raise tokens.
    for (int i = 0; i < 20; ++i) {
        engine::net::RequestPump::Current().Wait(std::chrono::milliseconds(10));
        harness.StepFrame();
    }
    EXPECT_EQ(tokens, 2) << "a forgotten request is not sent again";
}

// The order within one frame matters: the first request sets the flag and calls back, the callback
// starts a request that clears it, and only then does the second look.
TEST_F(WebApiFailureTest, ARequestStartedInBetweenClearsTheSharedFlag) {
    harness.ExpectLog(LogLevel::Error, "Too long to connect to internet -- Timed out");
    api->url = server.baseUrl();
    Hold("api/users_info/");
    Hold("api/pages_read/");
    Hold("api/virtual_dollars/");
    Outcome second;
    int firstErrors = 0;
    // The first request's error callback starts a third one, between the first giving up
    // and the second looking at the shared flag.
    api->GetUserInfo([](const auto&) {}, [&](WebRequest&) {
        ++firstErrors;
        api->GetVirtualDollars([](const auto&) {}, [](WebRequest&) {});
    });
    harness.StepSeconds(10.0f);
    api->GetPagesRead([](const auto&) {}, second.Error());
    ASSERT_TRUE(WaitHeld("api/pages_read/"));
    // Together with the 10 seconds before, the first timer is past 30 while the second is near
    // 20.6, so the second cannot have timed out by itself.
    harness.StepSeconds(20.6f);
    harness.StepFrames(3);
    EXPECT_EQ(firstErrors, 1);
    EXPECT_FALSE(api->downloadFailed);
    EXPECT_EQ(second.errors, 0) << "the flag was cleared, so the second keeps waiting";
    server.faults().Release("api/users_info/");
    server.faults().Release("api/pages_read/");
    server.faults().Release("api/virtual_dollars/");
}

TEST_F(WebApiFailureTest, ForceOfflineKeepsTheFlagAndSkipsTheProbe) {
    api->forceOffline = true;
    bool got = false;
    api->GetUserInfo([&](const auto&) { got = true; }, [](WebRequest&) {});
    proxy.Reply("api/users_info/", 200, R"({"id":3})");
    ASSERT_TRUE(Pump([&] { return got; }));
    EXPECT_TRUE(api->isOffline) << "a success leaves the forced flag set";
    int callbacks = 0;
    // Runs the callback before returning, which is why it is counted without stepping a frame.
    EXPECT_TRUE(api->CheckIsOffline([&] { ++callbacks; }));
    EXPECT_EQ(callbacks, 1);
    // Forgets the user-info request above, so the count of 0 below speaks of the probe alone.
    proxy.Clear();
    int probeCallbacks = 0;
    api->StartRoutine(api->CheckInternetConnectionCoroutine([&] { ++probeCallbacks; }));
    harness.StepFrames(3);
    EXPECT_EQ(probeCallbacks, 1);
    EXPECT_EQ(proxy.Count(), 0u) << "the probe sends nothing";
}

TEST_F(WebApiFailureTest, UsingVpnMakesTheCheckANoOp) {
    api->usingVPN = true;
    engine::net::Reachability::SetMode(engine::net::ReachabilityMode::NotReachable);
    int callbacks = 0;
    // Both values of the flag are tried with the device unreachable, to show that the check
    // neither sets nor clears it.
    api->isOffline = true;
    EXPECT_FALSE(api->CheckIsOffline([&] { ++callbacks; }));
    EXPECT_TRUE(api->isOffline) << "left as it was";
    api->isOffline = false;
    EXPECT_FALSE(api->CheckIsOffline([&] { ++callbacks; }));
    EXPECT_FALSE(api->isOffline);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(WebApiFailureTest, ReachabilityCheckFollowsTheDevice) {
    engine::net::Reachability::SetMode(engine::net::ReachabilityMode::NotReachable);
    int callbacks = 0;
    EXPECT_TRUE(api->CheckIsOffline([&] { ++callbacks; }));
    EXPECT_TRUE(api->isOffline);
    EXPECT_EQ(callbacks, 1);
    engine::net::Reachability::SetMode(engine::net::ReachabilityMode::Reachable);
    EXPECT_FALSE(api->CheckIsOffline([&] { ++callbacks; }));
    EXPECT_FALSE(api->isOffline);
    // Still 1: the callback runs when the check finds the device offline and not when it is back.
    EXPECT_EQ(callbacks, 1);
}

TEST_F(WebApiFailureTest, ProbeFailureSetsTheSharedFlagAndOffline) {
    api->url = ClosedAddress();
    int callbacks = 0;
    api->StartRoutine(api->CheckInternetConnectionCoroutine([&] { ++callbacks; }));
    ASSERT_TRUE(Pump([&] { return callbacks > 0; }));
    EXPECT_TRUE(api->isOffline);
    // The probe writes the flag that waiting requests read, so a failed probe can reach them too.
    EXPECT_TRUE(api->downloadFailed);
    api->url = proxy.baseUrl();
    // The probe asks for the base address itself, so the reply is scripted under the empty path.
    proxy.Reply("", 200, "ok", "text/plain");
    bool ended = false;
    engine::Routine probe = api->CheckInternetConnectionCoroutine([&] { ended = true; });
    api->StartRoutine(std::move(probe));
    // Waits on the flag because the callback stays silent when the probe succeeds.
    ASSERT_TRUE(Pump([&] { return !api->isOffline; }));
    EXPECT_FALSE(ended) << "the callback runs only when offline";
    EXPECT_EQ(proxy.Last().target, "");
    EXPECT_EQ(proxy.Last().HeaderOr("Authorization"), "<absent>");
}

// A PUT or PATCH that gets no reply gives up after the same time as GET and POST.
struct UpdateCase {
    const char* name;
    const char* path;
    // Takes the client, the success callback and the error callback, so one test body can drive
    // calls with different arguments.
    std::function<void(ZeltorKorvo::Web::WebAPI&, std::function<void()>, ZeltorKorvo::Web::RequestCallback)> send;
};

class WebApiUpdateTimeOut : public WebApiFailureTest, public ::testing::WithParamInterface<UpdateCase> {
protected:
    // Waits (bounded) until the service let go of every held request of the path.
    bool WaitReleased(const std::string& path) {
        // At most 500 sleeps of 10 ms, about five seconds. No frames are stepped meanwhile, so the
        // client's game time stands still.
        for (int i = 0; i < 500; ++i) {
            if (server.faults().HeldCount(path) == 0) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
};

TEST_P(WebApiUpdateTimeOut, GivesUpTellsTheUserAndCanBeSentAgain) {
    const UpdateCase& c = GetParam();
    harness.ExpectLog(LogLevel::Error, "Too long to connect to internet -- Timed out");
    // Belongs to the second try, which the service answers with a refusal.
    harness.ExpectLog(LogLevel::Error, "403 Forbidden");
    api->url = server.baseUrl();
    CountNoReplies();
    Hold(c.path);
    int successes = 0;
    Outcome outcome;
    // The error callback is kept with the request and used again by the retry, so outcome collects
    // both tries.
    c.send(*api, [&] { ++successes; }, outcome.Error());
    ASSERT_TRUE(WaitHeld(c.path));

    harness.StepSeconds(29.5f);
    EXPECT_EQ(outcome.errors, 0) << "still within the time-out";
    // Held by the service: only game time ends it (no loopback I/O to wait for).
    ASSERT_TRUE(harness.RunUntil([&] { return outcome.Finished() || successes > 0; }, 120));
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(outcome.errors, 1);
    EXPECT_EQ(outcome.errorText, "") << "a request that timed out carries no error text";
    EXPECT_EQ(noReplies, 1) << "the user is told there is no connection";
    EXPECT_EQ(api->UnansweredCount(), 1u);
    EXPECT_FALSE(api->isOffline);
    EXPECT_TRUE(harness.LogContains(LogLevel::Error, "Too long to connect to internet -- Timed out"));

    // Trying again sends the same update once more.
    server.faults().Release(c.path);
    // Without this wait the first request could still be counted as held, and the WaitHeld after
    // the retry would pass without a new one.
    ASSERT_TRUE(WaitReleased(c.path));
    Hold(c.path);
    api->RetryUnanswered();
    EXPECT_EQ(api->UnansweredCount(), 0u);
    ASSERT_TRUE(WaitHeld(c.path)) << "the update reached the service again";
    server.faults().Release(c.path);
    // The time-out was error 1, so 2 means the retry has been answered; a success also ends the
    // wait and then fails the check below.
    ASSERT_TRUE(Pump([&] { return outcome.errors == 2 || successes > 0; }));
    EXPECT_EQ(successes, 0) << "the service refuses an update without a session";
    EXPECT_EQ(outcome.errorText, "403 Forbidden") << "the second try was answered";
}

// One row for each of the two update calls. The path must match what the call requests, since the
// hold rule and the waits go by it: the assignment id 8 appears in both.
INSTANTIATE_TEST_SUITE_P(
    PutAndPatch, WebApiUpdateTimeOut,
    ::testing::Values(
        UpdateCase{"SparksScore", "api/v2/sparks_score/",
                   [](ZeltorKorvo::Web::WebAPI& a, std::function<void()> ok, ZeltorKorvo::Web::RequestCallback err) {
                       a.SparksScore(5, 50, std::move(ok), std::move(err));
                   }},
        UpdateCase{"CompleteAssignmentV2", "api/v2/complete_assignment/8/",
                   [](ZeltorKorvo::Web::WebAPI& a, std::function<void()> ok, ZeltorKorvo::Web::RequestCallback err) {
                       a.CompleteAssignemntV2(8, 5, std::move(ok), std::move(err));
                   }}),
    [](const ::testing::TestParamInfo<UpdateCase>& row) { return std::string(row.param.name); });

}  // namespace
