#pragma once

#include <deque>
#include <memory>

#include "engine/platform/image_picker.h"

namespace engine::testing {

// A picker whose user is the test. Picks are recorded and wait until the test injects
// what the user picked (or injects ahead of the pick); the result then comes on a later
// frame. Picks are answered in order, one injected result each.
class FakeImagePicker final : public platform::ImagePicker {
public:
    void TakePicture(PickCallback callback) override;
    void PickImage(PickCallback callback) override;

    // The user picks this picture (a success).
    void InjectPicture(std::shared_ptr<media::Texture2D> texture);
    // The user cancels, or the picture cannot be read.
    void InjectFailure();
    // The machine has no such device (a failure with deviceMissing).
    void InjectMissingDevice();

    int cameraPicks() const { return cameraPicks_; }
    int galleryPicks() const { return galleryPicks_; }
    // Picks still waiting for the user.
    int pending() const { return static_cast<int>(waiting_.size()); }

private:
    void Pick(PickCallback callback);
    void Inject(platform::ImagePickResult result);
    void Answer(PickCallback callback, platform::ImagePickResult result);

    int cameraPicks_ = 0;
    int galleryPicks_ = 0;
    std::deque<PickCallback> waiting_;
    std::deque<platform::ImagePickResult> injected_;
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

}  // namespace engine::testing
