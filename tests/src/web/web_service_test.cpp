// The session: sign-in with its retry, the guest, automatic login, registration, logout.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "engine/json/record.h"
#include "engine/net/form_encoding.h"
#include "engine/text/text_case.h"
#include "src/data/owner_only_file.h"
#include "src/data/persistence_keys.h"
#include "tests/src/web/record_texts.h"
#include "tests/src/web/web_test_support.h"

namespace {

using engine::LogLevel;
using engine::net::WebRequest;
using ZeltorKorvo::Models::UserData;

std::string Key(std::string_view key) { return std::string(key); }

class WebServiceTest : public webtest::WebTest {
protected:
    std::vector<webtest::SeenRequest> TokenRequests() const { return proxy.RequestsTo("o/token/"); }

    // Signs in and waits for the login's success callback.
    void LoginAs(const std::string& role) {
        bool done = false;
        service->Login(Seed(role).username, Seed(role).password, [&] { done = true; },
                       [](WebRequest& r) { ADD_FAILURE() << "login failed: " << r.Error(); });
        ASSERT_TRUE(Pump([&] { return done; }));
    }
};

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

struct RetryCase {
    const char* name;
    // How the typed name and password differ from the seeded ones.
    std::function<std::string(const std::string&)> username;
    std::function<std::string(const std::string&)> password;
    int tokenRequests;
    bool succeeds;
};

class WebServiceRetry : public WebServiceTest, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(WebServiceRetry, RetriesOnceInLowerCaseOnlyWhenCapitalsWereTyped) {
    const RetryCase& c = GetParam();
    harness.ExpectLog(LogLevel::Error, "400 Bad Request");
    int popups = 0;
    api->hooks.onBadRequest = [&] { ++popups; };
    int successes = 0;
    int failures = 0;
    service->Login(c.username(Seed("student").username), c.password(Seed("student").password), [&] { ++successes; },
                   [&](WebRequest& r) {
                       ++failures;
                       EXPECT_EQ(r.Error(), "400 Bad Request");
                   });
    ASSERT_TRUE(Pump([&] { return successes + failures > 0; }));
    harness.StepFrames(3);
    EXPECT_EQ(successes, c.succeeds ? 1 : 0);
    EXPECT_EQ(failures, c.succeeds ? 0 : 1);
    const auto tokens = TokenRequests();
    ASSERT_EQ(static_cast<int>(tokens.size()), c.tokenRequests);
    EXPECT_EQ(popups, c.succeeds ? 0 : 1) << "only the last refusal shows the transport's popup";
    if (c.tokenRequests == 2) {
        const auto retried = engine::net::DecodeForm(tokens[1].body);
        EXPECT_EQ(retried[1].second, engine::text::TextCase::ToLower(engine::net::DecodeForm(tokens[0].body)[1].second));
        EXPECT_EQ(retried[2].second, engine::text::TextCase::ToLower(engine::net::DecodeForm(tokens[0].body)[2].second));
    }
}

std::string Same(const std::string& s) { return s; }
std::string Capitalised(const std::string& s) { return static_cast<char>(std::toupper(s[0])) + s.substr(1); }
std::string Wrong(const std::string& s) { return s + "x"; }
std::string WrongCapital(const std::string& s) { return "X" + s; }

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
    EXPECT_EQ(completes, 1);
    const auto form = engine::net::DecodeForm(TokenRequests().at(0).body);
    EXPECT_EQ(form.at(1).second, settings.guestUsername);
}

TEST_F(WebServiceTest, ANewerLoginCancelsTheOlderOne) {
    int firstSuccess = 0;
    int secondSuccess = 0;
    service->Login(Seed("teacher").username, Seed("teacher").password, [&] { ++firstSuccess; });
    service->Login(Seed("student").username, Seed("student").password, [&] { ++secondSuccess; });
    ASSERT_TRUE(Pump([&] { return secondSuccess > 0; }));
    harness.StepFrames(10);
    EXPECT_EQ(firstSuccess, 0);
    EXPECT_EQ(secondSuccess, 1);
    EXPECT_EQ(user.Username(), Seed("student").username);
    EXPECT_EQ(prefs->GetString(Key(ZeltorKorvo::PersistenceKeys::kAccessToken)), api->loginData.access_token);
}

