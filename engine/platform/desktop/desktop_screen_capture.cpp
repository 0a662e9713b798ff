/*
 * Writes the current frame to disk as a PNG, in a fixed order: check the name, get the frame,
 * encode it, make the folders, write the file. Nothing on disk is touched until the first three
 * steps succeed, so a refused name or a missing frame leaves an older screenshot intact. Each
 * failure is logged and gives false.
 */
#include "engine/platform/desktop/desktop_screen_capture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/run_hooks.h"
#include "engine/render/renderer.h"

namespace engine::platform::desktop {
namespace {

// The default frame source; it looks up the running player at each capture, so null means no
// player or no renderer.
std::shared_ptr<media::Texture2D> PlayerFrame() {
    RunHooks* hooks = RunHooks::Current();
    return hooks && hooks->renderer() ? hooks->renderer()->ReadPixels() : nullptr;
}

// Makes the folders between `root` and `file` (owner-only); false when one cannot be made.
bool MakeFolders(const std::filesystem::path& root, const std::filesystem::path& file) {
    std::filesystem::path folder = root;
    // With root "/data" and file "/data/shots/a.png" this is "shots"; a file directly in root
    // gives ".", which the loop skips.
    std::filesystem::path relative = file.parent_path().lexically_relative(root);
    for (const auto& part : relative) {
        if (part == ".") continue;
        folder /= part;
        // A folder that exists already is accepted and keeps its mode.
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return true;
}

}  // namespace

DesktopScreenCapture::DesktopScreenCapture(std::string dataFolder)
    : DesktopScreenCapture(std::move(dataFolder), PlayerFrame) {}

DesktopScreenCapture::DesktopScreenCapture(std::string dataFolder, FrameSource source)
    : dataFolder_(std::move(dataFolder)), source_(std::move(source)) {}

bool DesktopScreenCapture::CaptureScreenshot(const std::string& fileName) {
    std::optional<std::string> path = ResolvePath(dataFolder_, fileName);
    if (!path) {
        Log::Error("CaptureScreenshot: refused \"" + fileName +
                   "\": give a file name inside the data folder (no absolute path, no \"..\" out of it)");
        return false;
    }
    std::shared_ptr<media::Texture2D> frame = source_ ? source_() : nullptr;
    if (!frame) {
        Log::Error("CaptureScreenshot: there is no picture of the screen (the renderer keeps no pixels)");
        return false;
    }
    std::vector<std::uint8_t> png = frame->EncodeToPNG();
    if (png.empty()) {
        Log::Error("CaptureScreenshot: the screen picture cannot be encoded");
        return false;
    }
    if (!MakeFolders(dataFolder_, *path)) {
        Log::Error("CaptureScreenshot: cannot make the folder for \"" + *path + "\": " + std::strerror(errno));
        return false;
    }
    // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link.
    int fd = ::open(path->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    // The mode given to open counts only for a new file; fchmod also narrows one that existed.
    bool ok = fd >= 0 && ::fchmod(fd, 0600) == 0;
    std::size_t done = 0;
    while (ok && done < png.size()) {
        // A write may be partial: if 4096 of 10000 bytes go out, the next round starts at 4096
        // with 5904 left.
        ssize_t n = ::write(fd, png.data() + done, png.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<std::size_t>(n);
    }
    // Saved before close, which can overwrite errno.
    int error = errno;
    if (fd >= 0) ::close(fd);
    if (!ok) {
        Log::Error("CaptureScreenshot: cannot write \"" + *path + "\": " + std::strerror(error));
        return false;
    }
    return true;
}

}  // namespace engine::platform::desktop
