/*
 * Drives mixer voices for one component and remembers them by id, with 0 meaning no main voice.
 * Play and PlayDelayed replace the main voice through StartMain, while PlayOneShot adds voices to
 * a list that is pruned as they end. Setters store a value and push it to the live voices through
 * Reconfigure. One paused flag covers the main voice and the one-shots, and a start position set
 * while stopped waits for the next start.
 */
#include "engine/media/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine::media {
namespace {

// NaN is caught first because std::clamp would hand it back unchanged.
float Clamp(float value, float low, float high) {
    return std::isnan(value) ? low : std::clamp(value, low, high);
}

}  // namespace

// The voice ids, the paused flag and the start position keep their defaults, so a copy begins
// stopped at sample 0 and cannot stop the voices of the original.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      playOnAwake(other.playOnAwake),
      ignoreListenerPause(other.ignoreListenerPause),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      mute_(other.mute_) {}

AudioSource::~AudioSource() {
    // Voices never outlive their source, whatever path destroyed it.
    if (main_ == 0 && oneShots_.empty()) {
        return;
    }
    Mixer& mixer = Mixer::Current();
    if (main_ != 0) {
        mixer.Stop(main_);
    }
    for (const OneShot& shot : oneShots_) {
        mixer.Stop(shot.voice);
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip_) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

// Volumes multiply: a source at 0.5 with a one-shot scale of 0.5 gives 0.25. ignoreListenerPause
// is a plain field, so a change reaches a playing voice only when settings are next sent.
VoiceSettings AudioSource::Settings(float volumeScale) const {
    VoiceSettings s;
    s.volume = Clamp(volume_ * volumeScale, 0.0f, 1.0f);
    s.pitch = pitch_;
    s.loop = loop_;
    s.mute = mute_;
    s.ignoreListenerPause = ignoreListenerPause;
    return s;
}

void AudioSource::Reconfigure() {
    Mixer& mixer = Mixer::Current();
    if (main_ != 0) {
        mixer.Configure(main_, Settings());
    }
    PruneOneShots();
    for (const OneShot& shot : oneShots_) {
        VoiceSettings s = Settings(shot.volumeScale);
        // Settings() copies the source's loop flag, which must not make a one-shot repeat.
        s.loop = false;
        mixer.Configure(shot.voice, s);
    }
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves its playback and start position alone.
    if (clip == clip_) {
        return;
    }
    if (main_ != 0) {
        Mixer::Current().Stop(main_);
        main_ = 0;
    }
    clip_ = std::move(clip);
    // The old position was limited to the length of the old clip.
    startSample_ = 0;
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp(volume, 0.0f, 1.0f);
    Reconfigure();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = Clamp(pitch, 0.0f, 3.0f);
    Reconfigure();
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    Reconfigure();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    Reconfigure();
}

bool AudioSource::CanPlay(const char* call) const {
    if (!isActiveAndEnabled()) {
        Log::Warning(std::string("AudioSource::") + call + ": the source on '" + name() +
                     "' is disabled or its object is inactive; enable it before playing");
        return false;
    }
    return true;
}

// Starting the main voice ends the pause of the whole source, so paused one-shots resume too, even
// when there is no clip to start.
void AudioSource::StartMain(float delaySeconds) {
    Mixer& mixer = Mixer::Current();
    if (main_ != 0) {
        mixer.Stop(main_);
        main_ = 0;
    }
    paused_ = false;
    for (const OneShot& shot : oneShots_) {
        mixer.SetPaused(shot.voice, false);
    }
    if (!clip_) {
        return;
    }
    const int start = std::min(startSample_, clip_->Samples() - 1);
    // The start position is used once; a further Play begins at 0 unless SetTime sets it again.
    startSample_ = 0;
    main_ = mixer.Start(clip_, Settings(), start, delaySeconds);
}

void AudioSource::Play() {
    if (CanPlay("Play")) {
        StartMain(0.0f);
    }
}

void AudioSource::PlayDelayed(float delaySeconds) {
    if (CanPlay("PlayDelayed")) {
        StartMain(delaySeconds);
    }
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Log::Warning("AudioSource::PlayOneShot: no clip given on '" + name() + "'; pass a loaded clip");
        return;
    }
    if (!CanPlay("PlayOneShot")) {
        return;
    }
    // Ended voices are dropped here so that the list does not grow with each shot.
    PruneOneShots();
    const float scale = Clamp(volumeScale, 0.0f, 1.0f);
    VoiceSettings s = Settings(scale);
    s.loop = false;
    const VoiceId voice = Mixer::Current().Start(std::move(clip), s, 0, 0.0f);
    if (voice != 0) {
        // A shot fired while the source is paused is held until UnPause or the next Play.
        if (paused_) {
            Mixer::Current().SetPaused(voice, true);
        }
        // The scale is kept so that Reconfigure can work out this shot's volume again when the
        // source's volume changes.
        oneShots_.push_back({voice, scale});
    }
}

