#pragma once

#include <memory>

#include "engine/testing/fake_platform_analytics.h"
#include "engine/testing/fake_platform_browser.h"
#include "engine/testing/fake_platform_deep_links.h"
#include "engine/testing/fake_platform_image_picker.h"
#include "engine/testing/fake_platform_keyboard.h"
#include "engine/testing/fake_platform_permissions.h"
#include "engine/testing/fake_platform_screen_capture.h"
#include "engine/testing/fake_platform_vibration.h"

namespace engine::testing {

// Every platform service as a fake, installed in platform::Services when made (make it
// after the harness, so its player is running); they go when that player shuts down.
struct FakePlatform {
    FakePlatform();

    std::shared_ptr<FakePermissions> permissions = std::make_shared<FakePermissions>();
    std::shared_ptr<FakeVibration> vibration = std::make_shared<FakeVibration>();
    std::shared_ptr<FakeAnalyticsSink> analytics = std::make_shared<FakeAnalyticsSink>();
    std::shared_ptr<FakeDeepLinkClient> deepLinks = std::make_shared<FakeDeepLinkClient>();
    std::shared_ptr<FakeImagePicker> imagePicker = std::make_shared<FakeImagePicker>();
    std::shared_ptr<FakeSystemBrowser> browser = std::make_shared<FakeSystemBrowser>();
    std::shared_ptr<FakeScreenCapture> screenCapture = std::make_shared<FakeScreenCapture>();
    std::shared_ptr<FakeOnScreenKeyboard> keyboard = std::make_shared<FakeOnScreenKeyboard>();
};

}  // namespace engine::testing
