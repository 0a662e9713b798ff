#pragma once

#include <deque>

#include "engine/media/capture_device.h"

namespace engine::media {

// A capture device without hardware: while open it delivers exactly the samples fed to
// it (samples fed while closed are lost, as sound is before recording starts).
class NullCaptureDevice : public CaptureDevice {
public:
    static constexpr const char* kDefaultName = "Null Microphone";

    NullCaptureDevice() = default;
    explicit NullCaptureDevice(std::vector<std::string> devices) : devices_(std::move(devices)) {}

    std::vector<std::string> Devices() const override { return devices_; }
    bool Open(const std::string& device, int frequency, std::string* error) override;
    void Close() override;
    bool IsOpen() const override { return open_; }
    std::size_t Read(std::span<float> out) override;

    void Feed(std::span<const float> samples);
    // Makes the next opens fail (a refused or missing microphone).
    void SetOpenFails(bool fails) { openFails_ = fails; }
    int openCount() const { return openCount_; }
    int lastFrequency() const { return lastFrequency_; }
    const std::string& lastDevice() const { return lastDevice_; }
    std::size_t pendingCount() const { return pending_.size(); }

private:
    std::vector<std::string> devices_{kDefaultName};
    std::deque<float> pending_;
    bool open_ = false;
    bool openFails_ = false;
    int openCount_ = 0;
    int lastFrequency_ = 0;
    std::string lastDevice_;
};

}  // namespace engine::media
