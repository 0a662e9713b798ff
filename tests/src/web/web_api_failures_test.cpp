// How failures reach the caller: the error-text table, transport failures, cancel,
// unreadable replies; PUT and PATCH outcomes.

#include <gtest/gtest.h>

#include <string>

#include "tests/src/web/web_api_failure_test_support.h"

namespace {

using engine::LogLevel;
using engine::net::WebRequest;
using webtest::Outcome;
using webtest::WebApiFailureTest;
using ZeltorKorvo::Web::PostData;

// Sends requests through the web client against scripted replies, an address that refuses, a host
// that cannot resolve and a service told to drop or hold, and checks who hears of the failure: the
// caller's callback, a hook on api or the offline event. A test sets up the reply or fault, starts
// the request, then pumps frames until a callback or event has come. Outcome's callbacks capture
// its address, so it has to stay alive while they can still run. UnansweredCount shows whether the
// client kept a request for RetryUnanswered.
struct StatusCase {
    const char* name;
    int status;
    // Compared exactly with the text the callback receives, and also registered as the expected
    // error log.
    const char* errorText;
    bool popup;
    bool logout;
};

class WebApiStatusRows : public WebApiFailureTest, public ::testing::WithParamInterface<StatusCase> {};

// Runs once per row. The hooks count in local variables captured by reference, so they are valid
// only while this body runs.
TEST_P(WebApiStatusRows, MapsTheErrorText) {
    const StatusCase& c = GetParam();
    harness.ExpectLog(LogLevel::Error, c.errorText);
    int popups = 0;
    int logouts = 0;
    int logoutFrame = -1;
    api->hooks.onBadRequest = [&] { ++popups; };
    CountNoReplies();
    // The frame is noted before Logout runs, so the error callback's frame can be compared with it
    // below.
    api->hooks.onForbidden = [&] {
        ++logouts;
        logoutFrame = engine::Time::frameCount();
        service->Logout();
    };
    proxy.Reply("api/users_info/", c.status, R"({"detail":"no"})");
    Outcome outcome;
    api->Request("api/users_info/", std::nullopt, api->CreateRequestHeader(), outcome.Success(), outcome.Error());
    // ASSERT leaves the test when the limit is reached, so the checks below only run on an outcome
    // that has arrived.
    ASSERT_TRUE(Pump([&] { return outcome.Finished(); }));
    EXPECT_EQ(outcome.successes, 0);
    EXPECT_EQ(outcome.errors, 1);
    EXPECT_EQ(outcome.errorText, c.errorText);
    EXPECT_EQ(outcome.url, proxy.baseUrl() + "api/users_info/");
    EXPECT_FALSE(api->isOffline);
    EXPECT_EQ(popups, c.popup ? 1 : 0);
    EXPECT_EQ(logouts, c.logout ? 1 : 0);
    EXPECT_EQ(noReplies, 0) << "a reply, even an error status, is no case of no connection";
    // An answered request is not kept for another try, whatever its status: only requests without
    // a usable reply are counted.
    EXPECT_EQ(api->UnansweredCount(), 0u);
    if (c.logout) {
        // The error callback comes one frame after the logout.
        EXPECT_EQ(outcome.errorFrame, logoutFrame + 1);
        EXPECT_TRUE(harness.LogContains(LogLevel::Info, "NOW LOGGED OUT"));
    }
}

// Only 400 raises the bad-request hook and only 403 the forbidden one; 404 and 500 reach the error
// callback alone. The name becomes the end of the test's name, as in
// Rows/WebApiStatusRows.MapsTheErrorText/NotFound, so it must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(Rows, WebApiStatusRows,
                         ::testing::Values(StatusCase{"NotFound", 404, "404 Not Found", false, false},
                                           StatusCase{"BadRequest", 400, "400 Bad Request", true, false},
                                           StatusCase{"Forbidden", 403, "403 Forbidden", false, true},
                                           StatusCase{"ServerError", 500, "500 Internal Server Error", false, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// A refused connection is reported through OnIsOffline instead of the request's own callbacks, so
// the wait is on the event; waiting on the outcome would never end well.
TEST_F(WebApiFailureTest, RefusedConnectionGoesOfflineWithoutCallbacks) {
    harness.ExpectLog(LogLevel::Error, "Cannot connect to destination host");
    api->url = ClosedAddress();
    int offlineEvents = 0;
    api->OnIsOffline.Add([&] { ++offlineEvents; });
    CountNoReplies();
    Outcome outcome;
    api->Request("api/users_info/", std::nullopt, api->CreateRequestHeader(), outcome.Success(), outcome.Error());
    ASSERT_TRUE(Pump([&] { return offlineEvents > 0; }));
    // Extra frames give a late callback or a second offline event the chance to show up before the
    // counts are checked.
    harness.StepFrames(3);
    EXPECT_TRUE(api->isOffline);
    EXPECT_EQ(offlineEvents, 1);
    EXPECT_EQ(outcome.successes + outcome.errors, 0);
    // The caller hears nothing, but the user is told, once.
    EXPECT_EQ(noReplies, 1);
    // The request is kept although its caller was not called, so it can still be tried again.
    EXPECT_EQ(api->UnansweredCount(), 1u);
}

TEST_F(WebApiFailureTest, UnknownHostGoesOffline) {
    harness.ExpectLog(LogLevel::Error, "Cannot resolve destination host");
    // The top-level name "invalid" is reserved and never resolves, so the failure is one of name
    // lookup and not of connecting.
    api->url = "http://no-such-host.invalid/";
    int offlineEvents = 0;
    api->OnIsOffline.Add([&] { ++offlineEvents; });
    Outcome outcome;
    api->GetUserInfo({}, outcome.Error());
    ASSERT_TRUE(Pump([&] { return offlineEvents > 0; }, 600));
    EXPECT_TRUE(api->isOffline);
    EXPECT_EQ(outcome.errors, 0);
}

TEST_F(WebApiFailureTest, OtherTransportFailureCallsTheErrorCallback) {
    // The service closes the connection without a reply.
    api->url = server.baseUrl();
    Drop("api/users_info/");
    CountNoReplies();
    Outcome outcome;
    api->GetUserInfo([](const auto&) {}, outcome.Error());
    ASSERT_TRUE(Pump([&] { return outcome.Finished(); }));
    EXPECT_EQ(outcome.errors, 1);
    EXPECT_EQ(noReplies, 1) << "a dropped connection has no reply either";
    EXPECT_FALSE(outcome.errorText.empty());
    EXPECT_NE(outcome.errorText, engine::net::kCannotConnectHost);
    EXPECT_FALSE(api->isOffline);
    // The wording of this failure is not fixed beforehand, so the expected log is built from the
    // text the callback received.
    harness.ExpectLog(LogLevel::Error, outcome.errorText);
}

TEST_F(WebApiFailureTest, WithoutErrorCallbackTheGenericOneRuns) {
    harness.ExpectLog(LogLevel::Error, "404 Not Found");
    Outcome generic;
    // Takes the place of the error callback that GetPagesRead is not given below.
    service->SetGenericErrorCallback(generic.Error());
    proxy.Reply("api/pages_read/", 404, "{}");
    api->GetPagesRead({});
    ASSERT_TRUE(Pump([&] { return generic.Finished(); }));
    EXPECT_EQ(generic.errorText, "404 Not Found");
}

TEST_F(WebApiFailureTest, CancelledRequestCallsNeither) {
    api->url = server.baseUrl();
    Hold("api/users_info/");
    Outcome outcome;
    ZeltorKorvo::Web::RequestHandle handle =
        api->Request("api/users_info/", std::nullopt, api->CreateRequestHeader(), outcome.Success(), outcome.Error());
    // Abort must hit a request that is really under way, so the test first waits until the service
    // holds it.
    ASSERT_TRUE(WaitHeld("api/users_info/"));
    handle->Abort();
    // Forty seconds go past the thirty-second time-out, so neither the abort nor a later time-out
    // may report anything.
    harness.StepSeconds(40.0f);
    EXPECT_EQ(outcome.successes + outcome.errors, 0);
    server.faults().Release("api/users_info/");
}

TEST_F(WebApiFailureTest, UnreadableReplyTakesTheErrorRoadAndIsKeptToTryAgain) {
    struct Case {
        const char* name;
        const char* body;
    };
    // Cut short, not JSON, and JSON that is not the record's object.
    const std::vector<Case> cases = {
        {"cut", R"({"id": 3, "username": )"},
        {"html", "<html><body>Service unavailable</body></html>"},
        {"array", "[1, 2, 3]"},
    };
    // The cases share one client, so each must leave nothing unanswered: the count of 1 below
    // holds only because the case before it ended at 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness.ExpectLog(LogLevel::Error, std::string(engine::net::kUnreadableReply));
        harness.ExpectLog(LogLevel::Warning, "could not be read");
        proxy.Reply("api/users_info/", 200, c.body);
        int told = 0;
        // Having this hook set is what makes the client keep the request; the next test leaves it
        // out and ends with a count of 0.
        api->hooks.onUnreadableReply = [&] { ++told; };
        api->hooks.onNoReply = [] { ADD_FAILURE() << "an unreadable reply is not a missing one"; };
        bool got = false;
        Outcome outcome;
        api->GetUserInfo([&](const auto&) { got = true; }, outcome.Error());
        ASSERT_TRUE(Pump([&] { return outcome.Finished(); }));
        EXPECT_FALSE(got);
        EXPECT_EQ(outcome.errors, 1);
        EXPECT_EQ(outcome.errorText, std::string(engine::net::kUnreadableReply));
        EXPECT_EQ(told, 1) << "the user is told before the caller's own handling";
        EXPECT_EQ(api->UnansweredCount(), 1u);
        EXPECT_FALSE(api->isOffline);

        // Trying again sends it once more with the same callbacks; now it reads.
        proxy.Reply("api/users_info/", 200, R"({"id": 3, "username": "mika"})");
        // The good reply has to be scripted before this call, or the second try would read the
        // broken body again.
        api->RetryUnanswered();
        ASSERT_TRUE(Pump([&] { return got; }));
        EXPECT_EQ(outcome.errors, 1);
        EXPECT_EQ(api->UnansweredCount(), 0u);
    }
}

// Neither onUnreadableReply nor a retry choice is offered here. The error callback still runs with
// the same text, but the request is not kept.
TEST_F(WebApiFailureTest, UnreadableReplyWithoutAnyoneToTellIsForgotten) {
    harness.ExpectLog(LogLevel::Error, std::string(engine::net::kUnreadableReply));
    harness.ExpectLog(LogLevel::Warning, "could not be read");
    proxy.Reply("api/users_info/", 200, R"({"id": )");
    Outcome outcome;
    api->GetUserInfo([](const auto&) {}, outcome.Error());
    ASSERT_TRUE(Pump([&] { return outcome.Finished(); }));
    EXPECT_EQ(outcome.errorText, std::string(engine::net::kUnreadableReply));
    EXPECT_EQ(api->UnansweredCount(), 0u) << "nobody can choose to try it again";
}

TEST_F(WebApiFailureTest, PutAndPatchReportFailures) {
    harness.ExpectLog(LogLevel::Error, "500 Internal Server Error");
    proxy.Reply("api/v2/sparks_score/", 500, R"({"error":"boom"})");
    int successes = 0;
    Outcome outcome;
    api->SparksScore(5, 50, [&] { ++successes; }, outcome.Error());
    // Also stops on a success, so a wrong outcome fails at the next check instead of using up the
    // wait.
    ASSERT_TRUE(Pump([&] { return outcome.Finished() || successes > 0; }));
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(outcome.errorText, "500 Internal Server Error");

    proxy.Reply("api/v2/complete_assignment/8/", 200, "{}");
    api->CompleteAssignemntV2(8, 5, [&] { ++successes; }, outcome.Error());
    ASSERT_TRUE(Pump([&] { return successes > 0; }));
    EXPECT_EQ(successes, 1);
    // The same Outcome serves both calls, so the 1 is the failed first call and shows that the
    // second added no error.
    EXPECT_EQ(outcome.errors, 1);
}

// The same refused connection that a GET reports by going offline comes back here through the
// error callback, with the connection error as its text.
TEST_F(WebApiFailureTest, PutTransportFailureReachesTheErrorCallback) {
    harness.ExpectLog(LogLevel::Error, "Cannot connect to destination host");
    api->url = ClosedAddress();
    Outcome outcome;
    api->SparksScore(5, 50, [] { FAIL() << "no success without a reply"; }, outcome.Error());
    ASSERT_TRUE(Pump([&] { return outcome.Finished(); }));
    EXPECT_EQ(outcome.errorText, engine::net::kCannotConnectHost);
    EXPECT_FALSE(api->isOffline) << "PUT and PATCH leave the offline flag alone";
}

}  // namespace
