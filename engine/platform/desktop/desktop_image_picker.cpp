/*
 * Answers camera and gallery picks with one file from disk. Both entry points meet in Pick, which
 * settles the path at once and leaves reading and decoding to a later frame. There the result of
 * Load goes to Report, which calls the callback first and raises imagePicked second.
 */
#include "engine/platform/desktop/desktop_image_picker.h"

#include <cstdlib>
#include <span>
#include <vector>

#include "engine/core/file_reader.h"
#include "engine/core/log.h"
#include "engine/platform/later_frame.h"

namespace engine::platform::desktop {
namespace {

ImagePickResult Load(const std::string& path) {
    if (path.empty()) {
        Log::Warning(std::string("Image picker: no picture to pick; set ") + DesktopImagePicker::kEnvironmentVariable +
                     " to a PNG or JPEG file");
        return {};
    }
    const std::optional<std::string> content = FileReader::Read(path, 64 * 1024 * 1024);
    if (!content) {
        Log::Warning("Image picker: cannot read \"" + path + "\"");
        return {};
    }
    auto texture = media::Texture2D::FromEncoded(
        std::span(reinterpret_cast<const std::uint8_t*>(content->data()), content->size()));
    if (!texture) {
        Log::Warning("Image picker: \"" + path + "\" is not a PNG or JPEG picture");
        return {};
    }
    return {true, std::move(texture)};
}

}  // namespace

DesktopImagePicker::DesktopImagePicker(std::string imagePath) : imagePath_(std::move(imagePath)) {}

void DesktopImagePicker::TakePicture(PickCallback callback) { Pick(std::move(callback), true); }

void DesktopImagePicker::PickImage(PickCallback callback) { Pick(std::move(callback), false); }

void DesktopImagePicker::Pick(PickCallback callback, bool camera) {
    std::string path = imagePath_;
    if (path.empty()) {
        // The constructor's path wins over the variable. getenv gives null for an unset one, which
        // must not reach std::string.
        const char* fromEnvironment = std::getenv(kEnvironmentVariable);
        if (fromEnvironment) path = fromEnvironment;
    }
    // The picker may be gone by then; the answer is dropped with it.
    std::weak_ptr<char> alive = life_;
    // Report raises this picker's own event, so the raw this is needed; life_ dies with the
    // picker, and alive must be tested before this is used.
    RunOnLaterFrame("ImagePicker", [this, alive, path, camera, callback = std::move(callback)] {
        if (alive.expired()) return;
        // Only a camera pick treats an empty path as a missing device; a gallery pick goes on to
        // Load, which warns and fails.
        if (camera && path.empty()) {
            Log::Warning("Image picker: this machine has no camera");
            ImagePickResult missing;
            missing.deviceMissing = true;
            Report(missing, callback);
            return;
        }
        Report(Load(path), callback);
    });
}

}  // namespace engine::platform::desktop
