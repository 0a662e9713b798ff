#pragma once

#include <optional>
#include <string>

namespace engine::platform {

// Saves the current screen as a PNG file under the data folder.
class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    // `fileName` is relative to the data folder and may name sub-folders, which are
    // made. False (with an error) for a name that would leave the folder, or when
    // there is no picture of the screen or it cannot be written.
    virtual bool CaptureScreenshot(const std::string& fileName) = 0;

    // The path of `fileName` under `dataFolder`; nullopt when the name is empty,
    // absolute, holds a NUL or a backslash, or a ".." that would leave the folder.
    static std::optional<std::string> ResolvePath(const std::string& dataFolder, const std::string& fileName);
};

}  // namespace engine::platform
