#pragma once

#include <functional>
#include <memory>

namespace engine::media {
class Sprite;
}

// A picture from the device's gallery; it arrives on a later frame, at most once.
class IImageFromGallery {
public:
    virtual ~IImageFromGallery() = default;
    virtual void GetImageFromGallery(std::function<void(std::shared_ptr<engine::media::Sprite>)> onImage) = 0;
};
