#pragma once

#include "engine/platform/image_picker.h"

namespace engine::platform::null {

// Inert: what Services gives while no service is installed (neutral answers, no
// logging, nothing ever reported).
class NullImagePicker final : public ImagePicker {
public:
    void TakePicture(PickCallback) override {}
    void PickImage(PickCallback) override {}
};

}  // namespace engine::platform::null
