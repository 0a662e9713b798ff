/*
 * Pairs picks with injected results through two queues, so either side may come first. Pick and
 * Inject each look in the other's queue before adding to their own, which keeps at least one of
 * the two empty. A matched pair goes to Answer, which reports it on a later frame.
 */
#include "engine/testing/fake_platform_image_picker.h"

#include "engine/platform/later_frame.h"

namespace engine::testing {

void FakeImagePicker::TakePicture(PickCallback callback) {
    ++cameraPicks_;
    Pick(std::move(callback));
}

void FakeImagePicker::PickImage(PickCallback callback) {
    ++galleryPicks_;
    Pick(std::move(callback));
}

void FakeImagePicker::Pick(PickCallback callback) {
    // With two picks waiting, one InjectPicture answers the older and pending() drops from 2 to 1.
    if (injected_.empty()) {
        waiting_.push_back(std::move(callback));
        return;
    }
    platform::ImagePickResult result = std::move(injected_.front());
    injected_.pop_front();
    Answer(std::move(callback), std::move(result));
}

void FakeImagePicker::InjectPicture(std::shared_ptr<media::Texture2D> texture) {
    // Braced initializers are evaluated left to right, so the null test happens before texture is
    // moved from.
    Inject(platform::ImagePickResult{texture != nullptr, std::move(texture)});
}

void FakeImagePicker::InjectMissingDevice() {
    platform::ImagePickResult result;
    result.deviceMissing = true;
    Inject(std::move(result));
}

void FakeImagePicker::Inject(platform::ImagePickResult result) {
    if (waiting_.empty()) {
        injected_.push_back(std::move(result));
        return;
    }
    PickCallback callback = std::move(waiting_.front());
    waiting_.pop_front();
    Answer(std::move(callback), std::move(result));
}

void FakeImagePicker::InjectFailure() { InjectPicture(nullptr); }

void FakeImagePicker::Answer(PickCallback callback, platform::ImagePickResult result) {
    // life_ dies with the picker, so the expired weak_ptr tells the delayed lambda that its this
    // pointer is gone and the answer must be dropped.
    std::weak_ptr<char> alive = life_;
    platform::RunOnLaterFrame("FakeImagePicker",
                              [this, alive, callback = std::move(callback), result = std::move(result)] {
                                  if (alive.expired()) return;
                                  Report(result, callback);
                              });
}

}  // namespace engine::testing