void AudioSource::Stop() {
    Mixer& mixer = Mixer::Current();
    if (main_ != 0) {
        mixer.Stop(main_);
        main_ = 0;
    }
    for (const OneShot& shot : oneShots_) {
        mixer.Stop(shot.voice);
    }
    oneShots_.clear();
    paused_ = false;
}

// The flag is set even with no voice running, so it also applies to one-shots started later.
void AudioSource::Pause() {
    Mixer& mixer = Mixer::Current();
    paused_ = true;
    if (main_ != 0) {
        mixer.SetPaused(main_, true);
    }
    for (const OneShot& shot : oneShots_) {
        mixer.SetPaused(shot.voice, true);
    }
}

void AudioSource::UnPause() {
    Mixer& mixer = Mixer::Current();
    paused_ = false;
    if (main_ != 0) {
        mixer.SetPaused(main_, false);
    }
    for (const OneShot& shot : oneShots_) {
        mixer.SetPaused(shot.voice, false);
    }
}

// Const because isPlaying calls it; the list is mutable for this.
void AudioSource::PruneOneShots() const {
    const Mixer& mixer = Mixer::Current();
    std::erase_if(oneShots_, [&](const OneShot& shot) { return !mixer.IsActive(shot.voice); });
}

bool AudioSource::isPlaying() const {
    if (paused_) {
        return false;
    }
    // main_ keeps its id after the voice ends by itself, so a nonzero id alone does not mean
    // sound.
    if (main_ != 0 && Mixer::Current().IsActive(main_)) {
        return true;
    }
    PruneOneShots();
    return !oneShots_.empty();
}

int AudioSource::timeSamples() const {
    if (main_ != 0 && Mixer::Current().IsActive(main_)) {
        return Mixer::Current().Position(main_);
    }
    // StartMain has reset this, so once a voice has run out the position reads 0 unless SetTime
    // was called since.
    return startSample_;
}

float AudioSource::time() const {
    if (!clip_) {
        return 0.0f;
    }
    return static_cast<float>(static_cast<double>(timeSamples()) / static_cast<double>(clip_->Frequency()));
}

void AudioSource::SetTime(float seconds) {
    if (!clip_) {
        return;
    }
    // The nearest sample: seconds given as floats rarely land exactly on one.
    const double samples = std::isnan(seconds) ? 0.0 : std::round(static_cast<double>(seconds) * clip_->Frequency());
    // Limited while still a double, since converting a value outside the int range is undefined.
    // At 44100 Hz, 0.5 s is sample 22050, but a clip of 1000 samples gives 999.
    const int sample = static_cast<int>(std::clamp(samples, 0.0, static_cast<double>(clip_->Samples() - 1)));
    if (main_ != 0 && Mixer::Current().IsActive(main_)) {
        Mixer::Current().Seek(main_, sample);
    } else {
        startSample_ = sample;
    }
}

void AudioSource::PlayClipAtPoint(std::shared_ptr<AudioClip> clip, const Vector3& position, float volume) {
    (void)position;
    if (!clip) {
        Log::Warning("AudioSource::PlayClipAtPoint: no clip given; pass a loaded clip");
        return;
    }
    VoiceSettings s;
    s.volume = Clamp(volume, 0.0f, 1.0f);
    // The voice id is dropped, so no source can stop, pause or reconfigure this voice.
    Mixer::Current().Start(std::move(clip), s, 0, 0.0f);
}

}  // namespace engine::media
