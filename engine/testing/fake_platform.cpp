/*
 * Hands the platform Services the same shared objects the struct holds, so a test can script and
 * read the very fakes the engine calls.
 */
#include "engine/testing/fake_platform.h"

#include "engine/platform/services.h"

namespace engine::testing {

FakePlatform::FakePlatform() {
    using platform::Services;
    Services::SetPermissions(permissions);
    Services::SetVibration(vibration);
    Services::SetAnalytics(analytics);
    Services::SetDeepLinks(deepLinks);
    Services::SetImagePicker(imagePicker);
    Services::SetBrowser(browser);
    Services::SetScreenCapture(screenCapture);
    Services::SetKeyboard(keyboard);
}

}  // namespace engine::testing
