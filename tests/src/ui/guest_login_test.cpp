#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/net/player_hooks.h"
#include "engine/net/reachability.h"
#include "engine/testing/fake_platform.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "service/test_server.h"
#include "src/core/boot_scene.h"
#include "src/core/zeltor_lib.h"
#include "src/data/persistence.h"
#include "src/data/user.h"
#include "src/ui/loading_widget.h"
#include "src/ui/ui_database.h"

namespace {

using ZeltorKorvo::ZeltorLib;

// Steps frames until pred holds, giving the loopback service a moment between frames.
bool WaitFor(engine::testing::Harness& h, const std::function<bool()>& pred) {
    for (int i = 0; i < 1000; ++i) {
        if (pred()) return true;
        h.StepFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return pred();
}

TEST(StartWindowGuestLogin, GuestButtonSignsInAsTheGuestAndOpensTheGameSelection) {
    engine::testing::Harness h;
    engine::testing::FakePlatform platform;
    zeltor::service::TestServer server;
    ASSERT_TRUE(server.Start()) << server.error();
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

    engine::testing::UiDriver ui(h);
    ASSERT_TRUE(ui.Click("Canvas/StartWindow/GuestButton"));
    EXPECT_TRUE(h.LogContains(engine::LogLevel::Info, "Guest Login Button click"));
    ASSERT_TRUE(WaitFor(h, [] { return ZeltorLib::UIDatabase()->GameSelectionWindow->activeSelf(); }));
    EXPECT_TRUE(ZeltorLib::User->isGuest());
    EXPECT_FALSE(ZeltorLib::UIDatabase()->Start->activeSelf());
    EXPECT_FALSE(ZeltorLib::UIDatabase()->LoadingWidget->activeSelf());
    EXPECT_TRUE(ZeltorLib::Persistence->HasCredentials());
    // The guest's password never reaches the log as a form field or JSON member (the
    // default account's name may equal its password, so the bare text is not checked).
    for (const auto& entry : h.log()) {
        EXPECT_EQ(entry.message.find("password=" + settings->guestPassword), std::string::npos);
        EXPECT_EQ(entry.message.find("\"password\":\"" + settings->guestPassword), std::string::npos);
    }
}

}  // namespace
