#pragma once

#include <functional>
#include <memory>

namespace engine::media {
class Sprite;
}

// A picture from the device's camera; it arrives on a later frame, at most once.
class IImageFromCamera {
public:
    virtual ~IImageFromCamera() = default;
    virtual void GetImageFromCamera(std::function<void(std::shared_ptr<engine::media::Sprite>)> onImage) = 0;
};
