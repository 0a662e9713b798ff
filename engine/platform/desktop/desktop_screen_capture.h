#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/media/texture2d.h"
#include "engine/platform/screen_capture.h"

namespace engine::platform::desktop {

// Saves the last rendered frame (the running player's renderer, ReadPixels) as a PNG
// under the data folder; the file is owner-only (0600), folders on the way 0700.
class DesktopScreenCapture final : public ScreenCapture {
public:
    // The picture of the screen, or nullptr when there is none.
    using FrameSource = std::function<std::shared_ptr<media::Texture2D>()>;

    explicit DesktopScreenCapture(std::string dataFolder);
    DesktopScreenCapture(std::string dataFolder, FrameSource source);

    bool CaptureScreenshot(const std::string& fileName) override;

private:
    std::string dataFolder_;
    FrameSource source_;
};

}  // namespace engine::platform::desktop
