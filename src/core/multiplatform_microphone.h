#pragma once

#include <memory>
#include <string>

#include "engine/media/audio_clip.h"

namespace ZeltorKorvo {

// The recorder's way to the engine's microphone; "" is the default device.
class MultiplatformMicrophone {
public:
    static std::shared_ptr<engine::media::AudioClip> Start(const std::string& deviceName, bool loop, int lengthSec,
                                                           int frequency);
    static void End(const std::string& deviceName);
    static int GetPosition(const std::string& deviceName);
    static bool IsRecording(const std::string& deviceName);
};

}  // namespace ZeltorKorvo
