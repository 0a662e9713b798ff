/*
 * Fills the slots of Services with the desktop implementations, each a new shared object. The
 * settings reach only the services that need them: the data folder goes to both analytics and
 * screen capture, the link to deep links, the picture path to the image picker. Calling it again
 * builds a fresh set of objects.
 */
#include "engine/platform/desktop/desktop_platform.h"

#include <memory>

#include "engine/platform/desktop/desktop_analytics_sink.h"
#include "engine/platform/desktop/desktop_clipboard.h"
#include "engine/platform/desktop/desktop_deep_link_client.h"
#include "engine/platform/desktop/desktop_image_picker.h"
#include "engine/platform/desktop/desktop_on_screen_keyboard.h"
#include "engine/platform/desktop/desktop_permissions.h"
#include "engine/platform/desktop/desktop_screen_capture.h"
#include "engine/platform/desktop/desktop_system_browser.h"
#include "engine/platform/desktop/desktop_vibration.h"
#include "engine/platform/services.h"

namespace engine::platform::desktop {

void InstallDesktopPlatform(const DesktopPlatformSettings& settings) {
    Services::SetPermissions(std::make_shared<DesktopPermissions>());
    Services::SetVibration(std::make_shared<DesktopVibration>());
    Services::SetAnalytics(std::make_shared<DesktopAnalyticsSink>(settings.dataPath));
    Services::SetDeepLinks(std::make_shared<DesktopDeepLinkClient>(settings.launchLink));
    // An empty path is passed on as it is: the picker then asks the environment at each pick.
    Services::SetImagePicker(std::make_shared<DesktopImagePicker>(settings.pickImagePath));
    Services::SetBrowser(std::make_shared<DesktopSystemBrowser>());
    Services::SetScreenCapture(std::make_shared<DesktopScreenCapture>(settings.dataPath));
    Services::SetKeyboard(std::make_shared<DesktopOnScreenKeyboard>());
    Services::SetClipboard(std::make_shared<DesktopClipboard>());
}

}  // namespace engine::platform::desktop
