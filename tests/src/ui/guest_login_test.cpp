#include <gtest/gtest.h>

#include "engine/testing/fake_platform.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "service/test_server.h"
#include "src/core/zeltor_lib.h"
#include "src/data/persistence.h"
#include "src/data/user.h"
#include "src/ui/loading_widget.h"
#include "src/core/ui_database.h"
#include "tests/src/core/served_app_support.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using zeltor_test::WaitForServed;

TEST(StartWindowGuestLogin, GuestButtonSignsInAsTheGuestAndOpensTheGameSelection) {
    // First, so that the service stops after the player has closed its connections.
    zeltor::service::TestServer server;
    engine::testing::Harness h;
    engine::testing::FakePlatform platform;
    ASSERT_TRUE(zeltor_test::BootServed(h, server));
    const auto settings = zeltor_test::ServedSettings(server);
    ASSERT_TRUE(settings);
    ASSERT_TRUE(WaitForServed(h, [] { return ZeltorLib::UIDatabase() != nullptr && ZeltorLib::UIDatabase()->Start->activeSelf(); }));

    engine::testing::UiDriver ui(h);
    ASSERT_TRUE(ui.Click("Canvas/StartWindow/GuestButton"));
    EXPECT_TRUE(h.LogContains(engine::LogLevel::Info, "Guest Login Button click"));
    ASSERT_TRUE(WaitForServed(h, [] { return ZeltorLib::UIDatabase()->GameSelectionWindow->activeSelf(); }));
    EXPECT_TRUE(ZeltorLib::User().isGuest());
    EXPECT_FALSE(ZeltorLib::UIDatabase()->Start->activeSelf());
    EXPECT_FALSE(ZeltorLib::UIDatabase()->LoadingWidget->activeSelf());
    EXPECT_TRUE(ZeltorLib::Store().HasCredentials());
    // The guest's password never reaches the log as a form field or JSON member (the
    // default account's name may equal its password, so the bare text is not checked).
    for (const auto& entry : h.log()) {
        EXPECT_EQ(entry.message.find("password=" + settings->guestPassword), std::string::npos);
        EXPECT_EQ(entry.message.find("\"password\":\"" + settings->guestPassword), std::string::npos);
    }
}

}  // namespace
