/*
 * Turns a requested screenshot name into a path under the data folder, judging the text of the
 * name alone without looking at the disk.
 */
#include "engine/platform/screen_capture.h"

#include <filesystem>

namespace engine::platform {

std::optional<std::string> ScreenCapture::ResolvePath(const std::string& dataFolder, const std::string& fileName) {
    if (fileName.empty() || dataFolder.empty()) return std::nullopt;
    if (fileName.find('\0') != std::string::npos || fileName.find('\\') != std::string::npos) return std::nullopt;
    std::filesystem::path relative(fileName);
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) return std::nullopt;
    // Counts how many folders below the data folder the walk has reached. "a/../b.png" goes 1, 0,
    // 1 and passes, "a/../../b.png" reaches -1 and is refused, and "a/.." ends at 0, which is the
    // data folder itself.
    int depth = 0;
    bool named = false;
    for (const auto& part : relative) {
        std::string p = part.string();
        if (p == "..") {
            if (--depth < 0) return std::nullopt;
        } else if (!p.empty() && p != ".") {
            ++depth;
            named = true;
        }
    }
    if (!named || depth == 0) return std::nullopt;
    std::filesystem::path full = std::filesystem::path(dataFolder) / relative.lexically_normal();
    if (full.filename().empty()) return std::nullopt;  // "shots/" names a folder
    return full.string();
}

}  // namespace engine::platform
