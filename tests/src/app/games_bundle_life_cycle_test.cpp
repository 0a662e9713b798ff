/*
 * Follows a game from its choice in the menu, through its own scene, back to the menu, and checks
 * which scene, orientation and screen result at each step. The app id in the settings picks the
 * scene, so it has to be set before SelectResource is called. Leaving a game restores the menu
 * first and runs the exit action afterwards; which screen then opens depends on the game, the
 * user's type and the saved screen history. The last tests boot the app from a link against an
 * in-process service and follow the sign-in to its success or failure. Scene changes take effect
 * on later frames, so the tests step the harness before they look.
 */
#include "src/app/games_bundle_life_cycle.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <thread>

#include "engine/net/player_hooks.h"
#include "engine/net/reachability.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/text.h"
#include "service/test_server.h"
#include "src/app/boot_scene.h"
#include "src/data/persistence_keys.h"
#include "src/ui/app_screens.h"
#include "src/ui/notification_popup.h"

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/object.h"
#include "src/core/assignment_request_manager.h"
#include "src/core/app.h"
#include "src/app/games_bundle_life_cycle.h"
#include "src/ui/screen_history_manager.h"
#include "src/ui/screen_manager.h"
#include "src/ui/screen_name.h"
#include "src/ui/zeltor_lib_ui.h"
#include "src/ui/zeltor_screen.h"
#include "src/data/persistence.h"
#include "src/data/user.h"
#include "src/ui/window_manager.h"
#include "src/core/zeltor_lib_life_cycle.h"
#include "src/web/web_service.h"
#include "tests/src/core/app_test_support.h"
#include "tests/src/core/served_app_support.h"
#include "tests/src/fake_persistance.h"
#include "tests/src/core/served_app.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::ZeltorLibUI;

// Ids without a game fall back to "Start" in portrait, among them 0, the gaps inside the range and
// the far value 40. Id 16 is the one game in the table that is played in portrait.
TEST(GamesBundleLifeCycle, SceneAndOrientationByGameId) {
    struct Case {
        std::uint32_t appID;
        const char* scene;
        engine::ScreenOrientation orientation;
    };
    using O = engine::ScreenOrientation;
    const Case cases[] = {
        {0, "Start", O::Portrait},          {1, "Gulpfin_Game", O::LandscapeRight},
        {2, "Noosle_Game", O::LandscapeRight}, {3, "Quizmore_Game", O::LandscapeRight},
        {4, "Scriblet_Game", O::LandscapeRight}, {5, "Start", O::Portrait},
        {6, "Burstly_Game", O::LandscapeRight}, {7, "Start", O::Portrait},
        {8, "Start", O::Portrait},          {9, "Start", O::Portrait},
        {10, "Start", O::Portrait},         {11, "Tickrush_Game", O::LandscapeRight},
        {12, "Peekaroo_Game", O::LandscapeRight}, {13, "Wobbler_Game", O::LandscapeRight},
        {14, "Dashlo_Game", O::LandscapeRight}, {15, "Letterhive_Game", O::LandscapeRight},
        {16, "Kartlane_Game", O::Portrait}, {17, "Start", O::Portrait},
        {40, "Start", O::Portrait},
    };
    engine::testing::Harness h;
    auto* lifeCycle = engine::GameObject::Create("LifeCycle")->AddComponent<GamesBundleLifeCycle>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.appID);
        const std::string& scene = lifeCycle->GameSceneFor(c.appID);
        EXPECT_EQ(scene, c.scene);
        // Sets the opposite orientation first, so the check below proves that the call changed it.
        // For id 16 the screen starts in landscape and must end in portrait.
        engine::Screen::SetOrientation(c.orientation == O::Portrait ? O::LandscapeRight : O::Portrait);
        lifeCycle->SetScreenOrientation(scene);
        EXPECT_EQ(engine::Screen::orientation(), c.orientation);
        EXPECT_TRUE(h.LogContains(engine::LogLevel::Info, "*****GameScene:" + scene));
    }
    lifeCycle->SetScreenOrientation("NewStart");
    EXPECT_EQ(engine::Screen::orientation(), O::Portrait);
}

// Stands in for a game's scene where a test needs the name to be registered but nothing to be in
// it.
void EmptyScene(engine::Scene&) {}

// A booted app with a user set by hand, without any sign-in request. Ready must succeed before the
// tests use the library's services, and its result tells whether the boot reached the start scene.
struct SignedIn : zeltor_test::BootedApp {
    bool Ready() {
        if (!BootToStart()) return false;
        ZeltorKorvo::Models::UserData user;
        user.id = 9;
        ZeltorLib::User().SetData(user);
        return true;
    }
};

