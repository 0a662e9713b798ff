/*
 * Resolves each file name against the persistent data folder. An accepted request is kept as its
 * resolved path, a refused one as the name given, along with a logged error.
 */
#include "engine/testing/fake_platform_screen_capture.h"

#include "engine/core/application.h"
#include "engine/core/log.h"

namespace engine::testing {

bool FakeScreenCapture::CaptureScreenshot(const std::string& fileName) {
    auto path = ResolvePath(Application::persistentDataPath(), fileName);
    if (!path) {
        refused_.push_back(fileName);
        Log::Error("CaptureScreenshot: refused \"" + fileName +
                   "\": give a file name inside the data folder (no absolute path, no \"..\" out of it)");
        return false;
    }
    captured_.push_back(*path);
    return true;
}

}  // namespace engine::testing
