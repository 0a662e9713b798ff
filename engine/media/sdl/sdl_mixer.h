#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/media/mixer.h"

namespace engine::media {

// The desktop mixer: voices mixed into one SDL audio output (float, stereo). Positions
// advance on SDL's audio thread; every Mixer call locks against it. A clip's samples
// must not be changed while one of its voices plays.
class SdlMixer : public Mixer {
public:
    // driver "" takes SDL's choice (or SDL_AUDIODRIVER); "dummy" opens a device that
    // plays nothing. nullptr, with the reason in *error, when no output can be opened.
    static std::unique_ptr<SdlMixer> Open(const std::string& driver, std::string* error);
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    VoiceId Start(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings, int startSample,
                  float delaySeconds) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Configure(VoiceId voice, const VoiceSettings& settings) override;
    void Seek(VoiceId voice, int sample) override;
    bool IsActive(VoiceId voice) const override;
    int Position(VoiceId voice) const override;
    int ActiveVoiceCount() const override;

    void SetListenerVolume(float volume) override;
    float ListenerVolume() const override;
    void SetListenerPaused(bool paused) override;
    bool ListenerPaused() const override;

    int outputFrequency() const { return frequency_; }

private:
    SdlMixer() = default;
    static void Callback(void* self, Uint8* stream, int length);
    void Mix(float* out, int frames);

    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
        double position = 0.0;  // samples per channel of the clip
        double delay = 0.0;     // seconds
        bool paused = false;
    };
    mutable std::mutex mutex_;
    std::map<VoiceId, Voice> voices_;
    VoiceId nextId_ = 1;
    float listenerVolume_ = 1.0f;
    bool listenerPaused_ = false;
    SDL_AudioDeviceID device_ = 0;
    int frequency_ = 44100;
    bool subsystem_ = false;
};

}  // namespace engine::media