TEST_F(WebServiceTest, AUserReplyOfAReplacedLoginChangesNothing) {
    api->url = server.baseUrl();
    zeltor::service::FaultRule hold;
    hold.path = "api/users_info/";
    hold.hold = true;
    hold.times = 1;
    server.faults().Add(hold);
    int firstSuccess = 0;
    int secondSuccess = 0;
    service->Login(Seed("teacher").username, Seed("teacher").password, [&] { ++firstSuccess; });
    ASSERT_TRUE(WaitHeld("api/users_info/") || Pump([&] { return server.faults().HeldCount("api/users_info/") > 0; }));
    service->Login(Seed("student").username, Seed("student").password, [&] { ++secondSuccess; });
    ASSERT_TRUE(Pump([&] { return secondSuccess > 0; }));
    server.faults().Release("api/users_info/");
    harness.StepFrames(2);
    ASSERT_TRUE(Pump([&] { return engine::net::RequestPump::Current().RunningCount() == 0; }));
    harness.StepFrames(2);
    EXPECT_EQ(firstSuccess, 0);
    EXPECT_EQ(user.Username(), Seed("student").username) << "the teacher's late record did not replace the student";
}

TEST_F(WebServiceTest, AutoLoginWithACachedRecordAnswersAtOnceWithoutRequests) {
    LoginAs("student");
    const std::string token = api->loginData.access_token;
    service->Logout();
    // A restart: the stored tokens come back, and the cached record with them.
    prefs->SetString(Key(ZeltorKorvo::PersistenceKeys::kAccessToken), token);
    persistence = std::make_unique<ZeltorKorvo::Persistence>();
    service = std::make_unique<ZeltorKorvo::Web::WebService>(*api, *persistence, user);
    proxy.Clear();
    int successes = 0;
    int posts = 0;
    service->postLoginCallback = [&] { ++posts; };
    service->AutoLogin([&] { ++successes; });
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(user.Username(), Seed("student").username);
    EXPECT_EQ(api->CreateRequestHeader().at("Authorization"), "Bearer " + token);
    harness.StepFrames(3);
    EXPECT_EQ(proxy.Count(), 0u);
}

TEST_F(WebServiceTest, AutoLoginWithoutACachedRecordFetchesTheUser) {
    LoginAs("parent");
    const std::string token = api->loginData.access_token;
    prefs->DeleteKey(Key(ZeltorKorvo::PersistenceKeys::kUserDataJson));
    user.DeleteData();
    persistence = std::make_unique<ZeltorKorvo::Persistence>();
    service = std::make_unique<ZeltorKorvo::Web::WebService>(*api, *persistence, user);
    api->loginData = {};
    int successes = 0;
    int posts = 0;
    service->postLoginCallback = [&] { ++posts; };
    service->AutoLogin([&] { ++successes; });
    EXPECT_EQ(posts, 1) << "the after-login hook runs at once";
    EXPECT_EQ(successes, 0) << "the user has not arrived yet";
    ASSERT_TRUE(Pump([&] { return successes > 0; }));
    EXPECT_EQ(user.Username(), Seed("parent").username);
    EXPECT_EQ(proxy.Last().HeaderOr("Authorization"), "Bearer " + token);
}

