#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/media/audio_clip.h"
#include "engine/media/capture_device.h"

namespace engine::media {

// Records from the installed CaptureDevice into a mono clip. One recording at a time;
// device "" is the default device. Captured samples reach the clip whenever the
// recording is looked at (GetPosition, IsRecording, End), on the main thread.
class Microphone {
public:
    // A new clip of lengthSec x frequency samples, filled from position 0 as sound
    // arrives. Not looping, recording stops when the clip is full; looping, it wraps to
    // the start. Starting again restarts with a new clip. nullptr (with an error) for an
    // unknown device, a length below 1 s, a frequency below 1, or a device that fails.
    static std::shared_ptr<AudioClip> Start(const std::string& device, bool loop, int lengthSec, int frequency);
    // The write position in samples: how many have been captured (modulo the length
    // when looping); the full length once a recording has filled its clip; 0 when
    // nothing is recording on the device.
    static int GetPosition(const std::string& device);
    static void End(const std::string& device);
    static bool IsRecording(const std::string& device);
    static std::vector<std::string> devices();

    // The host (SDL capture) or a test installs the device; nullptr installs a fresh
    // NullCaptureDevice. Ends a running recording.
    static void Install(std::unique_ptr<CaptureDevice> device);
    static CaptureDevice& Device();
    // Ends the recording and goes back to a NullCaptureDevice (player shutdown).
    static void Reset();

private:
    static void Pump();
    static bool Matches(const std::string& device);
};

}  // namespace engine::media
