// The screen UI's start screen resumes the stored session after a restart and routes the
// user; after a logout a restart resumes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/prefs/prefs.h"
#include "engine/testing/fake_platform.h"
#include "engine/testing/harness.h"
#include "engine/testing/scoped_temp_dir.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/text.h"
#include "service/database.h"
#include "service/test_server.h"
#include "src/accounts/app_accounts.h"
#include "src/accounts/screens/account_screen_name.h"
#include "src/accounts/screens/autologin.h"
#include "src/accounts/screens/session_refusal.h"
#include "src/app/start_scene.h"
#include "src/core/app.h"
#include "src/core/localization_manger.h"
#include "src/core/zeltor_lib.h"
#include "src/data/persistence.h"
#include "src/data/persistence_keys.h"
#include "src/data/user.h"
#include "src/ui/screen_manager.h"
#include "src/ui/simple_popup.h"
#include "tests/src/core/served_app_support.h"

namespace {

class AccountResumeTest : public ::testing::Test {
protected:
    void TearDown() override { Stop(); }

    static ScreenManager* Manager() { return engine::Object::FindObjectOfType<ScreenManager>(); }

    static bool Shows(const std::string& name) {
        ScreenManager* manager = Manager();
        ZeltorScreen* current = manager != nullptr ? manager->GetCurrentScreen() : nullptr;
        return current != nullptr && current == manager->GetScreenByName(name) && current->gameObject()->activeSelf();
    }

