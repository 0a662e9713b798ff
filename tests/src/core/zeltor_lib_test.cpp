/*
 * Runs the app through its boot in a test harness and checks the hub, the object that makes the
 * services and hands them to each other. A test boots the app, in some cases goes on into a game
 * scene, then calls the hub and lets frames run until scene changes have taken effect. Results are
 * read from windows, popups, stored state and recorded requests. The services are reached through
 * static accessors that need the hub to be up; the store is the exception and can be had without
 * it.
 */
#include "src/core/zeltor_lib.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/screen.h"
#include "engine/platform/permissions.h"
#include "src/core/app.h"
#include "src/core/audio_manager.h"
#include "src/core/event_manager.h"
#include "src/core/localization_manger.h"
#include "engine/ui/canvas.h"
#include "src/core/ui_database_linker.h"
#include "src/core/zeltor_lib_life_cycle.h"
#include "src/data/persistence.h"
#include "src/data/user.h"
#include "src/games/burstly/burstly_switches.h"
#include "src/games/shell/game_door.h"
#include "src/games/shell/complete_assignment_popup.h"
#include "src/games/shell/leaderboard_popup.h"
#include "src/storage/co_creation_service.h"
#include "src/storage/local_storage.h"
#include "src/ui/loading_widget.h"
#include "src/app/games_bundle_life_cycle.h"
#include "src/ui/notification_popup.h"
#include "src/ui/popup_manager.h"
#include "src/app/start_scene.h"
#include "src/ui/ui_layout.h"
#include "src/ui/window_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "src/web/web_api.h"
#include "src/web/web_service.h"
#include "tests/src/core/app_test_support.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::ZeltorLibUI;
using zeltor_test::BootedApp;

TEST(ZeltorLib, WakesInItsOrderAndLoadsTheStartScene) {
    BootedApp app;
    // Every service is made, and each one made later is handed the ones it needs, so the
    // wake ran in an order that let them find each other.
    // Up means that every service of the hub is there.
    ASSERT_TRUE(ZeltorLib::IsUp());
    EXPECT_NE(ZeltorLibUI::WindowManager, nullptr);
    EXPECT_NE(ZeltorLibUI::Popups, nullptr);
    // Addresses are compared here, not contents: settings, store and web client must share the
    // hub's own instances, since a copy with equal values would miss later changes.
    EXPECT_EQ(ZeltorLib::AppSettings()->persistence, &ZeltorLib::Store());
    EXPECT_EQ(ZeltorLib::Store().currentUser, &ZeltorLib::User());
    EXPECT_EQ(ZeltorLib::WebAPI().persistence, &ZeltorLib::Store());
    EXPECT_TRUE(ZeltorLib::localStorage().hideLoadingWidget);
    EXPECT_TRUE(ZeltorLib::localStorage().onLocalResourceDownloaded);
    // Each service was made once.
    const auto& order = ZeltorLib::CreationOrder();
    // A set drops repeated names, so it is as large as the list only if no service was made twice.
    EXPECT_EQ(std::set<std::string>(order.begin(), order.end()).size(), order.size());
    // Vectors compare element by element, so this fixes the order of the three requests as well as
    // their names.
    EXPECT_EQ(app.platform.permissions->requests(),
              (std::vector<std::string>{"android.permission.READ_EXTERNAL_STORAGE",
                                        "android.permission.WRITE_EXTERNAL_STORAGE", "android.permission.RECORD_AUDIO"}));
    EXPECT_NE(ZeltorLib::AudioManager().musicPlayer.Get(), nullptr);
    // The music player sits on the hub's own object, so it stays for as long as that object does,
    // across scene changes too.
    EXPECT_EQ(ZeltorLib::AudioManager().musicPlayer->gameObject(), ZeltorLib::Instance().gameObject());
    EXPECT_EQ(ZeltorLib::Service().guestUsername, "guest-name");
    ASSERT_NE(App::reference, nullptr);
    EXPECT_TRUE(App::reference->localization != nullptr);
    ASSERT_TRUE(app.BootToStart());
    // Nobody is signed in and nothing is stored: the start window shows.
    EXPECT_TRUE(app.db().Start->activeSelf());
    EXPECT_EQ(ZeltorLibUI::WindowManager->currentWindow.Get(), app.db().Start.Get());
    // The hub object survived the scene change.
    EXPECT_TRUE(ZeltorLib::IsUp());
    EXPECT_NE(LocalizationManger::instance(), nullptr);
}

