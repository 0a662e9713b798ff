#include "src/core/app.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "src/app/build_app.h"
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
    ASSERT_NE(registry->screenHistoryManager, nullptr);
    EXPECT_NE(registry->localization, nullptr);
    EXPECT_EQ(ScreenHistoryManager::instance, registry->screenHistoryManager.get());
    EXPECT_FALSE(registry->screenManager);  // the menu of windows has no screens
    auto* history = registry->screenHistoryManager.get();
    auto record = std::make_shared<ListData>();
    record->page = 4;
    app->h.ExpectLog(engine::LogLevel::Warning, "Saved Screen: ResourceList");
    history->SetScreenData(ScreenName::ResourceListScreen, record);

    // Starting the first scene again makes a second hub, which gives way: same registry,
    // same history, same records.
    engine::SceneManager::LoadScene("Boot");
    ASSERT_TRUE(app->h.RunUntil([] { return engine::SceneManager::activeSceneName() == "Boot"; }, 5));
    ASSERT_TRUE(app->BootToStart());
    EXPECT_EQ(App::reference, registry);
    EXPECT_EQ(registry->screenHistoryManager.get(), history);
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
    EXPECT_EQ(App::reference->screenManager.Get(), manager);
    // Leaving the scene leaves the registry without a manager, not with a dangling one.
    engine::SceneManager::LoadScene(ZeltorKorvo::UI::StartScene::kName);
    ASSERT_TRUE(app.h.RunUntil([] { return engine::SceneManager::activeSceneName() == "Start"; }, 5));
    EXPECT_FALSE(App::reference->screenManager);
}

TEST(BuildApp, TakesTheScreenManagerOfTheCurrentScene) {
    engine::testing::Harness h;
    ScreenManager* manager = nullptr;
    h.LoadScene("Menu", [&](engine::Scene&) {
        manager = engine::GameObject::Create("ScreenManager")->AddComponent<ScreenManager>();
    });
    auto app = ZeltorLibAdapter::BuildApp::CreateApp();
    EXPECT_EQ(App::reference, app.get());
    EXPECT_EQ(app->screenManager.Get(), manager);
    EXPECT_EQ(ScreenHistoryManager::instance, app->screenHistoryManager.get());
}

}  // namespace