    void Boot(const std::string& dataPath) {
        engine::testing::HarnessOptions options;
        options.dataPath = dataPath;
        h = std::make_unique<engine::testing::Harness>(options);
        platform = std::make_unique<engine::testing::FakePlatform>();
        for (const std::string& warning : bootWarnings) h->ExpectLog(engine::LogLevel::Warning, warning);
        for (const std::string& error : bootErrors) h->ExpectLog(engine::LogLevel::Error, error);
        ASSERT_TRUE(zeltor_test::BootServed(*h, server, ZeltorKorvo::UI::NewStartScene::kName));
        ASSERT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "NewStart" && Manager() != nullptr; }));
        ui = std::make_unique<engine::testing::UiDriver>(*h);
    }

    void Stop() {
        if (!h) return;
        h->Shutdown();
        ui.reset();
        platform.reset();
        h.reset();
    }

    // Shuts the player down and boots it again on a copy of its data folder.
    void Restart() {
        const std::string dataPath = h->dataPath();
        h->Shutdown();
        const std::string kept = kept_.File("run" + std::to_string(++restarts_)) + "/data";
        std::filesystem::create_directories(kept);
        std::filesystem::copy(dataPath, kept, std::filesystem::copy_options::recursive);
        Stop();
        ASSERT_NO_FATAL_FAILURE(Boot(kept));
    }

    bool WaitFor(const std::function<bool()>& pred, int frames = 1000) {
        return zeltor_test::WaitForServed(*h, pred, frames, 0.0f, 1);
    }

    void SignIn(const std::string& role) {
        ASSERT_TRUE(WaitFor([] { return Shows(AccountScreenName::Start); }));
        ASSERT_TRUE(ui->Click("Canvas/StartScreen/LoginButton"));
        ASSERT_TRUE(WaitFor([] { return Shows(AccountScreenName::Login); }));
        ASSERT_NO_FATAL_FAILURE(LogIn(role));
    }

    // Types the account on the login screen and logs in.
    void LogIn(const std::string& role) {
        const auto& account = server.config().seedAccounts.at(role);
        ASSERT_TRUE(ui->Type("Canvas/LoginScreen/Username", account.username));
        ASSERT_TRUE(ui->Type("Canvas/LoginScreen/Password", account.password));
        ASSERT_TRUE(ui->Click("Canvas/LoginScreen/LoginButton"));
        ASSERT_TRUE(WaitFor([] { return ZeltorKorvo::ZeltorLib::User().HasData(); }));
    }

    // Steps until `pred` holds, noting whether the login screen showed on the way.
    bool WaitNoting(const std::function<bool()>& pred, bool& sawLogin) {
        return WaitFor([&] {
            sawLogin = sawLogin || Shows(AccountScreenName::Login);
            return pred();
        });
    }

    // The service forgets every token of the account.
    void RevokeTokens(const std::string& role) {
        const std::string username = server.config().seedAccounts.at(role).username;
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
            store.Run("DELETE FROM tokens WHERE user_id = (SELECT id FROM users WHERE username = ?)", username);
        });
    }

    // Dismisses the message box and waits until it has gone.
    void DismissMessage() {
        ASSERT_TRUE(ui->Click("Canvas/SimplePopup/Panel/Card/OkButton"));
        ASSERT_TRUE(WaitFor([] { return !SimplePopup::instance->Popup->activeSelf(); }));
    }

    // The service forgets the account's tokens, then the player starts again on its data
    // (`warning`: what the boot is expected to warn of; empty: nothing).
    void RestartRefused(const std::string& role, const std::string& warning) {
        RevokeTokens(role);
        bootWarnings.clear();
        if (!warning.empty()) bootWarnings.push_back(warning);
        bootErrors = {"403 Forbidden"};
        ASSERT_NO_FATAL_FAILURE(Restart());
    }

    // Nobody is signed in, no token is kept, and the login screen says why.
    void ExpectSentToLogIn() {
        ASSERT_TRUE(WaitFor([] { return Shows(AccountScreenName::Login); }));
        const std::string told =
            LocalizationManger::Localize(ZeltorKorvoGames::UI::Screens::SessionRefusal::kMessageKey);
        EXPECT_TRUE(WaitFor([&] {
            SimplePopup* popup = SimplePopup::instance.Get();
            return popup != nullptr && popup->Popup->activeInHierarchy() && popup->PopupBody->text() == told;
        })) << SimplePopup::instance->PopupBody->text();
        EXPECT_FALSE(ZeltorKorvo::ZeltorLib::User().HasData());
        EXPECT_FALSE(ZeltorKorvo::ZeltorLib::Store().HasCredentials());
    }

    // The stored session was resumed, and said so below the default level: a resume is
    // nothing a user has to act on.
    void ExpectResumedQuietly() const {
        EXPECT_TRUE(h->LogContains(engine::LogLevel::Info, "Autologin completed"));
        EXPECT_FALSE(h->LogContains(engine::LogLevel::Warning, "Autologin completed"));
    }

    int RequestsTo(const std::string& path) const {
        int n = 0;
        for (const std::string& line : server.logLines()) n += line.find(path) != std::string::npos ? 1 : 0;
        return n;
    }

    int TokenRequests() const {
        int n = 0;
        for (const std::string& line : server.logLines()) n += line.find("token") != std::string::npos ? 1 : 0;
        return n;
    }

    // Warnings and errors each boot is expected to log.
    std::vector<std::string> bootWarnings;
    std::vector<std::string> bootErrors;
    zeltor::service::TestServer server;
    std::unique_ptr<engine::testing::Harness> h;
    std::unique_ptr<engine::testing::FakePlatform> platform;
    std::unique_ptr<engine::testing::UiDriver> ui;

private:
    engine::testing::ScopedTempDir kept_;
    int restarts_ = 0;
};

TEST_F(AccountResumeTest, AStudentIsResumedWhereTheRoutingSendsThem) {
    ASSERT_NO_FATAL_FAILURE(Boot(""));
    ASSERT_NO_FATAL_FAILURE(SignIn("student"));
    ASSERT_TRUE(WaitFor([] { return Shows(AccountScreenName::GradeSelect); }));
    // The registry keeps a session router; it routes by the in-memory session alone,
    // which a login does not set.
    ASSERT_NE(App::reference->Part<AppAccounts>().autologin, nullptr);
    struct Seen : IAutologinView {
        std::string shown;
        void ShowStartScreen() override { shown = "start"; }
        void ShowTeacherScreen() override { shown = "teacher"; }
        void ShowParentScreen() override { shown = "parent"; }
        void ShowStudentScreen() override { shown = "student"; }
    } seen;
    App::reference->Part<AppAccounts>().autologin->view = &seen;
    App::reference->Part<AppAccounts>().autologin->persistance = App::reference->persistance.get();
    App::reference->Part<AppAccounts>().autologin->Start();
    EXPECT_EQ(seen.shown, "start");
    App::reference->persistance->SaveSessionData(SessionData{"student"});
    App::reference->Part<AppAccounts>().autologin->Start();
    App::reference->Part<AppAccounts>().autologin->view = nullptr;
    EXPECT_EQ(seen.shown, "student");

    const int tokens = TokenRequests();
    ASSERT_NO_FATAL_FAILURE(Restart());
    // No login: the stored session is resumed and the student, still without a grade,
    // goes to the grade choice.
    EXPECT_TRUE(WaitFor([] { return Shows(AccountScreenName::GradeSelect); }));
    ExpectResumedQuietly();
    EXPECT_TRUE(ZeltorKorvo::ZeltorLib::User().HasData());
    EXPECT_EQ(TokenRequests(), tokens);
}