// Given the NewStart name, the boot ends in that scene instead of Start, and the games' life cycle
// must name the same scene as the place to come back to.
TEST(ZeltorLib, BootOpensTheScreenUIWhenItIsTheMenuAndGamesComeBackToIt) {
    BootedApp app(ZeltorKorvo::UI::NewStartScene::kName);
    // The scene change takes some frames. The result is asserted because the checks below would
    // mean nothing in another scene.
    ASSERT_TRUE(app.h.RunUntil([] { return engine::SceneManager::activeSceneName() == "NewStart"; }, 20));
    auto* lifeCycle = ZeltorLib::Instance().gameObject()->GetComponent<GamesBundleLifeCycle>();
    ASSERT_NE(lifeCycle, nullptr);
    EXPECT_EQ(lifeCycle->zeltorKorvoGamesScene, "NewStart");
    EXPECT_EQ(lifeCycle->GameSceneFor(0), "NewStart") << "an id without a game goes back to the menu";
    EXPECT_NE(engine::GameObject::Find("ScreenManager"), nullptr);
}

// Stores a game as an earlier run would, then boots and finds it in the settings: appID 3, appName
// quizmore as the enum member is spelled, and Quizmore as the name to display.
TEST(ZeltorLib, RestoresTheStoredGameWithoutWritingIt) {
    engine::testing::Harness h;
    {
        // The block ends this store's life before the boot, so the hub has to get the choice from
        // the preferences and not from this object.
        ZeltorKorvo::Persistence p;
        p.SaveSelectedGame(APIGameIDs::quizmore);
    }
    // The boot is done by hand because a BootedApp has its hub up as soon as it is made, and here
    // the selection must be stored first. The scenes have to be registered before Boot can be
    // loaded by name.
    engine::testing::FakePlatform platform;
    ZeltorKorvo::WebSettings settings;
    ZeltorKorvo::BootScene::RegisterScenes(settings);
    ASSERT_TRUE(h.player().LoadSceneNow("Boot"));
    EXPECT_EQ(ZeltorLib::AppSettings()->appID, 3u);
    EXPECT_EQ(ZeltorLib::AppSettings()->appName, "quizmore");
    EXPECT_EQ(ZeltorLib::AppSettings()->displayAppName, "Quizmore");
}

TEST(ZeltorLib, StoreIsTheHubsPersistenceOnceTheHubIsUp) {
    BootedApp app;
    ASSERT_TRUE(ZeltorLib::IsUp());
    // The store the hub handed its web client, not a stand-in.
    EXPECT_EQ(&ZeltorLib::Store(), ZeltorLib::WebAPI().persistence);
    EXPECT_EQ(&ZeltorLib::Store(), ZeltorLib::AppSettings()->persistence);
}

// A service asked of a hub that is not up is the caller's fault: it is named, and the run
// stops rather than going on with a service that is not there.
TEST(ZeltorLibDeathTest, AServiceAskedForBeforeTheHubIsUpStopsTheRunAndSaysWhich) {
    // The threadsafe style runs the test binary again for the child process instead of only
    // forking, so the child does not start with a copy of half the parent's threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    engine::testing::Harness h;
    // Whether the hub is up is static state. With a hub left from an earlier test the calls below
    // would return normally and nothing would die.
    ASSERT_FALSE(ZeltorLib::IsUp());
    // EXPECT_DEATH matches the text against what the dying process writes to stderr, so the
    // message has to name the service. The cast to void drops a result that is of no use here.
    EXPECT_DEATH((void)ZeltorLib::Service(), "the web service was asked for before the hub was up");
    EXPECT_DEATH((void)ZeltorLib::User(), "the user was asked for before the hub was up");
}

