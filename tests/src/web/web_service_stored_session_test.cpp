// The session kept and ended: automatic login from what was stored, logout, the forbidden
// reply, what the stored records and the log hold, and the grades kept for offline use.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/json/record.h"
#include "engine/prefs/prefs.h"
#include "src/data/owner_only_file.h"
#include "src/data/persistence_keys.h"
#include "tests/src/web/record_texts.h"
#include "tests/src/web/web_service_test_support.h"

namespace {

using engine::LogLevel;
using engine::net::WebRequest;
using webtest::Key;
using webtest::WebServiceTest;

// Exercises what outlives a login: stored tokens, the cached user record, the offline grades file
// and the log. Most tests sign in through the service, then change or rebuild part of the player
// and look at the preferences, the files and the requests seen by the proxy. Rebuilding
// Persistence and WebService over the same data imitates a restart, after which AutoLogin has to
// work from storage. Where a test expects an answer without the network, it checks right after the
// call with no pumping, then steps frames to show that nothing was sent.
TEST_F(WebServiceTest, AutoLoginWithACachedRecordAnswersAtOnceWithoutRequests) {
    LoginAs("student");
    // Kept in a local because Logout removes the stored token; it is written back below to get a
    // stored session with a cached user.
    const std::string token = api->loginData.access_token;
    service->Logout();
    // A restart: the stored tokens come back, and the cached record with them.
    prefs->SetString(Key(ZeltorKorvo::PersistenceKeys::kAccessToken), token);
    // Persistence is created after the token is written back, so the new object starts from the
    // finished preferences. The api and user objects carry on in the state Logout left them.
    persistence = std::make_unique<ZeltorKorvo::Persistence>();
    service = std::make_unique<ZeltorKorvo::Web::WebService>(*api, *persistence, user);
    proxy.Clear();
    int successes = 0;
    int posts = 0;
    service->postLoginCallback = [&] { ++posts; };
    service->AutoLogin([&] { ++successes; });
    // No frame has run since AutoLogin was called, so both callbacks must have fired inside the
    // call.
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(user.Username(), Seed("student").username);
    EXPECT_EQ(api->CreateRequestHeader().at("Authorization"), "Bearer " + token);
    // Gives a request that was queued by mistake the time to reach the proxy before the count is
    // checked.
    harness.StepFrames(3);
    EXPECT_EQ(proxy.Count(), 0u);
}

TEST_F(WebServiceTest, AutoLoginWithoutACachedRecordFetchesTheUser) {
    LoginAs("parent");
    const std::string token = api->loginData.access_token;
    // Drops the cached record but leaves the tokens, which forces AutoLogin to ask the service for
    // the user.
    prefs->DeleteKey(Key(ZeltorKorvo::PersistenceKeys::kUserDataJson));
    user.DeleteData();
    persistence = std::make_unique<ZeltorKorvo::Persistence>();
    service = std::make_unique<ZeltorKorvo::Web::WebService>(*api, *persistence, user);
    // The client object outlives the rebuilt service, so its tokens are emptied by hand. The
    // bearer header checked at the end then has to come from the stored token.
    api->loginData = {};
    int successes = 0;
    int posts = 0;
    service->postLoginCallback = [&] { ++posts; };
    service->AutoLogin([&] { ++successes; });
    // The order differs from a typed login: here the after-login hook runs before the success
    // callback, which waits for the user's record.
    EXPECT_EQ(posts, 1) << "the after-login hook runs at once";
    EXPECT_EQ(successes, 0) << "the user has not arrived yet";
    ASSERT_TRUE(Pump([&] { return successes > 0; }));
    EXPECT_EQ(user.Username(), Seed("parent").username);
    EXPECT_EQ(proxy.Last().HeaderOr("Authorization"), "Bearer " + token);
}

// Covers both early exits with one counter shared by the two callbacks: neither the success
// callback nor the after-login hook may run when AutoLogin has nothing to do.
TEST_F(WebServiceTest, AutoLoginReturnsEarlyWhenSignedInOrWithoutTokens) {
    int calls = 0;
    service->postLoginCallback = [&] { ++calls; };
    service->AutoLogin([&] { ++calls; });
    EXPECT_EQ(calls, 0) << "no stored token";
    LoginAs("student");
    // The login itself runs postLoginCallback, so the counter is set back before the second exit
    // is tried.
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
    // The default "x" tells a missing key from an empty value: the previous scene must still be
    // stored, as an empty string.
    EXPECT_EQ(prefs->GetString(Key(ZeltorKorvo::PersistenceKeys::kPreviousScene), "x"), "");
    // The user record deliberately survives logout; the cached automatic login above relies on it.
    EXPECT_TRUE(prefs->HasKey(Key(ZeltorKorvo::PersistenceKeys::kUserDataJson)));
    EXPECT_FALSE(prefs->HasUnsavedChanges()) << "written to storage";
    harness.StepFrames(3);
    EXPECT_EQ(proxy.Count(), 0u);
    // A later request carries no token of the previous user.
    proxy.Reply("api/pages_read/", 200, "{}");
    bool done = false;
    api->GetPagesRead([&](const auto&) { done = true; });
    ASSERT_TRUE(Pump([&] { return done; }));
    // After logout the header entry still exists and holds a single space, with no "Bearer"
    // prefix, so callers using at() do not throw.
    EXPECT_EQ(api->CreateRequestHeader().at("Authorization"), " ");
    // A blank value reaches the service as an empty header or none at all.
    EXPECT_EQ(proxy.Last().HeaderOr("Authorization", ""), "");
}

TEST_F(WebServiceTest, ForbiddenReplyLogsOutThroughTheHook) {
    harness.ExpectLog(LogLevel::Error, "403 Forbidden");
    LoginAs("student");
    bool startWindow = false;
    // The client reports the 403 through this hook, and the logout is done by the hook's body. The
    // request's own error path still runs too, which the generic error callback counts.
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
    // This search covers both Twitter values, because "tw-secret-2" begins with "tw-secret".
    EXPECT_EQ(stored.find("tw-secret"), std::string::npos) << stored;
    const auto record = webtest::UserDataFromText(stored);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->id, 77);
    EXPECT_EQ(record->email, "k@x.org");
    // The preferences file itself is owner-only.
    ASSERT_TRUE(prefs->Save());
    struct stat info {};
    ASSERT_EQ(stat(prefs->FilePath().c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also carries, leaving the permissions: read
    // and write for the owner, nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(WebServiceTest, AfterLoginHookKeepsTheGradesOffline) {
    const std::string folder = harness.dataPath() + "/Json";
    api->hooks.jsonFolder = [folder] { return folder; };
    // Must be set before LoginAs, since the login is what triggers the download.
    service->postLoginCallback = [this] { service->GetGradeSubjects([](const auto&) {}); };
    LoginAs("teacher");
    const std::string file = api->GradeSubjectsFilePath();
    // LoginAs returns on the success callback, while the grades request started by the hook may
    // still be running, so the file is waited for separately.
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
    // The result is asserted straight after the call; a reply that needed a frame would leave the
    // optional empty.
    api->GetGradeSubjects([&](const auto& list) { offline = list; });
    ASSERT_TRUE(offline);
    EXPECT_FALSE(offline->GradeSubjectList.empty());
    harness.StepFrames(2);
    EXPECT_EQ(proxy.Count(), 0u);
}

// With no file to read, the error callback must run once, also inside the call, and the success
// callback not at all.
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

TEST_F(WebServiceTest, LogOfAFullSessionHoldsNoSecret) {
    LoginAs("student");
    bool refreshed = false;
    api->RefreshToken([&](WebRequest&) { refreshed = true; });
    ASSERT_TRUE(Pump([&] { return refreshed; }));
    // Collected after the refresh, so the two tokens searched for are the pair the refresh
    // returned.
    const std::vector<std::string> secrets = {Seed("student").password, settings.clientSecret, api->clientSecretID(),
                                              api->loginData.access_token, api->loginData.refresh_token};
    int lines = 0;
    for (const engine::LogEntry& entry : harness.log()) {
        ++lines;
        for (const std::string& secret : secrets) {
            EXPECT_EQ(entry.message.find(secret), std::string::npos) << "a secret in: " << entry.message;
        }
    }
    // Keeps the search from passing on an empty log; the next check shows that request details
    // were in fact being logged.
    EXPECT_GT(lines, 5);
    EXPECT_TRUE(harness.LogContains(LogLevel::Info, "Request Details:"));
}

TEST_F(WebServiceTest, PreferencesSurviveARestartOfThePlayer) {
    LoginAs("student");
    const std::string token = api->loginData.access_token;
    persistence->SaveLanguage("es");
    persistence->SetResourceID(321);
    persistence->SaveSelectedGame(APIGameIDs::quizmore);
    // Torn down from the top: the service uses Persistence, and the current preferences pointer is
    // cleared before the object behind it is destroyed.
    service.reset();
    persistence.reset();
    engine::Prefs::SetCurrent(nullptr);
    prefs.reset();

    // A second player on the same data folder.
    engine::Prefs reopened(harness.dataPath());
    // Persistence is constructed without arguments, so the reopened preferences have to be made
    // current first.
    engine::Prefs::SetCurrent(&reopened);
    ZeltorKorvo::Persistence restarted;
    ASSERT_TRUE(restarted.LoginData());
    EXPECT_EQ(restarted.LoginData()->access_token, token);
    EXPECT_EQ(restarted.LoginData()->token_type, "Bearer");
    EXPECT_EQ(restarted.Language(), "es");
    EXPECT_EQ(restarted.GetResourceID(), 321);
    // The game saved as the enum value quizmore comes back in two forms, the id 3 and its name.
    EXPECT_EQ(restarted.LoadSelectedGameID(), 3);
    EXPECT_EQ(restarted.LoadSelectedName(), "quizmore");
    ZeltorKorvo::User freshUser;
    ZeltorKorvo::Web::WebService again(*api, restarted, freshUser);
    bool done = false;
    again.AutoLogin([&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(freshUser.Username(), Seed("student").username);
    // reopened is a local and is gone before TearDown runs, so the pointer to it is cleared here.
    engine::Prefs::SetCurrent(nullptr);
}

}  // namespace