TEST_F(AccountResumeTest, AResumedTeacherIsSentToTheDashboardAndALogoutResumesNothing) {
    ASSERT_NO_FATAL_FAILURE(Boot(""));
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher"));
    ASSERT_NO_FATAL_FAILURE(Restart());
    ASSERT_TRUE(WaitFor([] { return ZeltorKorvo::ZeltorLib::User().HasData(); }));
    // The resumed teacher is on the dashboard.
    EXPECT_TRUE(WaitFor([] { return Shows(AccountScreenName::TeacherDashboard); }));
    ExpectResumedQuietly();

    App::reference->authService->Logout();
    App::reference->persistance->ClearUserSession();
    bootWarnings.clear();
    ASSERT_NO_FATAL_FAILURE(Restart());
    zeltor_test::WaitForServed(*h, [] { return false; }, 60, 0.0f, 1, std::chrono::milliseconds(0));
    EXPECT_TRUE(Shows(AccountScreenName::Start));
    EXPECT_FALSE(ZeltorKorvo::ZeltorLib::User().HasData());
}

TEST_F(AccountResumeTest, ASavedSessionIsRoutedByItsRoleWithoutTheLoginScreen) {
    ASSERT_NO_FATAL_FAILURE(Boot(""));
    ASSERT_NO_FATAL_FAILURE(SignIn("parent"));
    ASSERT_TRUE(WaitFor([] { return Shows(AccountScreenName::ParentClass); }));
    ASSERT_NO_FATAL_FAILURE(Restart());
    bool sawLogin = false;
    EXPECT_TRUE(WaitNoting([] { return Shows(AccountScreenName::ParentClass); }, sawLogin));
    EXPECT_FALSE(sawLogin);
    ExpectResumedQuietly();
    EXPECT_TRUE(ZeltorKorvo::ZeltorLib::User().HasData());
    // The resumed session was stored with its role, which the registry's router went by.
    const std::shared_ptr<SessionData> session = App::reference->persistance->LoadSessionData();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->userType, "parent");
    EXPECT_EQ(App::reference->Part<AppAccounts>().autologin->view, nullptr) << "the router keeps no view past its call";
}

TEST_F(AccountResumeTest, ARefusedTokenWithoutAKeptRecordLeadsToTheLoginScreenWithAMessage) {
    ASSERT_NO_FATAL_FAILURE(Boot(""));
    ASSERT_NO_FATAL_FAILURE(SignIn("student"));
    ASSERT_TRUE(WaitFor([] { return Shows(AccountScreenName::GradeSelect); }));
    // Without the kept record the resume has to ask the service for it.
    engine::Prefs::Current().DeleteKey(std::string(ZeltorKorvo::PersistenceKeys::kUserDataJson));
    ASSERT_TRUE(engine::Prefs::Current().Save());
    ASSERT_NO_FATAL_FAILURE(RestartRefused("student", "Failed to autologin"));
    ASSERT_NO_FATAL_FAILURE(ExpectSentToLogIn());
    // The start screen does not ask again while it lives.
    const int asked = RequestsTo("api/users_info/");
    ASSERT_NO_FATAL_FAILURE(DismissMessage());
    ASSERT_TRUE(ui->Click("Canvas/LoginScreen/BackButton"));
    ASSERT_TRUE(WaitFor([] { return Shows(AccountScreenName::Start); }));
    zeltor_test::WaitForServed(*h, [] { return false; }, 30, 0.0f, 1, std::chrono::milliseconds(0));
    EXPECT_EQ(RequestsTo("api/users_info/"), asked);
    EXPECT_TRUE(Shows(AccountScreenName::Start));
}

