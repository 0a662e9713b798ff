#pragma once

namespace engine::media {

// The one listener: a volume over all sound and a pause of all sound (sources with
// ignoreListenerPause go on). Forwards to Mixer::Current().
class AudioListener {
public:
    static float volume();
    static void SetVolume(float volume);  // clamped to 0..1
    static bool pause();
    static void SetPause(bool paused);
};

}  // namespace engine::media
