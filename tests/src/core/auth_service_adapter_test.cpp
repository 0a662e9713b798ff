// The screen UI's sign-in, sign-up, password reset, sign-out and profile edit through the
// registry's adapters, against the stand-in service.
#include "src/core/auth_service_adapter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "service/database.h"
#include "src/core/app.h"
#include "src/core/user_service_adapter.h"
#include "src/data/account_forms.h"
#include "src/data/error_info.h"
#include "src/data/i_grades_subjects_service.h"
#include "src/data/screen_user.h"
#include "tests/src/core/served_app.h"

namespace {

using ZeltorKorvo::ZeltorLib;

// Each test boots the app against its service with nobody signed in; tests that need a user sign
// in themselves.
class AuthServiceAdapterTest : public ::testing::Test, public zeltor_test::ServedApp {
protected:
    void SetUp() override {
        ASSERT_TRUE(Boot());
        ASSERT_NE(App::reference, nullptr);
        ASSERT_TRUE(App::reference->authService);
        ASSERT_TRUE(App::reference->userService);
    }

    IAuthenticationService& Auth() { return *App::reference->authService; }

    // Waits for one callback of the operation started by `start`.
    bool Await(const std::function<void(std::function<void()>, std::function<void(const ErrorInfo&)>)>& start) {
        // The outcome of an earlier operation is cleared first, or the wait would end at once on
        // the old result.
        done = 0;
        failure.reset();
        start([this] { ++done; }, [this](const ErrorInfo& e) { failure = e; });
        // True means that either callback came, failure included, so a caller still has to look at
        // `done` or `failure`.
        return WaitFor([this] { return done > 0 || failure.has_value(); });
    }

    // Reads one text value from the service's own store, to confirm what really arrived there. The
    // query takes the user name as its single parameter, and "(none)" stands for no value found.
    std::string Stored(const std::string& sql, const std::string& username) {
        std::string value;
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
            value = store.QueryText(sql, username).value_or("(none)");
        });
        return value;
    }

    // Makes the service answer the given path with this status and body. With times at 1 the rule
    // is used up by one request, so it has to be added just before the call it is meant for.
    void Fault(const char* path, int status, const char* body) {
        zeltor::service::FaultRule rule;
        rule.path = path;
        rule.status = status;
        rule.body = body;
        rule.times = 1;
        server.faults().Add(rule);
    }

    int done = 0;
    std::optional<ErrorInfo> failure;
};

// The three roles run in one app, each signing out before the next signs in.
TEST_F(AuthServiceAdapterTest, SignInTellsTheGroupAndSignOutForgetsIt) {
    EXPECT_EQ(Auth().GetUserType(), "Student");  // nobody signed in
    const auto& accounts = server.config().seedAccounts;
    for (const auto& [role, expected] : {std::pair<std::string, std::string>{"teacher", "Teacher"},
                                         {"parent", "Parent"}, {"student", "Student"}}) {
        SCOPED_TRACE(role);
        const auto& account = accounts.at(role);
        ASSERT_TRUE(Await([&](auto ok, auto fail) { Auth().Login(account.username, account.password, ok, fail); }));
        EXPECT_EQ(done, 1);
        EXPECT_EQ(Auth().GetUserType(), expected);
        Auth().Logout();
        EXPECT_FALSE(ZeltorLib::User().HasData());
        // With nobody signed in the type falls back to "Student", so for the student role this
        // check cannot tell signed in from signed out. The HasData check before it does.
        EXPECT_EQ(Auth().GetUserType(), "Student");
    }
    EXPECT_TRUE(h.LogContains(engine::LogLevel::Info, "LOGIN OUT!"));
}

TEST_F(AuthServiceAdapterTest, AWrongPasswordReportsTheServicesDescription) {
    // One refused sign-in logs the status twice, as a warning and as an error, and both are
    // announced before the request starts.
    h.ExpectLog(engine::LogLevel::Warning, "400");
    h.ExpectLog(engine::LogLevel::Error, "400");
    ASSERT_TRUE(Await([&](auto ok, auto fail) { Auth().Login("teacher.rivera", "not-the-password", ok, fail); }));
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(done, 0);
    // The two fields have separate jobs: `error` carries the HTTP status, and `message` the
    // service's own description of the refusal.
    EXPECT_NE(failure->error.find("400"), std::string::npos) << failure->error;
    EXPECT_EQ(failure->message, "Invalid credentials given.");
    EXPECT_FALSE(ZeltorLib::User().HasData());
}

