#include "src/core/app.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "src/app/build_app.h"
#include "src/data/user.h"
#include "src/storage/persistance_adapter.h"
#include "src/ui/app_screens.h"
#include "src/ui/screen_history_manager.h"
#include "src/ui/screen_manager.h"
#include "src/ui/screen_name.h"
#include "src/app/start_scene.h"
#include "tests/src/core/app_test_support.h"

namespace {

using ZeltorKorvo::ZeltorLib;

struct ListData : ScreenData {
    int page = 0;
};

TEST(App, TheRegistryIsBuiltOnceAndKeepsItsHistoryUntilThePlayerGoes) {
    auto app = std::make_unique<zeltor_test::BootedApp>();
    ASSERT_TRUE(app->BootToStart());
    App* registry = App::reference;
    ASSERT_NE(registry, nullptr);
    ASSERT_NE(registry->Part<AppScreens>().screenHistoryManager, nullptr);
    EXPECT_NE(registry->localization, nullptr);
    EXPECT_EQ(ScreenHistoryManager::instance, registry->Part<AppScreens>().screenHistoryManager.get());
    EXPECT_FALSE(registry->Part<AppScreens>().screenManager);  // the menu of windows has no screens
    auto* history = registry->Part<AppScreens>().screenHistoryManager.get();
    auto record = std::make_shared<ListData>();
    record->page = 4;
    app->h.ExpectLog(engine::LogLevel::Info, "Saved Screen: ResourceList");
    history->SetScreenData(ScreenName::ResourceListScreen, record);

    // Starting the first scene again makes a second hub, which gives way: same registry,
    // same history, same records.
    engine::SceneManager::LoadScene("Boot");
    ASSERT_TRUE(app->h.RunUntil([] { return engine::SceneManager::activeSceneName() == "Boot"; }, 5));
    ASSERT_TRUE(app->BootToStart());
    EXPECT_EQ(App::reference, registry);
    EXPECT_EQ(registry->Part<AppScreens>().screenHistoryManager.get(), history);
    EXPECT_EQ(history->GetScreenData<ListData>(ScreenName::ResourceListScreen), record);

    // Nothing of it outlives the player.
    app.reset();
    EXPECT_EQ(App::reference, nullptr);
    EXPECT_EQ(ScreenHistoryManager::instance, nullptr);
}

TEST(App, TheScreenMenuHandsItsManagerToTheRegistry) {
    zeltor_test::BootedApp app;
    ASSERT_TRUE(app.BootToStart());
    engine::SceneManager::LoadScene(ZeltorKorvo::UI::NewStartScene::kName);
    ASSERT_TRUE(app.h.RunUntil([] { return engine::SceneManager::activeSceneName() == "NewStart"; }, 5));
    auto* manager = engine::Object::FindObjectOfType<ScreenManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(App::reference->Part<AppScreens>().screenManager.Get(), manager);
    // Leaving the scene leaves the registry without a manager, not with a dangling one.
    engine::SceneManager::LoadScene(ZeltorKorvo::UI::StartScene::kName);
    ASSERT_TRUE(app.h.RunUntil([] { return engine::SceneManager::activeSceneName() == "Start"; }, 5));
    EXPECT_FALSE(App::reference->Part<AppScreens>().screenManager);
}

TEST(BuildApp, TakesTheScreenManagerOfTheCurrentScene) {
    engine::testing::Harness h;
    ScreenManager* manager = nullptr;
    h.LoadScene("Menu", [&](engine::Scene&) {
        manager = engine::GameObject::Create("ScreenManager")->AddComponent<ScreenManager>();
    });
    auto app = ZeltorLibAdapter::BuildApp::CreateApp();
    EXPECT_EQ(App::reference, app.get());
    EXPECT_EQ(app->Part<AppScreens>().screenManager.Get(), manager);
    EXPECT_EQ(ScreenHistoryManager::instance, app->Part<AppScreens>().screenHistoryManager.get());
}

TEST(BuildApp, ThePersistenceServiceReadsTheHubsUser) {
    zeltor_test::BootedApp app;
    ASSERT_TRUE(app.BootToStart());
    ASSERT_NE(dynamic_cast<PersistanceAdapter*>(App::reference->persistance.get()), nullptr);
    ASSERT_TRUE(ZeltorLib::IsUp());
    EXPECT_EQ(App::reference->persistance->GetUserType(), "");
    ZeltorKorvo::Models::UserData data;
    data.id = 12;
    data.username = "ana";
    data.group = "parent";
    ZeltorLib::User().SetData(data);
    EXPECT_EQ(App::reference->persistance->GetUserType(), "parent");
    EXPECT_EQ(App::reference->persistance->GetUser().userID, 12);
}

TEST(BuildApp, SigningOutLeavesNothingOfTheUserForTheNextSession) {
    zeltor_test::BootedApp app;
    ASSERT_TRUE(app.BootToStart());
    auto& persistance = *App::reference->persistance;
    ZeltorKorvo::Models::UserData data;
    data.id = 12;
    data.username = "ana";
    ZeltorLib::User().SetData(data);
    ZeltorLib::User().SetAssignmentCount(4);
    ZeltorLib::User().SetToReviewCount(2);
    ZeltorLib::User().gradeButtonSelected = "3";
    persistance.SaveSessionData(SessionData{"teacher"});
    persistance.SaveEditData(ZeltorKorvoGames::Core::Resource{});
    persistance.SetSelectedClass(44);

    ZeltorLib::Instance().Logout();
    EXPECT_FALSE(ZeltorLib::User().HasData());
    EXPECT_EQ(ZeltorLib::User().AssignmentCount(), 0);
    EXPECT_EQ(ZeltorLib::User().ToReviewCount(), 0);
    EXPECT_EQ(ZeltorLib::User().gradeButtonSelected, "");
    EXPECT_EQ(persistance.LoadSessionData(), nullptr);
    EXPECT_EQ(persistance.GetEditResourceData(), nullptr);
    EXPECT_EQ(persistance.GetSelectedClass(), 0);
}

}  // namespace