TEST(GamesBundleLifeCycle, SelectResourceStoresTheResourceAndLoadsTheGameScene) {
    SignedIn app;
    // The scene has to be registered before SelectResource, because a game whose scene is not
    // known is refused, as the next test shows.
    engine::SceneManager::RegisterScene("Gulpfin_Game", &EmptyScene);
    ASSERT_TRUE(app.Ready());
    ZeltorLib::AppSettings()->appID = 1;
    ZeltorLib::Instance().zeltorLibLifeCycle->SelectResource(321);
    EXPECT_EQ(ZeltorLib::Store().GetResourceID(), 321);
    EXPECT_EQ(ZeltorLib::Store().StartScene(), "Start");
    EXPECT_EQ(ZeltorLib::Store().PreviousScene(), "Game");
    // The orientation already holds before any frame has run, while the scene becomes active only
    // with the next step.
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeRight);
    app.h.StepFrame();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Gulpfin_Game");
}

TEST(GamesBundleLifeCycle, AGameThisBuildDoesNotCarryLeavesTheMenuWithAMessage) {
    SignedIn app;
    ASSERT_TRUE(app.Ready());
    // Every game has its scene in this build: one is pointed at a scene that is not.
    auto* lifeCycle = dynamic_cast<GamesBundleLifeCycle*>(ZeltorLib::Instance().zeltorLibLifeCycle.Get());
    ASSERT_NE(lifeCycle, nullptr);
    // Id 14 maps to the scene name held in dashloScene, so changing that one field makes exactly
    // this game unavailable.
    const std::uint32_t missing = 14;
    lifeCycle->dashloScene = "Dashlo_NotInThisBuild";
    ASSERT_FALSE(engine::SceneManager::IsRegistered(lifeCycle->GameSceneFor(missing)));
    // Declared before the call that logs it, so the warning counts as an expected one.
    app.h.ExpectLog(engine::LogLevel::Warning, "no scene " + lifeCycle->GameSceneFor(missing));
    ZeltorLib::AppSettings()->appID = missing;
    ZeltorLib::Instance().zeltorLibLifeCycle->SelectResource(77);
    app.h.StepFrames(2);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Start");
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
    // The refusal must come before the store is written, or the menu would later believe that it
    // was entered from a game.
    EXPECT_NE(ZeltorLib::Store().PreviousScene(), "Game");
    ASSERT_TRUE(app.db().ErrorPopup->activeSelf());
    bool shown = false;
    // Searches all texts of the popup, so the test does not depend on which child object carries
    // the message.
    for (auto* text : app.db().ErrorPopup->GetComponentsInChildren<engine::ui::Text>()) {
        shown = shown || text->text() == "This game is not available yet.";
    }
    EXPECT_TRUE(shown);
}

TEST(GamesBundleLifeCycle, ExitRoutineReturnsToStartThenRunsTheExitAction) {
    SignedIn app;
    engine::SceneManager::RegisterScene("Gulpfin_Game", &EmptyScene);
    ASSERT_TRUE(app.Ready());
    ZeltorLib::AppSettings()->appID = 1;
    ZeltorLib::Instance().zeltorLibLifeCycle->SelectResource(5);
    app.h.StepFrame();
    ASSERT_EQ(engine::SceneManager::activeSceneName(), "Gulpfin_Game");
    // Imitates a game left while paused. Leaving has to bring the scale back to 1, or waits in
    // scaled time would never end in the menu.
    engine::Time::SetTimeScale(0.0f);
    std::string sceneWhenRun;
    int runs = 0;
    // The action notes the active scene at the moment it runs, which shows that it came after the
    // return to the menu and not before.
    ZeltorLib::Instance().zeltorLibLifeCycle->OnExitGame([&] {
        ++runs;
        sceneWhenRun = engine::SceneManager::activeSceneName();
    });
    // Time scale and orientation are reset within the call itself; no frame has passed yet.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
    EXPECT_TRUE(engine::Screen::autorotateToPortrait());
    EXPECT_FALSE(engine::Screen::autorotateToLandscapeRight());
    app.h.StepFrame();
    EXPECT_TRUE(AssignmentRequestManager::instance().IsTimeToReload());
    // The return runs over several frames, so the test steps until the action has run, up to the
    // given limit, and then checks that it ran once.
    ASSERT_TRUE(app.h.RunUntil([&] { return runs > 0; }, 20));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(sceneWhenRun, "Start");
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
    // Signed in: the reloaded menu opens no window by itself.
    EXPECT_FALSE(ZeltorLib::UIDatabase()->Start->activeSelf());
}

