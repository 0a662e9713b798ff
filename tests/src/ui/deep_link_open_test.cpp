#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene_manager.h"
#include "engine/testing/fake_platform.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "service/test_server.h"
#include "src/core/zeltor_lib.h"
#include "src/core/ui_database.h"
#include "tests/src/core/served_app_support.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using zeltor_test::WaitForServed;

// A link naming a Quizmore resource opens that resource's game once the user is in.
TEST(DeepLinkOpen, AResourceLinkOpensItsGameAfterSignIn) {
    // First, so that the service stops after the player has closed its connections.
    zeltor::service::TestServer server;
    engine::testing::Harness h;
    engine::testing::FakePlatform platform;
    ASSERT_TRUE(server.Start()) << server.error();
    const auto& quizmore = server.seeded().resourcesByGame.at(3);
    ASSERT_FALSE(quizmore.empty());
    platform.deepLinks->SetSession({{"$game", "3"}, {"$resourceID", std::to_string(quizmore.front())}});
    ASSERT_TRUE(zeltor_test::BootServed(h, server));
    ASSERT_TRUE(WaitForServed(h, [] { return ZeltorLib::UIDatabase() != nullptr && ZeltorLib::UIDatabase()->Start->activeSelf(); }));
    ASSERT_TRUE(ZeltorLib::IsUp());

    engine::testing::UiDriver ui(h);
    ASSERT_TRUE(ui.Click("Canvas/StartWindow/GuestButton"));
    EXPECT_TRUE(WaitForServed(h, [] { return engine::SceneManager::activeSceneName() == "Quizmore_Game"; }));
}

}  // namespace
