#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/core/scene_manager.h"
#include "engine/net/player_hooks.h"
#include "engine/net/reachability.h"
#include "engine/testing/fake_platform.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "service/test_server.h"
#include "src/core/boot_scene.h"
#include "src/core/zeltor_lib.h"
#include "src/ui/ui_database.h"

namespace {

using ZeltorKorvo::ZeltorLib;

bool WaitFor(engine::testing::Harness& h, const std::function<bool()>& pred) {
    for (int i = 0; i < 1000; ++i) {
        if (pred()) return true;
        h.StepFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return pred();
}

// A link naming a Quizmore resource opens that resource's game once the user is in.
TEST(DeepLinkOpen, AResourceLinkOpensItsGameAfterSignIn) {
    engine::testing::Harness h;
    engine::testing::FakePlatform platform;
    zeltor::service::TestServer server;
    ASSERT_TRUE(server.Start()) << server.error();
    const auto& quizmore = server.seeded().resourcesByGame.at(3);
    ASSERT_FALSE(quizmore.empty());
    platform.deepLinks->SetSession({{"$game", "3"}, {"$resourceID", std::to_string(quizmore.front())}});
    engine::net::AttachToPlayer(h.player());
    engine::net::Reachability::SetMode(engine::net::ReachabilityMode::Reachable);
    std::string error;
    auto settings = ZeltorKorvo::WebSettings::Load(ZeltorKorvo::WebSettings::DefaultPath(), &error);
    ASSERT_TRUE(settings) << error;
    settings->customUrl = server.baseUrl();
    settings->environment = ZeltorKorvo::UrlEnum::CustomServer;
    ZeltorKorvo::BootScene::RegisterScenes(*settings);
    h.ExpectLog(engine::LogLevel::Warning, "/data/Json");
    ASSERT_TRUE(h.player().LoadSceneNow("Boot"));
    ASSERT_TRUE(WaitFor(h, [] { return ZeltorLib::UIDatabase() != nullptr && ZeltorLib::UIDatabase()->Start->activeSelf(); }));
    ASSERT_NE(ZeltorLib::DeepLink, nullptr);

    engine::testing::UiDriver ui(h);
    ASSERT_TRUE(ui.Click("Canvas/StartWindow/GuestButton"));
    EXPECT_TRUE(WaitFor(h, [] { return engine::SceneManager::activeSceneName() == "Quizmore_Game"; }));
}

}  // namespace
