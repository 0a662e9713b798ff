#pragma once

#include <functional>
#include <memory>

namespace engine::media {
class Sprite;
}

// Pictures from the device's gallery or camera; the picture arrives on a later frame.
class IImageImporter {
public:
    virtual ~IImageImporter() = default;
    virtual void GetImageFromGallery(std::function<void(std::shared_ptr<engine::media::Sprite>)> onImage) = 0;
    virtual void GetImageFromCamera(std::function<void(std::shared_ptr<engine::media::Sprite>)> onImage) = 0;
};
