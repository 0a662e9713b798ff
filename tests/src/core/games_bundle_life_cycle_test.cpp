/*
 * Checks how the app moves between its start menu and the game scenes: which scene and screen
 * orientation belong to a game id, what selecting a resource stores and loads, and what exiting a
 * game restores. The first test uses the life cycle component alone; the others boot the app with
 * a user set and work through the shared ZeltorLib objects. Scene changes take effect in a later
 * frame, so those tests step frames before they look at the active scene.
 */
#include "src/core/games_bundle_life_cycle.h"

#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "src/classroom/assignment_request_manager.h"
#include "src/data/persistence.h"
#include "src/data/user.h"
#include "src/ui/window_manager.h"
#include "src/core/zeltor_lib_life_cycle.h"
#include "src/web/web_service.h"
#include "tests/src/core/app_test_support.h"

namespace {

using ZeltorKorvo::ZeltorLib;

TEST(GamesBundleLifeCycle, SceneAndOrientationByGameId) {
    struct Case {
        std::uint32_t appID;
        const char* scene;
        engine::ScreenOrientation orientation;
    };
    using O = engine::ScreenOrientation;
    // Ids without a game scene, such as 0, 5 and 40, fall back to "Start" in portrait. Id 16 has a
    // scene of its own and is still portrait, so orientation cannot be derived from whether a game
    // is open.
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
        // Starts from the opposite orientation, so the check passes only if the call below really
        // sets it.
        engine::Screen::SetOrientation(c.orientation == O::Portrait ? O::LandscapeRight : O::Portrait);
        lifeCycle->SetScreenOrientation(scene);
        EXPECT_EQ(engine::Screen::orientation(), c.orientation);
        EXPECT_TRUE(h.LogContains(engine::LogLevel::Info, "*****GameScene:" + scene));
    }
    // "NewStart" belongs to no game id in the table; the orientation is chosen from the scene name
    // alone.
    lifeCycle->SetScreenOrientation("NewStart");
    EXPECT_EQ(engine::Screen::orientation(), O::Portrait);
}

// Stands in for a game's scene builder, so the scene can be loaded by name without creating any of
// the game's objects.
void EmptyScene(engine::Scene&) {}

// Boots to the start menu and then sets the user data directly, without going through a login.
// Ready gives false when the boot fails, so callers assert it before touching any ZeltorLib
// object.
struct SignedIn : zeltor_test::BootedApp {
    bool Ready() {
        if (!BootToStart()) return false;
        ZeltorKorvo::Models::UserData user;
        user.id = 9;
        ZeltorLib::User->SetData(user);
        return true;
    }
};

TEST(GamesBundleLifeCycle, SelectResourceStoresTheResourceAndLoadsTheGameScene) {
    SignedIn app;
    engine::SceneManager::RegisterScene("Gulpfin_Game", &EmptyScene);
    ASSERT_TRUE(app.Ready());
    // Game 1 maps to "Gulpfin_Game", the scene registered above.
    ZeltorLib::AppSettings()->appID = 1;
    ZeltorLib::Instance->zeltorLibLifeCycle->SelectResource(321);
    // The stored values and the orientation are in place as soon as SelectResource returns; the
    // scene itself becomes active with the next frame.
    EXPECT_EQ(ZeltorLib::Persistence->GetResourceID(), 321);
    EXPECT_EQ(ZeltorLib::Persistence->StartScene(), "Start");
    EXPECT_EQ(ZeltorLib::Persistence->PreviousScene(), "Game");
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeRight);
    app.h.StepFrame();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Gulpfin_Game");
}

TEST(GamesBundleLifeCycle, ExitRoutineReturnsToStartThenRunsTheExitAction) {
    SignedIn app;
    engine::SceneManager::RegisterScene("Gulpfin_Game", &EmptyScene);
    ASSERT_TRUE(app.Ready());
    ZeltorLib::AppSettings()->appID = 1;
    ZeltorLib::Instance->zeltorLibLifeCycle->SelectResource(5);
    app.h.StepFrame();
    ASSERT_EQ(engine::SceneManager::activeSceneName(), "Gulpfin_Game");
    // Imitates a game left while paused. Exiting has to bring the scale back to 1, or the menu
    // would inherit stopped time.
    engine::Time::SetTimeScale(0.0f);
    std::string sceneWhenRun;
    int runs = 0;
    // Notes the active scene at the moment the action runs, which shows that it waits for the
    // return to "Start" and does not run inside the game scene.
    ZeltorLib::Instance->zeltorLibLifeCycle->OnExitGame([&] {
        ++runs;
        sceneWhenRun = engine::SceneManager::activeSceneName();
    });
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
    EXPECT_TRUE(engine::Screen::autorotateToPortrait());
    EXPECT_FALSE(engine::Screen::autorotateToLandscapeRight());
    app.h.StepFrame();
    EXPECT_TRUE(AssignmentRequestManager::instance().IsTimeToReload());
    // The action comes some frames after the exit call, so this waits for it with a limit instead
    // of counting exact frames.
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
    // The request manager is a single shared instance that may already have counted loads, so the
    // test compares against the value before the login callback.
    const int before = AssignmentRequestManager::instance().forcedLoads();
    ZeltorLib::Service->OnLoginCompleteCallback();
    EXPECT_EQ(AssignmentRequestManager::instance().forcedLoads(), before + 1);
    EXPECT_EQ(ZeltorLib::WindowManager->currentWindow.Get(), ZeltorLib::UIDatabase()->GameSelectionWindow.Get());
    EXPECT_TRUE(ZeltorLib::UIDatabase()->GameSelectionWindow->activeSelf());
    EXPECT_FALSE(ZeltorLib::UIDatabase()->Start->activeSelf());
}

}  // namespace