TEST(GamesBundleLifeCycle, LoginCompleteReloadsBadgesAndOpensTheGameSelection) {
    SignedIn app;
    ASSERT_TRUE(app.Ready());
    // The manager is a shared instance whose counter may already have moved during the boot, so
    // only the difference is checked.
    const int before = AssignmentRequestManager::instance().forcedLoads();
    // Calls the callback directly: the user was set by Ready, so no reply from a service is needed
    // to reach this point.
    ZeltorLib::Service().OnLoginCompleteCallback();
    EXPECT_EQ(AssignmentRequestManager::instance().forcedLoads(), before + 1);
    EXPECT_EQ(ZeltorLibUI::WindowManager->currentWindow.Get(), ZeltorLib::UIDatabase()->GameSelectionWindow.Get());
    EXPECT_TRUE(ZeltorLib::UIDatabase()->GameSelectionWindow->activeSelf());
    EXPECT_FALSE(ZeltorLib::UIDatabase()->Start->activeSelf());
}

// The screen UI's menu scene of the exit tests: "Home" is the default screen; the other
// screens are registered under the names the way back from a game asks for.
void BuildScreensMenu(engine::Scene&) {
    auto* manager = engine::GameObject::Create("ScreenManager")->AddComponent<ScreenManager>();
    for (const char* name : {"Home", ScreenName::ResourceListScreen, ScreenName::GameSelectionScreen,
                             ScreenName::TeacherClassDetail}) {
        // The object gets the same name that it is registered under, so the tests can tell the
        // open screen by the name of its object.
        manager->screenDataList.push_back({name, engine::GameObject::Create(name)->AddComponent<ZeltorScreen>()});
    }
    // The manager falls back to this name when the history gives no usable screen.
    manager->defaultScreen = "Home";
}

// A record kept in the screen history. Its default of 0 differs from the 44 that the test stores,
// so a freshly made record cannot pass for the saved one.
struct ClassroomDetailsData : ScreenData {
    int classID = 0;
};


// The state of the history before the game starts: untouched, holding a screen, emptied after
// holding one, or holding a screen that the menu does not register.
enum class History { None, Saved, Cleared, UnknownScreen };

struct LeavingCase {
    const char* name;
    std::uint32_t appID;
    const char* hubGroup;
    const char* storedType;  // nullptr: the registry has no persistence service
    History history;
    const char* menu;
    const char* expected;  // nullptr: the menu has no screen manager
};

// GoogleTest finds this overload by argument lookup and prints the case by its name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const LeavingCase& c, std::ostream* os) { *os << c.name; }

class LeavingAGame : public ::testing::TestWithParam<LeavingCase> {};

