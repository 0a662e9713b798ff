/*
 * Passes microphone calls straight to the engine and hands back its results, keeping no state of
 * its own. Nothing here remembers which device is recording, so each call has to name it, and
 * stopping or polling a recording needs the name it was started with.
 */
#include "src/core/multiplatform_microphone.h"

#include "engine/media/microphone.h"

namespace ZeltorKorvo {

std::shared_ptr<engine::media::AudioClip> MultiplatformMicrophone::Start(const std::string& deviceName, bool loop,
                                                                         int lengthSec, int frequency) {
    return engine::media::Microphone::Start(deviceName, loop, lengthSec, frequency);
}

void MultiplatformMicrophone::End(const std::string& deviceName) { engine::media::Microphone::End(deviceName); }

int MultiplatformMicrophone::GetPosition(const std::string& deviceName) {
    return engine::media::Microphone::GetPosition(deviceName);
}

bool MultiplatformMicrophone::IsRecording(const std::string& deviceName) {
    return engine::media::Microphone::IsRecording(deviceName);
}

}  // namespace ZeltorKorvo
