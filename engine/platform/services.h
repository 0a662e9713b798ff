#pragma once

#include <memory>

#include "engine/platform/analytics_sink.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/deep_link_client.h"
#include "engine/platform/image_picker.h"
#include "engine/platform/on_screen_keyboard.h"
#include "engine/platform/permissions.h"
#include "engine/platform/screen_capture.h"
#include "engine/platform/system_browser.h"
#include "engine/platform/vibration.h"

namespace engine::platform {

// The platform services of the running player. The host installs its implementations
// after the player has booted (the desktop ones, or the test fakes); until then, and
// after the player that was current at installation shuts down, each getter gives an
// inert service: permissions are not granted and requests never answer, vibration and
// analytics do nothing, no session or share ever reports, picks never report, the
// browser and the screen capture refuse (false), the keyboard stays hidden, nothing is copied. None of
// them logs.
//
// Installing the browser also routes Application::OpenURL to it.
class Services {
public:
    static Permissions& permissions();
    static Vibration& vibration();
    static AnalyticsSink& analytics();
    static DeepLinkClient& deepLinks();
    static ImagePicker& imagePicker();
    static SystemBrowser& browser();
    static ScreenCapture& screenCapture();
    static OnScreenKeyboard& keyboard();
    static Clipboard& clipboard();

    // nullptr puts the inert service back.
    static void SetPermissions(std::shared_ptr<Permissions> service);
    static void SetVibration(std::shared_ptr<Vibration> service);
    static void SetAnalytics(std::shared_ptr<AnalyticsSink> service);
    static void SetDeepLinks(std::shared_ptr<DeepLinkClient> service);
    static void SetImagePicker(std::shared_ptr<ImagePicker> service);
    static void SetBrowser(std::shared_ptr<SystemBrowser> service);
    static void SetScreenCapture(std::shared_ptr<ScreenCapture> service);
    static void SetKeyboard(std::shared_ptr<OnScreenKeyboard> service);
    static void SetClipboard(std::shared_ptr<Clipboard> service);

    // Drops every installed service (the player's shutdown does it).
    static void Reset();
};

}  // namespace engine::platform
