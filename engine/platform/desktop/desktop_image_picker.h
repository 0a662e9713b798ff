#pragma once

#include <memory>
#include <string>

#include "engine/platform/image_picker.h"

namespace engine::platform::desktop {

// The desktop has no camera or gallery: both picks read the PNG or JPEG file the user
// named, by the player's setting or else by the environment variable
// ZELTOR_PICK_IMAGE (read at each pick). The result comes on a later frame; an
// unreadable file or one that is no picture gives a failed pick and a warning. With no
// file named, the gallery pick fails with a warning, and the camera pick fails as a
// missing device (deviceMissing), since the desktop has no camera to take one.
class DesktopImagePicker final : public ImagePicker {
public:
    static constexpr const char* kEnvironmentVariable = "ZELTOR_PICK_IMAGE";

    explicit DesktopImagePicker(std::string imagePath = {});

    void TakePicture(PickCallback callback) override;
    void PickImage(PickCallback callback) override;

private:
    void Pick(PickCallback callback, bool camera);
    std::string imagePath_;
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

}  // namespace engine::platform::desktop
