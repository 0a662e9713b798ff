#pragma once

#include <SDL.h>

#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "engine/media/capture_device.h"

namespace engine::media {

// Microphone input through SDL capture (mono float). Samples gathered on SDL's audio
// thread wait in a queue of at most kMaxQueuedSeconds until Read takes them.
class SdlCaptureDevice : public CaptureDevice {
public:
    static constexpr int kMaxQueuedSeconds = 10;

    // driver as for SdlMixer::Open; false with the reason when SDL audio cannot start.
    static std::unique_ptr<SdlCaptureDevice> Create(const std::string& driver, std::string* error);
    ~SdlCaptureDevice() override;
    SdlCaptureDevice(const SdlCaptureDevice&) = delete;
    SdlCaptureDevice& operator=(const SdlCaptureDevice&) = delete;

    std::vector<std::string> Devices() const override;
    bool Open(const std::string& device, int frequency, std::string* error) override;
    void Close() override;
    bool IsOpen() const override { return device_ != 0; }
    std::size_t Read(std::span<float> out) override;

private:
    SdlCaptureDevice() = default;
    static void Callback(void* self, Uint8* stream, int length);

    std::mutex mutex_;
    std::deque<float> queue_;
    std::size_t maxQueued_ = 0;
    SDL_AudioDeviceID device_ = 0;
    bool subsystem_ = false;
};

}  // namespace engine::media
