#pragma once

#include <string>
#include <vector>

#include "engine/platform/screen_capture.h"

namespace engine::testing {

// Records screenshot requests without writing anything. Names that would leave the
// data folder are refused with the desktop's error; others are recorded with the path
// they would be written to.
class FakeScreenCapture final : public platform::ScreenCapture {
public:
    bool CaptureScreenshot(const std::string& fileName) override;

    // Resolved paths of the accepted requests, in order.
    const std::vector<std::string>& captured() const { return captured_; }
    const std::vector<std::string>& refused() const { return refused_; }

private:
    std::vector<std::string> captured_;
    std::vector<std::string> refused_;
};

}  // namespace engine::testing