// Each case boots its own player, so that the cases run side by side.
TEST_P(LeavingAGame, ReopensTheScreenOfTheGameOrOfTheHistory) {
    const LeavingCase& c = GetParam();
    SignedIn app;
    engine::SceneManager::RegisterScene("Gulpfin_Game", &EmptyScene);
    engine::SceneManager::RegisterScene("Tickrush_Game", &EmptyScene);
    engine::SceneManager::RegisterScene("ScreensMenu", &BuildScreensMenu);
    ASSERT_TRUE(app.Ready());
    // Replaces the user set by Ready, which has an id but no group.
    ZeltorKorvo::Models::UserData user;
    user.id = 9;
    user.group = c.hubGroup;
    ZeltorLib::User().SetData(user);
    ASSERT_NE(App::reference, nullptr);
    ASSERT_NE(App::reference->Part<AppScreens>().screenHistoryManager, nullptr);
    // When both are present the stored type wins over the group: group "teacher" with stored type
    // "student" has to open the game selection.
    if (c.storedType != nullptr) App::reference->persistance = std::make_shared<FakePersistance>(c.storedType);
    // A reference to the app's own history, so what is written here is what the menu reads on the
    // way back.
    auto& history = *App::reference->Part<AppScreens>().screenHistoryManager;
    auto record = std::make_shared<ClassroomDetailsData>();
    record->classID = 44;
    if (c.history != History::None) {
        app.h.ExpectLog(engine::LogLevel::Info, "Saved Screen: ");
        history.SetScreenData(c.history == History::UnknownScreen ? ScreenName::Assignedresources
                                                                  : ScreenName::TeacherClassDetail,
                              record);
        // Clearing after a save is not the same start as never having saved, yet both must lead to
        // the default screen.
        if (c.history == History::Cleared) history.ClearCache();
    }
    // Game 11 chooses its screen by the user's type, and a menu without a screen manager has
    // nobody to ask the history; the other cases read it, even when it is empty.
    const bool readsHistory = c.appID != 11 && c.expected != nullptr;
    if (readsHistory) app.h.ExpectLog(engine::LogLevel::Info, "Load Last Screen: ");
    // The saved screen is missing from BuildScreensMenu, so the lookup reports an error and the
    // default screen opens instead.
    if (c.history == History::UnknownScreen) {
        app.h.ExpectLog(engine::LogLevel::Error, "no screen is registered as \"AssignedResourcesScreen\"");
    }
    auto* lifeCycle = dynamic_cast<GamesBundleLifeCycle*>(ZeltorLib::Instance().zeltorLibLifeCycle.Get());
    ASSERT_NE(lifeCycle, nullptr);
    // Points the way back at the menu scene of this case; it must be set before OnExitGame.
    lifeCycle->zeltorKorvoGamesScene = c.menu;

    ZeltorLib::AppSettings()->appID = c.appID;
    lifeCycle->SelectResource(5);
    app.h.StepFrame();
    // Makes sure that the menu was really left. Otherwise the wait below would be satisfied at
    // once and the test would check the menu from before the game.
    ASSERT_NE(engine::SceneManager::activeSceneName(), c.menu);
    // An empty exit action is allowed; these cases look only at the screen that opens.
    lifeCycle->OnExitGame({});
    ASSERT_TRUE(app.h.RunUntil([&] { return engine::SceneManager::activeSceneName() == c.menu; }, 20));
    // The scene being active does not mean that its screen has been chosen, so the menu gets half
    // a second more.
    app.h.StepSeconds(0.5f);

    auto* manager = engine::Object::FindObjectOfType<ScreenManager>();
    // Holds with and without a screen manager: in the window menu both sides have to be null, so
    // no pointer to an earlier manager may remain.
    EXPECT_EQ(App::reference->Part<AppScreens>().screenManager.Get(), manager);
    if (c.expected == nullptr) {
        EXPECT_EQ(manager, nullptr);
        // The checks below need a manager, so a case without one ends here.
        return;
    }
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->GetCurrentScreen(), nullptr);
    EXPECT_EQ(manager->GetCurrentScreen()->gameObject()->name, c.expected);
    // Looks at each registered screen, since the right one being open does not rule out a second
    // one left open beside it.
    for (const auto& [name, screen] : manager->screens()) {
        EXPECT_EQ(screen->gameObject()->activeSelf(), name == c.expected) << name;
    }
    if (c.history == History::Saved && c.appID != 11) {
        // The record came through the game scene: the reopened screen reads it back.
        auto kept = history.GetScreenData<ClassroomDetailsData>(ScreenName::TeacherClassDetail);
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->classID, 44);
    }
}

// The rows of game 11 cover each user type, both directions of the stored type and a history that
// must be ignored. The rows of game 1 cover each state of the history. The last function takes the
// test name from the row, so row names must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    GamesBundleLifeCycle, LeavingAGame,
    ::testing::Values(
        LeavingCase{"TickrushStudent", 11, "student", nullptr, History::None, "ScreensMenu", "GameSelection"},
        LeavingCase{"TickrushTeacher", 11, "teacher", nullptr, History::None, "ScreensMenu", "ResourceList"},
        LeavingCase{"TickrushParent", 11, "parent", nullptr, History::None, "ScreensMenu", "ResourceList"},
        LeavingCase{"TickrushTheStoredUserIsAStudent", 11, "teacher", "student", History::None, "ScreensMenu",
                    "GameSelection"},
        LeavingCase{"TickrushTheStoredUserIsATeacher", 11, "student", "teacher", History::None, "ScreensMenu",
                    "ResourceList"},
        LeavingCase{"TickrushDoesNotReadTheHistory", 11, "teacher", nullptr, History::Saved, "ScreensMenu",
                    "ResourceList"},
        LeavingCase{"AnotherGameWithHistory", 1, "teacher", nullptr, History::Saved, "ScreensMenu",
                    "ClassroomDetails"},
        LeavingCase{"AnotherGameWithoutHistory", 1, "student", nullptr, History::None, "ScreensMenu", "Home"},
        LeavingCase{"AnotherGameHistoryClearedAtLogout", 1, "student", nullptr, History::Cleared, "ScreensMenu",
                    "Home"},
        LeavingCase{"AnotherGameHistoryOfAScreenTheMenuLacks", 1, "teacher", nullptr, History::UnknownScreen,
                    "ScreensMenu", "Home"},
        LeavingCase{"TheWindowUIsMenu", 1, "teacher", nullptr, History::Saved, "Start", nullptr}),
    [](const auto& row) { return std::string(row.param.name); });

