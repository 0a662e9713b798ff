#pragma once

#include "engine/platform/screen_capture.h"

namespace engine::platform::null {

// Inert: what Services gives while no service is installed (neutral answers, no
// logging, nothing ever reported).
class NullScreenCapture final : public ScreenCapture {
public:
    bool CaptureScreenshot(const std::string&) override { return false; }
};

}  // namespace engine::platform::null