// LoginFailure is called directly, without a request. A 403 passes the whole reply on as the
// message, and a 400 picks error_description out of the JSON, giving "Nope." here. The 500 and 401
// cases leave the message empty, so the HTML page never becomes one.
TEST_F(AuthServiceAdapterTest, RefusedSignInRepliesAreReadAsTheirKindSays) {
    struct Case {
        const char* error;
        const char* reply;
        const char* message;
    };
    for (const Case& c : {Case{"403 Forbidden", "{\"detail\":\"blocked\"}", "{\"detail\":\"blocked\"}"},
                          Case{"400 Bad Request", "{\"error\":\"invalid_grant\",\"error_description\":\"Nope.\"}", "Nope."},
                          Case{"500 Internal Server Error", "<html>oops</html>", ""},
                          Case{"401 Unauthorized", "", ""}}) {
        const ErrorInfo info = AuthServiceAdapter::LoginFailure(c.error, c.reply);
        EXPECT_EQ(info.error, c.error);
        EXPECT_EQ(info.message, c.message) << c.error;
    }
}

TEST_F(AuthServiceAdapterTest, SignUpSendsTheRoleAsItsGroupAndSignsTheNewUserIn) {
    struct Case {
        RegistrationRole role;
        int groupID;
        const char* group;
    };
    int n = 0;
    // Without a role the group is 0, which the service refuses with its message.
    for (const Case& c : {Case{RegistrationRole::Parent, 4, "parent"}, Case{RegistrationRole::Teacher, 3, "teacher"},
                          Case{RegistrationRole::None, 0, nullptr}}) {
        RegistrationData data;
        data.firstname = "Ada";
        data.lastname = "Byron";
        // The counter gives each round a name of its own, new.user1 to new.user3, so no round
        // fails because the name is taken.
        data.username = "new.user" + std::to_string(++n);
        data.password = "secret99";
        data.email = data.username + "@example.org";
        data.userRole = c.role;
        EXPECT_EQ(AuthServiceAdapter::ToServiceRecord(data).groupID, c.groupID);
        // No picture was chosen, so the record carries no image at all instead of an empty one.
        EXPECT_FALSE(AuthServiceAdapter::ToServiceRecord(data).imageInfo.has_value());
        if (c.group == nullptr) h.ExpectLog(engine::LogLevel::Error, "400");
        ASSERT_TRUE(Await([&](auto ok, auto fail) { Auth().Registration(data, ok, fail); }));
        if (c.group == nullptr) {
            // A refused sign-up must also leave no user behind, which the lookup in the store
            // confirms.
            ASSERT_TRUE(failure.has_value());
            EXPECT_EQ(failure->error, "This field is not in the object: group_id. UsersGroup matching query does not exist.");
            EXPECT_EQ(Stored("SELECT grp FROM users WHERE username = ?", data.username), "(none)");
            continue;
        }
        ASSERT_EQ(done, 1) << (failure ? failure->error : "");
        EXPECT_EQ(Stored("SELECT grp FROM users WHERE username = ?", data.username), c.group);
        // Registration alone leaves the new user signed in; no Login call is made here. The
        // sign-out below clears that before the next round.
        EXPECT_EQ(ZeltorLib::User().Username(), data.username);
        Auth().Logout();
    }
}

// Sign-up failures put the service's text into `error` and leave `message` empty, the other way
// round from a refused sign-in, where the description is in `message`.
TEST_F(AuthServiceAdapterTest, ARefusedSignUpReportsTheServicesMessageOrItsError) {
    RegistrationData data;
    data.firstname = "Ada";
    data.lastname = "Byron";
    data.username = "teacher.rivera";  // taken
    data.password = "secret99";
    data.email = "ada@example.org";
    h.ExpectLog(engine::LogLevel::Error, "400");
    ASSERT_TRUE(Await([&](auto ok, auto fail) { Auth().Registration(data, ok, fail); }));
    ASSERT_TRUE(failure.has_value());
    EXPECT_FALSE(failure->error.empty());
    EXPECT_EQ(failure->message, "");
    // A reply that is no such JSON still reports what failed.
    EXPECT_EQ(AuthServiceAdapter::RegistrationFailure("500 Internal Server Error", "<html/>").error,
              "500 Internal Server Error");
    // When the reply is JSON with a message, that text replaces the HTTP status: "Taken" and not
    // "400 Bad Request".
    EXPECT_EQ(AuthServiceAdapter::RegistrationFailure("400 Bad Request", "{\"message\":\"Taken\"}").error, "Taken");
}

