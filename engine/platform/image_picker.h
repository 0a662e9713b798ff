#pragma once

#include <functional>
#include <memory>

#include "engine/core/event.h"
#include "engine/media/texture2d.h"

namespace engine::platform {

// The outcome of one pick: success with the picture, or failure (cancelled, unreadable).
struct ImagePickResult {
    bool success = false;
    std::shared_ptr<media::Texture2D> texture;
    // A failure because the machine has no such device (no camera), not a cancelled pick.
    bool deviceMissing = false;
};

// The camera and gallery picker. A pick returns at once; its result comes on a later
// frame, once: to the pick's callback (when given) and then to imagePicked. A pick may
// never report (the user walked away); nothing times out.
class ImagePicker {
public:
    using PickCallback = std::function<void(const ImagePickResult&)>;

    Event<const ImagePickResult&> imagePicked;

    virtual ~ImagePicker() = default;
    // A photo from the camera.
    virtual void TakePicture(PickCallback callback = {}) = 0;
    // A picture from the gallery.
    virtual void PickImage(PickCallback callback = {}) = 0;

protected:
    void Report(const ImagePickResult& result, const PickCallback& callback) {
        if (callback) callback(result);
        imagePicked.Raise(result);
    }
};

}  // namespace engine::platform
