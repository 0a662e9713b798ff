#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace engine::media {

// A sound input the Microphone records from: SDL capture on the desktop, or a device
// fed by the test. Opened for mono float samples; the main thread reads what has come.
class CaptureDevice {
public:
    virtual ~CaptureDevice() = default;
    virtual std::vector<std::string> Devices() const = 0;
    // device "" is the default device. False, with the reason in *error, when it cannot
    // be opened. Opening an open device reopens it.
    [[nodiscard]] virtual bool Open(const std::string& device, int frequency, std::string* error) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // Moves up to out.size() of the samples captured so far into out, oldest first;
    // returns how many.
    virtual std::size_t Read(std::span<float> out) = 0;
};

}  // namespace engine::media
