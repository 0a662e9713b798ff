/*
 * Plays the part of a microphone by handing out, first in, first out, the samples put in with
 * Feed. Open starts with an empty queue and Close empties it again, so nothing carries over from
 * one recording to the next.
 */
#include "engine/media/null/null_capture_device.h"

#include <algorithm>

namespace engine::media {

bool NullCaptureDevice::Open(const std::string& device, int frequency, std::string* error) {
    // A refused open changes neither the queue nor openCount_ and the last values.
    if (openFails_) {
        if (error != nullptr) {
            *error = "the device refused to open";
        }
        return false;
    }
    open_ = true;
    pending_.clear();
    ++openCount_;
    lastFrequency_ = frequency;
    lastDevice_ = device;
    return true;
}

void NullCaptureDevice::Close() {
    open_ = false;
    pending_.clear();
}

std::size_t NullCaptureDevice::Read(std::span<float> out) {
    // With 10 samples pending, reads of 4 return 4, 4, 2 and then 0.
    const std::size_t count = std::min(out.size(), pending_.size());
    std::copy_n(pending_.begin(), count, out.begin());
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(count));
    return count;
}

void NullCaptureDevice::Feed(std::span<const float> samples) {
    if (open_) {
        pending_.insert(pending_.end(), samples.begin(), samples.end());
    }
}

}  // namespace engine::media