TEST_F(AccountResumeTest, ARefusedTokenBehindAKeptRecordLeadsToTheLoginScreenWithAMessage) {
    ASSERT_NO_FATAL_FAILURE(Boot(""));
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher"));
    ASSERT_TRUE(WaitFor([] { return Shows(AccountScreenName::TeacherDashboard); }));
    // The kept record routes at once; the service refuses the first request of the session.
    ASSERT_NO_FATAL_FAILURE(RestartRefused("teacher", ""));
    ASSERT_NO_FATAL_FAILURE(ExpectSentToLogIn());
    // The kept record resumed the session before the service refused it.
    ExpectResumedQuietly();

    // Signing in again works as usual.
    ASSERT_NO_FATAL_FAILURE(DismissMessage());
    ASSERT_NO_FATAL_FAILURE(LogIn("teacher"));
    EXPECT_TRUE(WaitFor([] { return Shows(AccountScreenName::TeacherDashboard); }));
    EXPECT_TRUE(ZeltorKorvo::ZeltorLib::User().HasData());
}

// The dashboard's own request can be the one the service refuses first (on a loaded machine
// the other requests of the resumed session answer later): the refusal is told once, by the
// session's end, and neither that request nor the later refused ones put an error over it.
TEST_F(AccountResumeTest, ARefusalOfTheDashboardsOwnRequestIsToldOnceByTheSessionsEnd) {
    ASSERT_NO_FATAL_FAILURE(Boot(""));
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher"));
    ASSERT_TRUE(WaitFor([] { return Shows(AccountScreenName::TeacherDashboard); }));
    // The resume's other requests wait at the service, so that the class list answers first.
    const std::vector<std::string> held = {"api/grades_subjects/", "api/v2/assignment_list/"};
    for (const std::string& path : held) {
        zeltor::service::FaultRule hold;
        hold.path = path;
        hold.hold = true;
        server.faults().Add(hold);
    }
    const int classLists = RequestsTo("GET /api/classes/ 403");
    ASSERT_NO_FATAL_FAILURE(RestartRefused("teacher", ""));
    ASSERT_TRUE(WaitFor([&] { return RequestsTo("GET /api/classes/ 403") > classLists; }));
    ASSERT_NO_FATAL_FAILURE(ExpectSentToLogIn());
    const std::string told = LocalizationManger::Localize(ZeltorKorvoGames::UI::Screens::SessionRefusal::kMessageKey);
    auto stillTold = [&] {
        SimplePopup* popup = SimplePopup::instance.Get();
        return popup != nullptr && popup->Popup->activeInHierarchy() && popup->PopupBody->text() == told &&
               popup->popupTitle->text().empty();
    };
    // The class list's own failure comes a frame after the refusal.
    zeltor_test::WaitForServed(*h, [] { return false; }, 30, 0.0f, 1, std::chrono::milliseconds(0));
    EXPECT_TRUE(stillTold()) << SimplePopup::instance->popupTitle->text() << ": "
                             << SimplePopup::instance->PopupBody->text();
    // The held requests are refused too, after the session has ended.
    int released = 0;
    for (const std::string& path : held) released += server.faults().Release(path);
    EXPECT_GT(released, 0);
    zeltor_test::WaitForServed(*h, [] { return false; }, 60, 0.0f, 1, std::chrono::milliseconds(0));
    EXPECT_TRUE(stillTold()) << SimplePopup::instance->popupTitle->text() << ": "
                             << SimplePopup::instance->PopupBody->text();
    EXPECT_TRUE(Shows(AccountScreenName::Login));
    EXPECT_FALSE(ZeltorKorvo::ZeltorLib::User().HasData());
}

}  // namespace
