#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "engine/media/audio_clip.h"

namespace engine::media {

// How one voice sounds; changed while it plays with Mixer::Configure.
struct VoiceSettings {
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // playback speed factor, 0..3
    bool loop = false;
    bool mute = false;    // plays on, silently
    // Not paused by Mixer::SetListenerPaused (interface sounds).
    bool ignoreListenerPause = false;
};

// 0 is never a voice.
using VoiceId = std::uint64_t;

// Plays clips. The player's mixer is SDL audio on the desktop and the silent mixer in
// tests; AudioSource and the free "play at point" sounds go through Mixer::Current().
// Every call is made on the main thread; a voice ends by itself at the end of its clip
// unless it loops.
class Mixer {
public:
    virtual ~Mixer() = default;

    // Starts clip at startSample (samples per channel) once delaySeconds of real time
    // have passed. A null clip gives 0.
    virtual VoiceId Start(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings, int startSample,
                          float delaySeconds) = 0;
    // Unknown or ended voices are ignored by these.
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void Configure(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void Seek(VoiceId voice, int sample) = 0;
    // Started (also while waiting for its delay or paused) and not yet ended or stopped.
    virtual bool IsActive(VoiceId voice) const = 0;
    // Play position in samples per channel; 0 for an unknown voice.
    virtual int Position(VoiceId voice) const = 0;
    virtual int ActiveVoiceCount() const = 0;

    // The listener: a volume over every voice and a pause of every voice.
    virtual void SetListenerVolume(float volume) = 0;
    virtual float ListenerVolume() const = 0;
    virtual void SetListenerPaused(bool paused) = 0;
    virtual bool ListenerPaused() const = 0;

    // The mixer sounds play through; a silent mixer on the game's real time until the
    // host installs another.
    static Mixer& Current();
    // The host installs its mixer; nullptr goes back to a fresh silent mixer. Voices of
    // the previous mixer end with it.
    static void Install(std::unique_ptr<Mixer> mixer);
};

}  // namespace engine::media
