#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector3.h"
#include "engine/media/audio_clip.h"
#include "engine/media/mixer.h"

namespace engine::media {

// Plays a clip through Mixer::Current(). One main voice (Play, PlayDelayed) and any
// number of one-shot voices on top (PlayOneShot). Playback runs on real time: a time
// scale of 0 does not stop it; the listener pause does. Disabling the source or its
// object, and destroying it, stops every voice it started.
class AudioSource : public Component {
public:
    // Plays the clip each time the source becomes enabled.
    bool playOnAwake = true;
    bool ignoreListenerPause = false;

    AudioSource() = default;
    // Copies the settings and the clip, never the voices.
    AudioSource(const AudioSource& other);
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A new clip stops the main voice.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);  // clamped to 0..3
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    // Restarts the clip from the start (or from the time set while stopped). Needs an
    // enabled source on an active object and a clip, else a warning and nothing.
    void Play();
    void PlayDelayed(float delaySeconds);
    // The clip once at volume x volumeScale, over whatever plays; loop is not applied.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    // Stops the main voice and the one-shots.
    void Stop();
    void Pause();
    void UnPause();
    // A voice of this source is sounding or waiting for its delay, and not paused.
    bool isPlaying() const;
    // The main voice's play position in seconds; while stopped, where Play will start.
    float time() const;
    void SetTime(float seconds);
    int timeSamples() const;

    // A free voice of the clip (2D: the point does not change the sound).
    static void PlayClipAtPoint(std::shared_ptr<AudioClip> clip, const Vector3& position, float volume = 1.0f);

private:
    VoiceSettings Settings(float volumeScale = 1.0f) const;
    void Reconfigure();
    bool CanPlay(const char* call) const;
    void PruneOneShots() const;
    void StartMain(float delaySeconds);

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool paused_ = false;
    int startSample_ = 0;
    VoiceId main_ = 0;
    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };
    mutable std::vector<OneShot> oneShots_;
};

}  // namespace engine::media