TEST_F(WebServiceTest, AutoLoginReturnsEarlyWhenSignedInOrWithoutTokens) {
    int calls = 0;
    service->postLoginCallback = [&] { ++calls; };
    service->AutoLogin([&] { ++calls; });
    EXPECT_EQ(calls, 0) << "no stored token";
    LoginAs("student");
    calls = 0;
    service->AutoLogin([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(harness.LogContains(LogLevel::Info, "Autologin: User is already logged in"));
}

TEST_F(WebServiceTest, LogoutClearsTheSessionEverywhereAndSendsNothing) {
    LoginAs("student");
    proxy.Clear();
    service->Logout();
    EXPECT_FALSE(service->IsLoggedIn());
    EXPECT_FALSE(prefs->HasKey(Key(ZeltorKorvo::PersistenceKeys::kAccessToken)));
    EXPECT_FALSE(prefs->HasKey(Key(ZeltorKorvo::PersistenceKeys::kRefreshToken)));
    EXPECT_EQ(prefs->GetString(Key(ZeltorKorvo::PersistenceKeys::kPreviousScene), "x"), "");
    EXPECT_TRUE(prefs->HasKey(Key(ZeltorKorvo::PersistenceKeys::kUserDataJson)));
    EXPECT_FALSE(prefs->HasUnsavedChanges()) << "written to storage";
    harness.StepFrames(3);
    EXPECT_EQ(proxy.Count(), 0u);
    // A later request carries no token of the previous user.
    proxy.Reply("api/pages_read/", 200, "{}");
    bool done = false;
    api->GetPagesRead([&](const auto&) { done = true; });
    ASSERT_TRUE(Pump([&] { return done; }));
    EXPECT_EQ(api->CreateRequestHeader().at("Authorization"), " ");
    // A blank value reaches the service as an empty header or none at all.
    EXPECT_EQ(proxy.Last().HeaderOr("Authorization", ""), "");
}

TEST_F(WebServiceTest, ForbiddenReplyLogsOutThroughTheHook) {
    harness.ExpectLog(LogLevel::Error, "403 Forbidden");
    LoginAs("student");
    bool startWindow = false;
    api->hooks.onForbidden = [&] {
        service->Logout();
        startWindow = true;
    };
    proxy.Reply("api/classes/", 403, R"({"detail":"Authentication credentials were not provided."})");
    int errors = 0;
    service->SetGenericErrorCallback([&](WebRequest&) { ++errors; });
    service->GetClasses([](const auto&) { FAIL(); });
    ASSERT_TRUE(Pump([&] { return errors > 0; }));
    EXPECT_TRUE(startWindow);
    EXPECT_FALSE(service->IsLoggedIn());
    EXPECT_TRUE(api->loginData.access_token.empty());
}

TEST_F(WebServiceTest, StoredUserRecordLeavesOutThirdPartySecrets) {
    proxy.Reply("api/users_info/", 200,
                R"({"id":77,"username":"kid","group":"student","facebook_token":"fb-secret",)"
                R"("twitter_access":"tw-secret","twitter_access_secret":"tw-secret-2","email":"k@x.org"})");
    LoginAs("student");
    const std::string stored = prefs->GetString(Key(ZeltorKorvo::PersistenceKeys::kUserDataJson));
    EXPECT_EQ(stored.find("fb-secret"), std::string::npos) << stored;
    EXPECT_EQ(stored.find("tw-secret"), std::string::npos) << stored;
    const auto record = webtest::UserDataFromText(stored);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->id, 77);
    EXPECT_EQ(record->email, "k@x.org");
    // The preferences file itself is owner-only.
    ASSERT_TRUE(prefs->Save());
    struct stat info {};
    ASSERT_EQ(stat(prefs->FilePath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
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
    ASSERT_TRUE(Pump([&] { return !proxy.RequestsTo("api/edit_user_profile/").empty(); }));
    std::vector<std::string> order;
    for (const auto& r : proxy.Requests()) order.push_back(r.target);
    EXPECT_EQ(order, (std::vector<std::string>{"api/users_register/", "o/token/", "api/users_info/",
                                               "api/edit_user_profile/"}));
    EXPECT_TRUE(harness.LogContains(LogLevel::Info, "Register successful"));
}

TEST_F(WebServiceTest, AfterLoginHookKeepsTheGradesOffline) {
    const std::string folder = harness.dataPath() + "/Json";
    api->hooks.jsonFolder = [folder] { return folder; };
    service->postLoginCallback = [this] { service->GetGradeSubjects([](const auto&) {}); };
    LoginAs("teacher");
    const std::string file = api->GradeSubjectsFilePath();
    ASSERT_TRUE(Pump([&] { return ZeltorKorvo::OwnerOnlyFile::Read(file).has_value(); }));
    struct stat info {};
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(proxy.RequestsTo("api/grades_subjects/?lang=en").size(), 1u);

    // Offline the same call answers from the file inside the call, sending nothing.
    api->forceOffline = true;
    proxy.Clear();
    std::optional<ZeltorKorvo::Models::GradeSubjectsList> offline;
    api->GetGradeSubjects([&](const auto& list) { offline = list; });
    ASSERT_TRUE(offline);
    EXPECT_FALSE(offline->GradeSubjectList.empty());
    harness.StepFrames(2);
    EXPECT_EQ(proxy.Count(), 0u);
}

TEST_F(WebServiceTest, OfflineGradesWithoutTheFileReachTheErrorCallback) {
    harness.ExpectLog(LogLevel::Warning, "no readable grades and subjects");
    api->hooks.jsonFolder = [this] { return harness.dataPath() + "/nothing"; };
    api->forceOffline = true;
    int successes = 0;
    int errors = 0;
    api->GetGradeSubjects([&](const auto&) { ++successes; }, [&](WebRequest&) { ++errors; });
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(errors, 1);
}

TEST_F(WebServiceTest, RefreshGrantStoresBothTokensOfTheNewPair) {
    LoginAs("student");
    const std::string oldAccess = api->loginData.access_token;
    bool done = false;
    api->RefreshToken([&](WebRequest&) { done = true; });
    ASSERT_TRUE(Pump([&] { return done; }));
    EXPECT_NE(api->loginData.access_token, oldAccess);
    EXPECT_EQ(prefs->GetString(Key(ZeltorKorvo::PersistenceKeys::kAccessToken)), api->loginData.access_token);
    EXPECT_EQ(prefs->GetString(Key(ZeltorKorvo::PersistenceKeys::kRefreshToken)), api->loginData.refresh_token);
}

TEST_F(WebServiceTest, LogOfAFullSessionHoldsNoSecret) {
    LoginAs("student");
    bool refreshed = false;
    api->RefreshToken([&](WebRequest&) { refreshed = true; });
    ASSERT_TRUE(Pump([&] { return refreshed; }));
    const std::vector<std::string> secrets = {Seed("student").password, settings.clientSecret, api->clientSecretID(),
                                              api->loginData.access_token, api->loginData.refresh_token};
    int lines = 0;
    for (const engine::LogEntry& entry : harness.log()) {
        ++lines;
        for (const std::string& secret : secrets) {
            EXPECT_EQ(entry.message.find(secret), std::string::npos) << "a secret in: " << entry.message;
        }
    }
    EXPECT_GT(lines, 5);
    EXPECT_TRUE(harness.LogContains(LogLevel::Info, "Request Details:"));
}

TEST_F(WebServiceTest, PreferencesSurviveARestartOfThePlayer) {
    LoginAs("student");
    const std::string token = api->loginData.access_token;
    persistence->SaveLanguage("es");
    persistence->SetResourceID(321);
    persistence->SaveSelectedGame(APIGameIDs::quizmore);
    service.reset();
    persistence.reset();
    engine::Prefs::SetCurrent(nullptr);
    prefs.reset();

    // A second player on the same data folder.
    engine::Prefs reopened(harness.dataPath());
    engine::Prefs::SetCurrent(&reopened);
    ZeltorKorvo::Persistence restarted;
    ASSERT_TRUE(restarted.LoginData());
    EXPECT_EQ(restarted.LoginData()->access_token, token);
    EXPECT_EQ(restarted.LoginData()->token_type, "Bearer");
    EXPECT_EQ(restarted.Language(), "es");
    EXPECT_EQ(restarted.GetResourceID(), 321);
    EXPECT_EQ(restarted.LoadSelectedGameID(), 3);
    EXPECT_EQ(restarted.LoadSelectedName(), "quizmore");
    ZeltorKorvo::User freshUser;
    ZeltorKorvo::Web::WebService again(*api, restarted, freshUser);
    bool done = false;
    again.AutoLogin([&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(freshUser.Username(), Seed("student").username);
    engine::Prefs::SetCurrent(nullptr);
}

}  // namespace
