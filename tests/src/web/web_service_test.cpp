// The session's sign-in: the password grant with its retry, the guest, a login that
// replaces another, registration and the refresh grant.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "engine/net/form_encoding.h"
#include "engine/text/text_case.h"
#include "src/data/persistence_keys.h"
#include "tests/src/web/web_service_test_support.h"

namespace {

using engine::LogLevel;
using engine::net::WebRequest;
using webtest::Key;
using webtest::WebServiceTest;

// Follows a sign-in from the typed name and password to the stored tokens, the loaded user and the
// callbacks. A login is a token request followed by a user request, and the tests read both back
// from the proxy or hold one at the server to control timing. The retry table varies the typed
// credentials and counts requests, outcomes and popups. Tests of overlapping logins start a second
// one while the first is unfinished and expect the first to leave no trace. Callbacks run during
// pumped frames, so a test must pump before it checks results.
TEST_F(WebServiceTest, LoginStoresTokensAndUserThenRunsTheThreeCallbacks) {
    std::vector<std::string> order;
    service->OnLoginCompleteCallback = [&] { order.push_back("complete"); };
    service->postLoginCallback = [&] { order.push_back("post"); };
    bool deepLink = false;
    service->startDeepLinkSession = [&] { deepLink = true; };
    service->Login(Seed("student").username, Seed("student").password, [&] { order.push_back("success"); });
    ASSERT_TRUE(Pump([&] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<std::string>{"success", "complete", "post"}));
    EXPECT_TRUE(service->IsLoggedIn());
    EXPECT_EQ(user.Username(), Seed("student").username);
    EXPECT_TRUE(deepLink);
    EXPECT_EQ(api->loginData.token_type, "Bearer");
    EXPECT_FALSE(api->loginData.access_token.empty());
    EXPECT_EQ(prefs->GetString(Key(ZeltorKorvo::PersistenceKeys::kAccessToken)), api->loginData.access_token);
    EXPECT_EQ(prefs->GetString(Key(ZeltorKorvo::PersistenceKeys::kRefreshToken)), api->loginData.refresh_token);
    // The user request carried the new token.
    const auto info = proxy.RequestsTo("api/users_info/");
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(info[0].HeaderOr("Authorization"), "Bearer " + api->loginData.access_token);
}

// One way of mistyping the seeded credentials and its expected outcome. Functions are used instead
// of fixed strings because the seeded values are known to the fixture, not to the table.
struct RetryCase {
    const char* name;
    // How the typed name and password differ from the seeded ones.
    std::function<std::string(const std::string&)> username;
    std::function<std::string(const std::string&)> password;
    // Token requests in total, the first try included: 1 means no retry, 2 means one retry.
    int tokenRequests;
    bool succeeds;
};

class WebServiceRetry : public WebServiceTest, public ::testing::WithParamInterface<RetryCase> {};

// A refused login is repeated once with name and password in lower case, but only if either held a
// capital. Whatever the number of tries, the caller hears one outcome: a single success or a
// single failure.
TEST_P(WebServiceRetry, RetriesOnceInLowerCaseOnlyWhenCapitalsWereTyped) {
    const RetryCase& c = GetParam();
    harness.ExpectLog(LogLevel::Error, "400 Bad Request");
    int popups = 0;
    // Counts the popup hook. A refusal that is followed by a retry must not reach it, so a login
    // saved by its retry shows 0 popups and a final refusal shows 1.
    api->hooks.onBadRequest = [&] { ++popups; };
    int successes = 0;
    int failures = 0;
    service->Login(c.username(Seed("student").username), c.password(Seed("student").password), [&] { ++successes; },
                   [&](WebRequest& r) {
                       ++failures;
                       EXPECT_EQ(r.Error(), "400 Bad Request");
                   });
    ASSERT_TRUE(Pump([&] { return successes + failures > 0; }));
    // Extra frames let a second callback or a third token request turn up before the exact counts
    // are compared.
    harness.StepFrames(3);
    EXPECT_EQ(successes, c.succeeds ? 1 : 0);
    EXPECT_EQ(failures, c.succeeds ? 0 : 1);
    const auto tokens = TokenRequests();
    ASSERT_EQ(static_cast<int>(tokens.size()), c.tokenRequests);
    EXPECT_EQ(popups, c.succeeds ? 0 : 1) << "only the last refusal shows the transport's popup";
    // Fields 1 and 2 of the token form are username and password, after grant_type at 0. Both are
    // lowered in the retry, even when just one of them had a capital.
    if (c.tokenRequests == 2) {
        const auto retried = engine::net::DecodeForm(tokens[1].body);
        EXPECT_EQ(retried[1].second, engine::text::TextCase::ToLower(engine::net::DecodeForm(tokens[0].body)[1].second));
        EXPECT_EQ(retried[2].second, engine::text::TextCase::ToLower(engine::net::DecodeForm(tokens[0].body)[2].second));
    }
}

std::string Same(const std::string& s) { return s; }
// Raises the first character, so it needs a non-empty value that starts with a lower-case letter;
// otherwise nothing changes and the row expects a retry that has no cause.
std::string Capitalised(const std::string& s) { return static_cast<char>(std::toupper(s[0])) + s.substr(1); }
// The added letter is lower case, so the value is wrong without bringing in a capital that would
// cause a retry.
std::string Wrong(const std::string& s) { return s + "x"; }
// Stays wrong after lowering, since the extra letter becomes "x" instead of going away; hence two
// requests and still a failure.
std::string WrongCapital(const std::string& s) { return "X" + s; }

// Traced for CapitalNameFixedByRetry: a seeded name such as "mia" is typed as "Mia", the first
// request is refused, the second sends "mia" and succeeds, giving 2 requests, 1 success and 0
// popups.
INSTANTIATE_TEST_SUITE_P(
    Rows, WebServiceRetry,
    ::testing::Values(RetryCase{"LowerCaseRefusedOnce", Same, Wrong, 1, false},
                      RetryCase{"CapitalNameFixedByRetry", Capitalised, Same, 2, true},
                      RetryCase{"CapitalNameStillRefused", Capitalised, Wrong, 2, false},
                      RetryCase{"CapitalPasswordRefusedTwice", Same, WrongCapital, 2, false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(WebServiceTest, GuestLoginIsALoginWithTheGuestAccount) {
    bool done = false;
    int completes = 0;
    service->OnLoginCompleteCallback = [&] { ++completes; };
    service->GuestLogin([&] { done = true; });
    ASSERT_TRUE(Pump([&] { return done; }));
    EXPECT_TRUE(user.isGuest());
    EXPECT_EQ(user.ID(), ZeltorKorvo::User::GuestUserID);
    // Checked without further pumping, so the completion callback has to run in the same frame as
    // the success callback.
    EXPECT_EQ(completes, 1);
    const auto form = engine::net::DecodeForm(TokenRequests().at(0).body);
    EXPECT_EQ(form.at(1).second, settings.guestUsername);
}

TEST_F(WebServiceTest, ANewerLoginCancelsTheOlderOne) {
    int firstSuccess = 0;
    int secondSuccess = 0;
    service->Login(Seed("teacher").username, Seed("teacher").password, [&] { ++firstSuccess; });
    // Started before any frame has run, so the first login is still unfinished when it is
    // replaced.
    service->Login(Seed("student").username, Seed("student").password, [&] { ++secondSuccess; });
    ASSERT_TRUE(Pump([&] { return secondSuccess > 0; }));
    // Leaves time for a late answer to the first login; its success callback must stay silent.
    harness.StepFrames(10);
    EXPECT_EQ(firstSuccess, 0);
    EXPECT_EQ(secondSuccess, 1);
    EXPECT_EQ(user.Username(), Seed("student").username);
    EXPECT_EQ(prefs->GetString(Key(ZeltorKorvo::PersistenceKeys::kAccessToken)), api->loginData.access_token);
}

TEST_F(WebServiceTest, AUserReplyOfAReplacedLoginChangesNothing) {
    // Sends the client straight to the service instead of through the recording server, so this
    // test reads its state from the server's fault counters and not from the proxy.
    api->url = server.baseUrl();
    zeltor::service::FaultRule hold;
    hold.path = "api/users_info/";
    hold.hold = true;
    // One use only: the teacher's user request is held, and the student's request to the same path
    // passes.
    hold.times = 1;
    server.faults().Add(hold);
    int firstSuccess = 0;
    int secondSuccess = 0;
    service->Login(Seed("teacher").username, Seed("teacher").password, [&] { ++firstSuccess; });
    // Waiting for the held request puts the teacher's login past its token reply. WaitHeld moves
    // transfers without running frames; if that does not get the request out, Pump steps frames
    // until it does.
    ASSERT_TRUE(WaitHeld("api/users_info/") || Pump([&] { return server.faults().HeldCount("api/users_info/") > 0; }));
    service->Login(Seed("student").username, Seed("student").password, [&] { ++secondSuccess; });
    ASSERT_TRUE(Pump([&] { return secondSuccess > 0; }));
    // Released after the student is signed in, so the teacher's record is the last to arrive, the
    // order in which it could overwrite the user.
    server.faults().Release("api/users_info/");
    harness.StepFrames(2);
    // Waits until no transfer is running; the frames after it let the completed reply be handled
    // before the user is checked.
    ASSERT_TRUE(Pump([&] { return engine::net::RequestPump::Current().RunningCount() == 0; }));
    harness.StepFrames(2);
    EXPECT_EQ(firstSuccess, 0);
    EXPECT_EQ(user.Username(), Seed("student").username) << "the teacher's late record did not replace the student";
}

TEST_F(WebServiceTest, RegistrationSignsInAndSendsThePicture) {
    ZeltorKorvo::Models::RegistrationData data;
    data.username = "fresh.parent";
    data.password = "garden4242";
    data.firstname = "Fresh";
    data.lastname = "Parent";
    data.email = "fresh@example.org";
    data.groupID = 4;
    data.imageInfo = "";
    bool done = false;
    service->Register(data, [&] { done = true; }, [](WebRequest& r) { ADD_FAILURE() << r.Error() << r.Text(); });
    ASSERT_TRUE(Pump([&] { return done; }));
    EXPECT_EQ(user.Username(), "fresh.parent");
    // The profile request is waited for separately, because success may be reported before it has
    // arrived.
    ASSERT_TRUE(Pump([&] { return !proxy.RequestsTo("api/edit_user_profile/").empty(); }));
    std::vector<std::string> order;
    for (const auto& r : proxy.Requests()) order.push_back(r.target);
    // The full order matters: the account must exist before the token is asked for, and the later
    // two requests need that token.
    EXPECT_EQ(order, (std::vector<std::string>{"api/users_register/", "o/token/", "api/users_info/",
                                               "api/edit_user_profile/"}));
    EXPECT_TRUE(harness.LogContains(LogLevel::Info, "Register successful"));
}

TEST_F(WebServiceTest, RefreshGrantStoresBothTokensOfTheNewPair) {
    LoginAs("student");
    const std::string oldAccess = api->loginData.access_token;
    bool done = false;
    // Called on the client, not the service, and the preferences must still follow: both stored
    // tokens are compared with the new pair below.
    api->RefreshToken([&](WebRequest&) { done = true; });
    ASSERT_TRUE(Pump([&] { return done; }));
    EXPECT_NE(api->loginData.access_token, oldAccess);
    EXPECT_EQ(prefs->GetString(Key(ZeltorKorvo::PersistenceKeys::kAccessToken)), api->loginData.access_token);
    EXPECT_EQ(prefs->GetString(Key(ZeltorKorvo::PersistenceKeys::kRefreshToken)), api->loginData.refresh_token);
}

}  // namespace