// A game scene opened without the hub reads its switches through one stand-in store: a
// store made per read would store "" under "PreviousScene" each time it is made.
TEST(ZeltorLib, WithoutTheHubEveryReaderSharesOneStoreForTheRun) {
    engine::testing::Harness h;
    ASSERT_FALSE(ZeltorLib::IsUp());
    ZeltorKorvo::Persistence& first = ZeltorLib::Store();
    first.SetPreviousScene("Burstly");
    first.SetMusicVolume(false);
    // A GameDoor with nothing set on it must still reach a store. MusicOn gives false because the
    // switch was written through first; the address check below is what proves there is one store,
    // as a second one could read the same preferences.
    EXPECT_FALSE(ZeltorKorvo::Burstly::BurstlySwitches::MusicOn(ZeltorKorvo::Games::GameDoor{}.Services().store));
    EXPECT_EQ(&ZeltorLib::Store(), &first);
    EXPECT_EQ(ZeltorLib::Store().PreviousScene(), "Burstly");
}

// Fires the two completion calls one at a time and reads both counters after each, so that
// download and upload wired the wrong way round would show.
TEST(ZeltorLib, TheOfflineStoresCompletionsReachTheAppsEvents) {
    BootedApp app;
    ASSERT_TRUE(ZeltorLib::IsUp());
    int downloaded = 0;
    int uploaded = 0;
    ZeltorLib::Events().OnLocalResourceDownloaded.Add([&] { ++downloaded; });
    ZeltorLib::Events().OnLocalResourceUploaded.Add([&] { ++uploaded; });
    ZeltorLib::localStorage().Downloader_OnComplete();
    EXPECT_EQ(downloaded, 1);
    EXPECT_EQ(uploaded, 0);
    ZeltorLib::localStorage().Uploader_OnComplete();
    EXPECT_EQ(downloaded, 1);
    EXPECT_EQ(uploaded, 1);
}

// Adds a second hub while the first is running. Addresses taken before are compared with those
// found afterwards, so the newcomer may not replace the hub, its web service, the events or the
// App registry.
TEST(ZeltorLib, ASecondHubDestroysItsOwnObjectAndKeepsTheFirstServices) {
    BootedApp app;
    ASSERT_TRUE(app.BootToStart());
    auto* first = &ZeltorLib::Instance();
    auto* service = &ZeltorLib::Service();
    auto* registry = App::reference;
    auto* events = &ZeltorLib::Events();
    // The engine's reference reads as false once its object is destroyed. A raw pointer would be
    // left dangling and could not be tested after the frame.
    engine::Ref<engine::GameObject> second = engine::GameObject::Create("SecondHub");
    second->AddComponent<ZeltorLib>();
    // A frame is stepped before the reference is read, so that a destruction put off until later
    // in the frame has been carried out.
    app.h.StepFrame();
    EXPECT_FALSE(second);
    EXPECT_EQ(&ZeltorLib::Instance(), first);
    EXPECT_EQ(&ZeltorLib::Service(), service);
    EXPECT_EQ(&ZeltorLib::Events(), events);
    EXPECT_EQ(App::reference, registry);
    // It checked the permissions again before it gave way; granted ones are not asked again.
    EXPECT_EQ(app.platform.permissions->checks().size(), 6u);
    EXPECT_EQ(app.platform.permissions->requests().size(), 3u);
}

// Gives the text a popup shows, or a marker text if the object, its NotificationPopup component or
// the message field is missing. A wrong setup then appears as a failed comparison, not as a null
// access. It serves ErrorPopup and NotificationPopup alike, since both carry that component.
std::string ShownText(const engine::Ref<engine::GameObject>& popup) {
    auto* p = popup ? popup->GetComponent<ZeltorKorvo::Panels::NotificationPopup>() : nullptr;
    return p != nullptr && p->notificationMessage ? p->notificationMessage->text() : std::string("<none>");
}

