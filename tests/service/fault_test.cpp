/*
 * Drives the fault controls of a running test server: a test adds a rule, sends a request that the
 * rule matches, and checks how the reply was changed, delayed, held back or lost. Rules live in
 * the server's shared fault list until they are used up or cleared, so a rule has to be added
 * before the request it is meant for. Tests that hold a reply send the request from a second
 * thread. The matching of paths and methods is checked on its own, without a server.
 */
#include <chrono>
#include <future>

#include "tests/service/service_fixture.h"

namespace zeltor::service::testing {
namespace {

using FaultControlsTest = ServiceTest;

TEST_F(FaultControlsTest, ForcedStatusAndBodyReplaceTheReply) {
    FaultRule rule;
    rule.path = "api/users_info/";
    rule.status = 503;
    rule.body = "{\"detail\":\"down\"}";
    // The first matching request uses the rule up, so the second one below reaches the real
    // handler and gets 200.
    rule.times = 1;
    server->faults().Add(rule);
    Headers auth = As("student");
    Reply forced = client->Get("api/users_info/", auth);
    EXPECT_EQ(forced.status, 503);
    EXPECT_EQ(forced.body, "{\"detail\":\"down\"}");
    EXPECT_EQ(client->Get("api/users_info/", auth).status, 200) << "times = 1 applies once";
}

TEST_F(FaultControlsTest, MalformedBodyIsNoLongerJson) {
    FaultRule rule;
    rule.path = "api/grades/";
    rule.malformed = true;
    server->faults().Add(rule);
    // The status stays 200 and the body is not empty, so parsing is the one check here that
    // reveals the damage.
    Reply r = client->Get("api/grades/", As("student"));
    EXPECT_EQ(r.status, 200);
    EXPECT_FALSE(r.body.empty());
    EXPECT_TRUE(r.Json().is_discarded()) << r.body;
}

TEST_F(FaultControlsTest, DroppedConnectionGivesNoReply) {
    FaultRule rule;
    rule.path = "";
    rule.drop = true;
    server->faults().Add(rule);
    Reply r = client->Get("");
    // The test client reports a lost connection as status 0 with an error text, since there is no
    // HTTP status to give.
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.error.empty());
    server->faults().Clear();
    EXPECT_EQ(client->Get("").status, 200);
}

TEST_F(FaultControlsTest, DelayHoldsTheReplyAtLeastThatLong) {
    FaultRule rule;
    rule.path = "api/*";
    rule.method = "GET";
    rule.delayMs = 150;
    server->faults().Add(rule);
    Headers auth = As("student");
    // The clock starts after the headers are made, so just the GET is timed. A steady clock does
    // not jump when the system time is set.
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(client->Get("api/grades/", auth).status, 200);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
    start = std::chrono::steady_clock::now();
    EXPECT_EQ(client->Get("", auth).status, 200);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150)) << "other paths are not delayed";
}

TEST_F(FaultControlsTest, HeldReplyWaitsUntilReleased) {
    FaultRule rule;
    rule.path = "api/classes/";
    rule.hold = true;
    server->faults().Add(rule);
    Headers auth = As("teacher");
    // The call blocks until the reply is released, so it must run on its own thread. Made here, it
    // would keep this thread from ever reaching Release.
    auto pending = std::async(std::launch::async, [&] { return client->Get("api/classes/", auth); });
    // Without this wait, Release could run before the request arrives and find nothing to free.
    ASSERT_TRUE(server->faults().WaitUntilHeld("api/classes/", 1, 5000));
    EXPECT_EQ(pending.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    EXPECT_EQ(server->faults().Release("api/classes/"), 1);
    Reply r = pending.get();
    EXPECT_EQ(r.status, 200);
    EXPECT_TRUE(r.Json().contains("classes"));
}

TEST_F(FaultControlsTest, StoppingReleasesHeldRequests) {
    FaultRule rule;
    rule.path = "";
    rule.hold = true;
    server->faults().Add(rule);
    auto pending = std::async(std::launch::async, [&] { return client->Get(""); });
    ASSERT_TRUE(server->faults().WaitUntilHeld("", 1, 5000));
    server->Stop();
    // This returns only if Stop freed the held request. Whether the reply still got out or the
    // connection closed first is a race, so both outcomes pass.
    Reply r = pending.get();
    EXPECT_TRUE(r.status == 200 || r.status == 0);
}

TEST(FaultRuleTest, MatchesPathsExactlyOrByPrefix) {
    struct Case {
        std::string rulePath, ruleMethod, method, path;
        bool matches;
    } cases[] = {{"api/users_info/", "", "GET", "api/users_info/", true},
                 {"api/users_info/", "", "GET", "api/users_info", false},
                 {"api/*", "", "POST", "api/scores/1/", true},
                 {"api/*", "GET", "POST", "api/scores/1/", false},
                 {"", "", "GET", "", true},
                 {"", "", "GET", "media/x.png", false},
                 {"*", "", "GET", "media/x.png", true}};
    for (const auto& c : cases) {
        FaultRule rule;
        rule.path = c.rulePath;
        rule.method = c.ruleMethod;
        EXPECT_EQ(FaultControls::Matches(rule, c.method, c.path), c.matches) << c.rulePath << " " << c.path;
    }
}

}  // namespace
}  // namespace zeltor::service::testing
