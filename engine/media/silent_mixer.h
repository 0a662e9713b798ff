#pragma once

#include <functional>
#include <map>

#include "engine/media/mixer.h"

namespace engine::media {

// A mixer that makes no sound: it only moves play positions along a clock (seconds,
// real time) that the caller gives, so tests see sounds start, loop and end on the
// frames they would. Positions are brought up to date whenever they are looked at.
class SilentMixer : public Mixer {
public:
    explicit SilentMixer(std::function<double()> clock);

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
    float ListenerVolume() const override { return listenerVolume_; }
    void SetListenerPaused(bool paused) override;
    bool ListenerPaused() const override { return listenerPaused_; }

    // What tests check: voices started in total, and the settings of a live voice.
    int startedCount() const { return started_; }
    const VoiceSettings* SettingsOf(VoiceId voice) const;

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
        double position = 0.0;  // samples per channel
        double delay = 0.0;     // seconds still to wait
        bool paused = false;
    };
    // Moves every voice to the clock's present and drops the ones that ended.
    void CatchUp() const;

    std::function<double()> clock_;
    mutable double last_ = 0.0;
    mutable std::map<VoiceId, Voice> voices_;
    VoiceId nextId_ = 1;
    int started_ = 0;
    float listenerVolume_ = 1.0f;
    bool listenerPaused_ = false;
};

}  // namespace engine::media