// The app booted against the in-process stand-in service, opened by a link.
struct LinkedApp : zeltor_test::ServedApp {
    // An unseeded service starts without the prepared content, which is enough for a test whose
    // sign-in fails early.
    explicit LinkedApp(bool seeded = true)
        : ServedApp({}, zeltor::service::TestServer::Options{seeded, "", "", ""}) {}

    // The link and the token have to be in place before Start, because the boot decides by them
    // whether it tries a stored sign-in or goes in as the guest.
    bool Boot(const engine::platform::LinkParameters& link, const std::string& storedToken = "") {
        platform.deepLinks->SetSession(link);
        if (!storedToken.empty()) {
            engine::Prefs::Current().SetString(std::string(ZeltorKorvo::PersistenceKeys::kAccessToken), storedToken);
        }
        return Start();
    }
};

TEST(GamesBundleLifeCycle, ALinkSignsInAsTheGuestWithoutAClickAndTheLinkOpensItsGame) {
    LinkedApp app;
    ASSERT_TRUE(app.Boot({{"$game", "15"}}));
    // The start window is there at once; the sign-in runs behind it.
    ASSERT_TRUE(app.WaitFor([] { return ZeltorLib::UIDatabase() != nullptr; }));
    EXPECT_TRUE(ZeltorLib::UIDatabase()->Start->activeSelf());
    EXPECT_TRUE(app.h.LogContains(engine::LogLevel::Info, "A link arrived: {\"$game\":\"15\"}"));
    // The list window opens only after the guest's sign-in has finished, so this wait covers the
    // whole chain without a click.
    ASSERT_TRUE(app.WaitFor([] { return ZeltorLib::UIDatabase()->GameListWindow->activeSelf(); }));
    EXPECT_TRUE(ZeltorLib::User().isGuest());
    // The link carries the id as text; "15" has to arrive in the settings as the number 15.
    EXPECT_EQ(ZeltorLib::AppSettings()->appID, 15u);
    EXPECT_FALSE(ZeltorLib::UIDatabase()->Start->activeSelf());
}

TEST(GamesBundleLifeCycle, AFailedSignInForALinkShowsTheReplyAndTheStartWindow) {
    LinkedApp app(false);  // the stored sign-in fails before any content is read
    // Makes the request for the user's record fail with a body of its own, so the text in the
    // popup can be traced to this reply.
    zeltor::service::FaultRule down;
    down.path = "api/users_info/";
    down.status = 500;
    down.body = "{\"detail\":\"service down\"}";
    app.server.faults().Add(down);
    // The grade list that every sign-in asks for stays unanswered, so that its own
    // failure (the stale token) cannot show another error.
    zeltor::service::FaultRule grades;
    grades.path = "api/grades_subjects/*";
    grades.hold = true;
    app.server.faults().Add(grades);
    // The failed request is logged as an error, which this test expects.
    app.h.ExpectLog(engine::LogLevel::Error, "500");
    // The link names a game and a resource, but neither may open: the failure ends in the start
    // scene.
    ASSERT_TRUE(app.Boot({{"$game", "3"}, {"$resourceID", "12"}}, "stale-token"));
    ASSERT_TRUE(app.WaitFor([] { return ZeltorLib::UIDatabase() != nullptr; }));
    // A stored sign-in is tried first; no window while it runs.
    EXPECT_FALSE(ZeltorLib::UIDatabase()->Start->activeSelf());
    ASSERT_TRUE(app.WaitFor([] { return ZeltorLib::UIDatabase()->ErrorPopup->activeSelf(); }));
    auto* popup = ZeltorLib::UIDatabase()->ErrorPopup->GetComponent<ZeltorKorvo::Panels::NotificationPopup>();
    ASSERT_NE(popup, nullptr);
    // Looks for a part of the text only, so the popup may add words around the reply's detail.
    EXPECT_NE(popup->notificationMessage->text().find("service down"), std::string::npos)
        << popup->notificationMessage->text();
    EXPECT_TRUE(ZeltorLib::UIDatabase()->Start->activeSelf());
    // The failed sign-in must not leave a half-loaded user behind, since other code takes HasData
    // as the sign of being signed in.
    EXPECT_FALSE(ZeltorLib::User().HasData());
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Start");
}

}  // namespace