// Runs without signing in, as a user who forgot the password would. A failure here fills both
// fields: the status in `error` and some text in `message`.
TEST_F(AuthServiceAdapterTest, PasswordResetSucceedsOrReportsTheReply) {
    ASSERT_TRUE(Await([&](auto ok, auto fail) {
        Auth().ResetPassword("teacher.rivera", "teacher.rivera@example.org", ok, fail);
    }));
    EXPECT_EQ(done, 1);
    h.ExpectLog(engine::LogLevel::Error, "400");
    ASSERT_TRUE(Await([&](auto ok, auto fail) { Auth().ResetPassword("nobody.here", "x@example.org", ok, fail); }));
    ASSERT_TRUE(failure.has_value());
    EXPECT_NE(failure->error.find("400"), std::string::npos);
    EXPECT_FALSE(failure->message.empty());
}

// Having nothing stored is neither success nor failure, so a caller cannot wait for a callback to
// learn that there is no session to resume.
TEST_F(AuthServiceAdapterTest, AutologinWithoutStoredCredentialsCallsNeitherCallback) {
    int completed = 0;
    int failed = 0;
    Auth().Autologin([&] { ++completed; }, [&] { ++failed; });
    // The wait gives a late callback time to show up; checking the counters at once would prove
    // little.
    Settle(60);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(failed, 0);
}

TEST_F(AuthServiceAdapterTest, AutologinAfterASignInSignsTheSameUserInAgain) {
    const auto& account = server.config().seedAccounts.at("parent");
    ASSERT_TRUE(Await([&](auto ok, auto fail) { Auth().Login(account.username, account.password, ok, fail); }));
    // The stored tokens stay; the user in memory goes, as after a restart.
    ZeltorLib::User().DeleteData();
    int completed = 0;
    // The failure callback fails the test on the spot, so a refused autologin is reported as such
    // and not just as a wait that ran out.
    Auth().Autologin([&] { ++completed; }, [] { ADD_FAILURE() << "autologin failed"; });
    ASSERT_TRUE(WaitFor([&] { return completed > 0; }));
    // Told below the default level: a resumed session is nothing a user has to act on.
    EXPECT_TRUE(h.LogContains(engine::LogLevel::Info, "Autologin completed"));
    EXPECT_FALSE(h.LogContains(engine::LogLevel::Warning, "Autologin completed"));
    EXPECT_EQ(ZeltorLib::User().Username(), account.username);
}

// Counts the asks for the grades; answers none.
class CountingGrades : public IGradesSubjectsService {
public:
    int asked = 0;
    void GetGradeSubjects(std::function<void(const ZeltorKorvo::Models::GradeSubjectsList&)>,
                          std::function<void(const ErrorInfo&)>) override {
        // Neither callback is called, so the autologin's completion below cannot depend on the
        // grades having arrived.
        ++asked;
    }
};

// A resumed session refreshes the grades through the registry's grades entry of the
// moment.
TEST_F(AuthServiceAdapterTest, AResumedSessionRefreshesTheRegistrysGrades) {
    const auto& account = server.config().seedAccounts.at("teacher");
    ASSERT_TRUE(Await([&](auto ok, auto fail) { Auth().Login(account.username, account.password, ok, fail); }));
    ZeltorLib::User().DeleteData();
    auto grades = std::make_shared<CountingGrades>();
    // Swapped in after the sign-in and before the autologin, so the count covers the resumed
    // session alone. The adapter has to look the entry up when it needs it; a pointer kept from
    // boot would leave the count at 0.
    App::reference->gradesSubjectService = grades;
    int completed = 0;
    Auth().Autologin([&] { ++completed; }, [] { ADD_FAILURE() << "autologin failed"; });
    ASSERT_TRUE(WaitFor([&] { return completed > 0; }));
    EXPECT_EQ(grades->asked, 1);
}

// The edit is sent for the signed-in student, and the new last name is then read back from the
// store, since a completed callback alone would not show that it was saved.
TEST_F(AuthServiceAdapterTest, TheProfileEditSendsTheNamesAndReportsAFailure) {
    const auto& account = server.config().seedAccounts.at("student");
    ASSERT_TRUE(Await([&](auto ok, auto fail) { Auth().Login(account.username, account.password, ok, fail); }));
    Core::User user;
    user.name = "Mika";
    user.lastName = "Stone";
    user.email = "mika@example.org";
    ASSERT_TRUE(Await([&](auto ok, auto fail) { App::reference->userService->UpdateUserInfo(user, ok, fail); }));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Stored("SELECT last_name FROM users WHERE username = ?", account.username), "Stone");

    // The same edit that has just succeeded is sent again, so the failure can come only from the
    // injected 500, whose status must reach `error`.
    Fault("api/edit_user_profile/", 500, "{}");
    h.ExpectLog(engine::LogLevel::Error, "500");
    ASSERT_TRUE(Await([&](auto ok, auto fail) { App::reference->userService->UpdateUserInfo(user, ok, fail); }));
    ASSERT_TRUE(failure.has_value());
    EXPECT_NE(failure->error.find("500"), std::string::npos);
}

}  // namespace
