/*
 * Captures mono float sound through SDL. SDL's audio thread runs Callback, which appends to
 * queue_, while Read takes samples from the front on the caller's thread; mutex_ guards the queue
 * between the two.
 */
#include "engine/media/sdl/sdl_capture_device.h"

#include <algorithm>

namespace engine::media {

std::unique_ptr<SdlCaptureDevice> SdlCaptureDevice::Create(const std::string& driver, std::string* error) {
    // The hint has to be set before the audio subsystem starts, because SDL picks its driver at
    // that moment.
    if (!driver.empty()) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
    }
    std::unique_ptr<SdlCaptureDevice> device(new SdlCaptureDevice());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error != nullptr) {
            *error = std::string("cannot start SDL audio: ") + SDL_GetError();
        }
        return nullptr;
    }
    // Set only after a successful start, so destroying a device whose start failed does not quit a
    // subsystem it never held.
    device->subsystem_ = true;
    return device;
}

SdlCaptureDevice::~SdlCaptureDevice() {
    Close();
    if (subsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::vector<std::string> SdlCaptureDevice::Devices() const {
    std::vector<std::string> names;
    // The argument 1 asks for capture devices. A negative count, meaning the list is unknown,
    // skips the loop and gives an empty list.
    const int count = SDL_GetNumAudioDevices(1);
    for (int i = 0; i < count; ++i) {
        if (const char* name = SDL_GetAudioDeviceName(i, 1)) {
            names.emplace_back(name);
        }
    }
    return names;
}

void SdlCaptureDevice::Callback(void* self, Uint8* stream, int length) {
    auto* device = static_cast<SdlCaptureDevice*>(self);
    const auto* samples = reinterpret_cast<const float*>(stream);
    const std::size_t count = static_cast<std::size_t>(length) / sizeof(float);
    std::lock_guard<std::mutex> lock(device->mutex_);
    device->queue_.insert(device->queue_.end(), samples, samples + count);
    // The oldest samples go first. At 48000 Hz the limit is 480000, so 1024 samples arriving at a
    // full queue push out the 1024 oldest.
    if (device->queue_.size() > device->maxQueued_) {
        device->queue_.erase(device->queue_.begin(),
                             device->queue_.begin() + static_cast<std::ptrdiff_t>(device->queue_.size() - device->maxQueued_));
    }
}

bool SdlCaptureDevice::Open(const std::string& device, int frequency, std::string* error) {
    Close();
    SDL_AudioSpec want{};
    want.freq = frequency;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SdlCaptureDevice::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    maxQueued_ = static_cast<std::size_t>(frequency) * kMaxQueuedSeconds;
    // With 0 as the last argument SDL allows no deviation from want and converts where needed, so
    // Callback can rely on mono floats.
    device_ = SDL_OpenAudioDevice(device.empty() ? nullptr : device.c_str(), 1, &want, &have, 0);
    if (device_ == 0) {
        if (error != nullptr) {
            *error = SDL_GetError();
        }
        return false;
    }
    // SDL opens devices paused; no samples arrive until this call.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlCaptureDevice::Close() {
    // Closed before the lock is taken: SDL waits for a running callback to finish, and that
    // callback may need mutex_, so holding it here could deadlock.
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.clear();
}

std::size_t SdlCaptureDevice::Read(std::span<float> out) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::size_t count = std::min(out.size(), queue_.size());
    std::copy_n(queue_.begin(), count, out.begin());
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(count));
    return count;
}

}  // namespace engine::media
