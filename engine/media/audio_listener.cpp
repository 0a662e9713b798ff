/*
 * Keeps no state of its own: each call looks up the current mixer and reads or sets the listener's
 * volume or pause there.
 */
#include "engine/media/audio_listener.h"

#include "engine/media/mixer.h"

namespace engine::media {

float AudioListener::volume() {
    return Mixer::Current().ListenerVolume();
}

void AudioListener::SetVolume(float volume) {
    Mixer::Current().SetListenerVolume(volume);
}

bool AudioListener::pause() {
    return Mixer::Current().ListenerPaused();
}

void AudioListener::SetPause(bool paused) {
    Mixer::Current().SetListenerPaused(paused);
}

}  // namespace engine::media