// The choice hangs on a 4 in the error text: 404 and 504 both open ErrorPopup with the text added
// on a second line. 500 has no 4 and opens NotificationPopup with the general sentence alone, and
// so does a call with no request.
TEST(ZeltorLib, DefaultErrorInTheStartScene) {
    struct Case {
        const char* error;  // nullptr: no request
        bool errorPopup;
        const char* shown;
    };
    const Case cases[] = {
        {"404 Not Found", true, "Sorry, an error occurred.\n404 Not Found"},
        {"504 Gateway Timeout", true, "Sorry, an error occurred.\n504 Gateway Timeout"},
        {"500 Internal Server Error", false, "Sorry, an error occurred."},
        {nullptr, false, "Sorry, an error occurred."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error != nullptr ? c.error : "no request");
        // A new app per row starts with both popups hidden. One left open by the row before would
        // upset the check that just one of the two is active.
        BootedApp app;
        ASSERT_TRUE(app.BootToStart());
        auto* widget = ZeltorLibUI::LoadingWidget();
        ASSERT_NE(widget, nullptr);
        // The widget is shown first, so that finding it hidden further down is the work of
        // DefaultError.
        widget->Show("busy", false);
        std::string text = c.error != nullptr ? c.error : "";
        // A null pointer means there was no request, which is not the same as an empty error text;
        // the last row takes this path.
        ZeltorLib::Instance().DefaultError(c.error != nullptr ? &text : nullptr);
        EXPECT_EQ(app.db().ErrorPopup->activeSelf(), c.errorPopup);
        EXPECT_EQ(app.db().NotificationPopup->activeSelf(), !c.errorPopup);
        EXPECT_EQ(ShownText(c.errorPopup ? app.db().ErrorPopup : app.db().NotificationPopup), c.shown);
        EXPECT_FALSE(widget->gameObject()->activeSelf());
        EXPECT_EQ(engine::SceneManager::activeSceneName(), "Start");
    }
}

// A leaderboard that records what it was asked to post.
class RecordingLeaderboard : public ZeltorKorvo::LeaderboardPopup {
public:
    std::vector<int> posted;
    // Replaces the virtual call that posts a score, so the value is noted in the list and the base
    // version does not run.
    void PostScore(const ZeltorKorvo::Models::GeneralScore& score) override { posted.push_back(score.score); }
};

// Builds the least a game scene needs for these tests: a canvas, a loading widget, a leaderboard,
// a finish popup and a linker that makes them known to the hub. The scene argument has no name
// because nothing here reads it.
void BuildGameScene(engine::Scene&) {
    using ZeltorKorvo::UI::UiLayout;
    auto* canvas = engine::GameObject::Create<engine::ui::RectTransform>("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    auto* loading = UiLayout::Fill("LoadingWidget", canvas->transform())->gameObject();
    loading->AddComponent<ZeltorKorvo::UI::LoadingWidget>();
    auto* board = UiLayout::Fill("Leaderboard", canvas->transform())->gameObject();
    auto* leaderboard = board->AddComponent<RecordingLeaderboard>();
    leaderboard->finalScoreText = UiLayout::Label("Score", board->transform(), 0, 40, "", 20,
                                                  engine::ui::TextAnchor::MiddleCenter, engine::Color::White());
    auto* finish = UiLayout::Fill("Finish", canvas->transform())->gameObject();
    auto* complete = finish->AddComponent<ZeltorKorvo::completeAssignmentPopup>();
    complete->scoreText = UiLayout::Label("Score", finish->transform(), 0, 40, "", 20,
                                          engine::ui::TextAnchor::MiddleCenter, engine::Color::White());
    // The three buttons and the label above are made by hand and assigned, because adding the
    // component gives the popup its fields but not the objects they point to.
    complete->completeButton = UiLayout::MakeButton("Complete", finish->transform(), 100, "ok", engine::Color::White());
    complete->retry = UiLayout::MakeButton("Retry", finish->transform(), 200, "ok", engine::Color::White());
    complete->exitGame = UiLayout::MakeButton("Exit", finish->transform(), 300, "ok", engine::Color::White());
    // The finish popup starts hidden, so if a test finds it active, something has opened it since.
    finish->SetActive(false);
    // The linker is filled in last, once the objects it points to exist. The popup given as
    // FinishAssignmentPopup is the one the tests later read as completeAssignmentPopup from the
    // database.
    auto* linker = engine::GameObject::Create("Linker")->AddComponent<ZeltorKorvo::GameUIDatabaseLinker>();
    linker->zeltorLib = &ZeltorLib::Instance();
    linker->LoadingWidget = loading;
    linker->LeaderboardPopup = board;
    linker->FinishAssignmentPopup = finish;
}

// A booted app that can be taken into the Quizmore game with a user set. Enter() gives false if
// the start scene or the game is not reached, so a test asserts on it before touching the game's
// objects.
struct InGame : BootedApp {
    bool Enter() {
        engine::SceneManager::RegisterScene("Quizmore_Game", &BuildGameScene);
        if (!BootToStart()) return false;
        ZeltorKorvo::Models::UserData user;
        user.id = 5;
        user.username = "student1";
        ZeltorLib::User().SetData(user);
        // Game 3 is quizmore. The id is set before the resource is selected because it decides
        // which game's scene the resource opens in.
        ZeltorLib::AppSettings()->appID = 3;
        ZeltorLib::Instance().zeltorLibLifeCycle->SelectResource(77);
        // The scene name alone is not enough to wait for: the tests read the leaderboard through
        // the database straight afterwards, so the database has to exist and be linked as well.
        return h.RunUntil([] {
            return engine::SceneManager::activeSceneName() == "Quizmore_Game" && ZeltorLib::UIDatabase() != nullptr &&
                   ZeltorLib::UIDatabase()->LeaderboardPopup;
        }, 20);
    }
};

// The text 500 Internal Server Error has no 4 in it, and inside a game that leads back to the
// Start scene. The orientation is checked on both sides: LandscapeRight in the game, Portrait once
// the menu is back.
TEST(ZeltorLib, DefaultErrorWithoutAFourInsideAGameLeavesTheGame) {
    InGame app;
    ASSERT_TRUE(app.Enter());
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeRight);
    std::string text = "500 Internal Server Error";
    ZeltorLib::Instance().DefaultError(&text);
    ASSERT_TRUE(app.h.RunUntil([] { return engine::SceneManager::activeSceneName() == "Start"; }, 20));
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
}

