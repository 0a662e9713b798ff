/*
 * Keeps a single recording in one function-local static State and moves captured samples from the
 * capture device into its clip. Nothing runs in the background here: Start opens the device and
 * creates the clip, and GetPosition, IsRecording and End each call Pump to drain what the device
 * holds. StopRecording is the common ending, used by Start, End and Install, and by Pump once a
 * clip that does not loop is full.
 */
#include "engine/media/microphone.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/media/null/null_capture_device.h"

namespace engine::media {
namespace {

struct State {
    std::unique_ptr<CaptureDevice> device;
    std::shared_ptr<AudioClip> clip;
    std::string deviceName;
    bool recording = false;
    bool loop = false;
    int position = 0;
    // True only after a recording that does not loop has reached the end of its clip; GetPosition
    // then reports the full length although recording is already false.
    bool filled = false;
    std::vector<float> buffer;
};

State& S() {
    static State state;
    return state;
}

CaptureDevice& EnsureDevice() {
    State& s = S();
    if (!s.device) {
        s.device = std::make_unique<NullCaptureDevice>();
    }
    return *s.device;
}

// With keepPosition the clip, position and filled outlive the closed device, so a full clip can
// still be reported; without it the state forgets the clip, which lives on only through other
// owners.
void StopRecording(bool keepPosition) {
    State& s = S();
    if (s.device && s.device->IsOpen()) {
        s.device->Close();
    }
    s.recording = false;
    if (!keepPosition) {
        s.position = 0;
        s.filled = false;
        s.clip.reset();
    }
}

}  // namespace

// An empty name on either side matches, so a recording started on the default device answers to
// whatever name is asked for.
bool Microphone::Matches(const std::string& device) {
    const State& s = S();
    return device.empty() || s.deviceName.empty() || device == s.deviceName;
}

std::shared_ptr<AudioClip> Microphone::Start(const std::string& device, bool loop, int lengthSec, int frequency) {
    if (lengthSec < 1 || frequency < 1) {
        Log::Error("Microphone::Start: length " + std::to_string(lengthSec) + " s at " + std::to_string(frequency) +
                   " Hz; give at least 1 second and a positive frequency");
        return nullptr;
    }
    // Widened before multiplying, because the product can pass the int range: 50000 s at 48000 Hz
    // is 2,400,000,000 samples, above the limit of 2,147,483,647.
    const long long samples = static_cast<long long>(lengthSec) * frequency;
    if (samples > 0x7FFFFFFF) {
        Log::Error("Microphone::Start: " + std::to_string(samples) + " samples are too many for one clip");
        return nullptr;
    }
    CaptureDevice& capture = EnsureDevice();
    // Checked before StopRecording, so an unknown name leaves a running recording untouched; a
    // failed Open further down comes after the old recording has ended.
    if (!device.empty()) {
        const std::vector<std::string> names = capture.Devices();
        if (std::find(names.begin(), names.end(), device) == names.end()) {
            Log::Error("Microphone::Start: no device named '" + device + "'; use one of Microphone::devices()");
            return nullptr;
        }
    }
    StopRecording(false);
    std::string error;
    if (!capture.Open(device, frequency, &error)) {
        Log::Error("Microphone::Start: cannot open '" + (device.empty() ? std::string("default device") : device) +
                   "': " + error);
        return nullptr;
    }
    State& s = S();
    s.clip = AudioClip::Create("Microphone", static_cast<int>(samples), 1, frequency);
    s.deviceName = device;
    s.recording = true;
    s.loop = loop;
    s.position = 0;
    s.filled = false;
    return s.clip;
}

void Microphone::Pump() {
    State& s = S();
    if (!s.recording || !s.device || !s.clip) {
        return;
    }
    const int length = s.clip->Samples();
    s.buffer.resize(4096);
    for (;;) {
        // At least 1 here, since position goes back to 0 or the loop ends when the clip is full. A
        // clip of 10000 samples takes reads of up to 4096, 4096 and 1808.
        const int room = length - s.position;
        const std::size_t want = std::min<std::size_t>(s.buffer.size(), static_cast<std::size_t>(room));
        const std::size_t got = s.device->Read(std::span<float>(s.buffer.data(), want));
        if (got == 0) {
            break;
        }
        if (!s.clip->SetData(std::span<const float>(s.buffer.data(), got), s.position)) {
            break;
        }
        s.position += static_cast<int>(got);
        if (s.position >= length) {
            if (!s.loop) {
                s.filled = true;
                StopRecording(true);
                break;
            }
            s.position = 0;
        }
    }
}

int Microphone::GetPosition(const std::string& device) {
    State& s = S();
    if (!Matches(device)) {
        return 0;
    }
    Pump();
    if (s.recording || s.filled) {
        return s.filled ? s.clip->Samples() : s.position;
    }
    return 0;
}

void Microphone::End(const std::string& device) {
    if (!Matches(device)) {
        return;
    }
    // Samples the device still holds go into the clip first, because closing the device may
    // discard them.
    Pump();
    StopRecording(false);
}

bool Microphone::IsRecording(const std::string& device) {
    if (!Matches(device)) {
        return false;
    }
    Pump();
    return S().recording;
}

std::vector<std::string> Microphone::devices() {
    return EnsureDevice().Devices();
}

void Microphone::Install(std::unique_ptr<CaptureDevice> device) {
    // Runs while the old device is still held, so that it is closed before it is replaced.
    StopRecording(false);
    S().device = device ? std::move(device) : std::make_unique<NullCaptureDevice>();
}

CaptureDevice& Microphone::Device() {
    return EnsureDevice();
}

void Microphone::Reset() {
    Install(nullptr);
}

}  // namespace engine::media