// The sign-in and registration windows asked for from a game: the game is left, then the
// menu scene shows the window asked for.
TEST(ZeltorLib, AWindowAskedForInsideAGameOpensInTheMenuSceneAfterLeavingTheGame) {
    struct Case {
        const char* name;
        // Member pointers let one loop body serve both windows: open picks the hub's method, and
        // window the database field of the window it must show.
        void (ZeltorLib::*open)();
        engine::Ref<engine::GameObject> ZeltorKorvo::UI::UIDatabase::*window;
    };
    const Case cases[] = {
        {"login", &ZeltorLib::OpenLoginWindow, &ZeltorKorvo::UI::UIDatabase::Login},
        {"registration", &ZeltorLib::OpenRegistrationWindow, &ZeltorKorvo::UI::UIDatabase::RoleRegistrationWindow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InGame app;
        ASSERT_TRUE(app.Enter());
        (ZeltorLib::Instance().*c.open)();
        ASSERT_TRUE(app.h.RunUntil(
            [&] {
                // Fetched anew on each try. The database goes with the scene, so a pointer taken
                // in the game would not show the menu's windows, and it may be null or lack the
                // window while the scenes change.
                auto* db = ZeltorLib::UIDatabase();
                return engine::SceneManager::activeSceneName() == "Start" && db != nullptr && (db->*c.window) &&
                       (db->*c.window)->activeSelf();
            },
            20));
        EXPECT_EQ(ZeltorLibUI::WindowManager->currentWindow.Get(), (app.db().*c.window).Get());
        // Once in the menu scene, the window opens at once.
        ZeltorLib::Instance().ShowGamelist();
        (ZeltorLib::Instance().*c.open)();
        // No frame is stepped between the call and this check, so the window has to open within
        // the call itself.
        EXPECT_TRUE((app.db().*c.window)->activeSelf());
    }
}

// The result depends on the assignment flag and the score. Unassigned, a score of 3 is posted;
// assigned with 0, nothing is posted or completed; assigned with 5, the completion popup opens and
// nothing is posted. The leaderboard shows in all three rows.
TEST(ZeltorLib, ShowLeaderboardBranches) {
    struct Case {
        const char* name;
        bool assigned;
        int score;
        std::vector<int> posted;
        bool completionShown;
    };
    const Case cases[] = {
        {"not assigned", false, 3, {3}, false},
        {"assigned, score 0", true, 0, {}, false},
        {"assigned, positive score", true, 5, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InGame app;
        ASSERT_TRUE(app.Enter());
        // The branch is chosen from the resource held in the hub's store, so the flag has to be
        // set before ShowLeaderboard is called.
        ZeltorLib::Store().resource.assigned = c.assigned;
        ZeltorLib::Store().resource.id = 77;
        ZeltorKorvo::Models::GeneralScore score;
        score.score = c.score;
        int replays = 0;
        int exits = 0;
        ZeltorLib::Instance().ShowLeaderboard(score, [&] { ++replays; }, [&] { ++exits; });
        // The reflection is the student's text: logged, but below what the terminal shows.
        EXPECT_EQ(app.h.LogContains(engine::LogLevel::Info, "ReflectionSENT: "), c.completionShown);
        auto& db = *ZeltorLib::UIDatabase();
        ASSERT_TRUE(db.LeaderboardPopup->activeSelf());
        auto* board = db.LeaderboardPopup->GetComponent<RecordingLeaderboard>();
        // The label carries the score even when none is posted: the assigned row with score 0
        // still reads 0.
        EXPECT_EQ(board->finalScoreText->text(), std::to_string(c.score));
        EXPECT_EQ(board->posted, c.posted);
        EXPECT_EQ(db.completeAssignmentPopup->activeSelf(), c.completionShown);
        // These calls stand in for the player's choice on the leaderboard. The first runs the
        // replay callback and the second the exit callback, once each, and after both the popup is
        // hidden.
        board->RestartGame();
        EXPECT_EQ(replays, 1);
        board->EndGame();
        EXPECT_EQ(exits, 1);
        EXPECT_FALSE(db.LeaderboardPopup->activeSelf());
        if (c.completionShown) {
            auto* complete = db.completeAssignmentPopup->GetComponent<ZeltorKorvo::completeAssignmentPopup>();
            EXPECT_EQ(complete->scoreText->text(), "5");
            // Exactly one listener: a button wired twice would complete the assignment twice on a
            // single click.
            EXPECT_EQ(complete->completeButton->onClick.RuntimeListenerCount(), 1);
            // Retry runs the same replay callback as the leaderboard's restart, so the count goes
            // from 1 to 2.
            complete->retry->onClick.Invoke();
            EXPECT_EQ(replays, 2);
        }
    }
}

}  // namespace

namespace {

// Calls the web client's hooks directly, as if a request had been answered with forbidden and then
// with bad request. The first drops the user, hides the loading widget and returns to the Start
// window; the second opens the error popup.
TEST(ZeltorLib, ForbiddenLogsOutToTheStartWindowAndBadRequestShowsTheError) {
    BootedApp app;
    ASSERT_TRUE(app.BootToStart());
    ZeltorKorvo::Models::UserData user;
    user.id = 12;
    ZeltorLib::User().SetData(user);
    // The Login window and the busy widget are put up first, so that the checks after the hook see
    // a change and not the state the app booted into.
    ZeltorLibUI::WindowManager->ChangeTo(app.db().Login.Get());
    ZeltorLibUI::LoadingWidget()->Show("busy", false);
    ZeltorLib::WebAPI().hooks.onForbidden();
    EXPECT_FALSE(ZeltorLib::User().HasData());
    EXPECT_FALSE(ZeltorLibUI::LoadingWidget()->gameObject()->activeSelf());
    EXPECT_TRUE(app.db().Start->activeSelf());
    EXPECT_FALSE(app.db().Login->activeSelf());
    ZeltorLib::WebAPI().hooks.onBadRequest();
    EXPECT_TRUE(app.db().ErrorPopup->activeSelf());
    // No status text follows the sentence here, unlike DefaultError with 404 Not Found, although
    // the same popup is used.
    EXPECT_EQ(ShownText(app.db().ErrorPopup), "Sorry, an error occurred.");
}

}  // namespace

namespace {

// The hub's save service shows and hides the current scene's loading widget.
TEST(ZeltorLib, SaveServiceDrivesTheLoadingWidget) {
    BootedApp app;
    ASSERT_TRUE(app.BootToStart());
    ASSERT_TRUE(ZeltorLib::IsUp());
    auto* widget = ZeltorLibUI::LoadingWidget();
    ASSERT_NE(widget, nullptr);
    ZeltorLib::CoCreation().showLoading("loading");
    EXPECT_TRUE(widget->gameObject()->activeSelf());
    ZeltorLib::CoCreation().hideLoading();
    // Showing is checked at once but hiding after a frame, which leaves the widget until the next
    // frame to go.
    app.h.StepFrame();
    EXPECT_FALSE(widget->gameObject()->activeSelf());
}

}  // namespace
