/*
 * Plays audio clips by summing their samples into one stereo float stream that SDL pulls from its
 * own thread. Open starts SDL audio and gives the device a raw pointer to the mixer; Callback then
 * clears each buffer and Mix adds the running voices to it, moving positions and dropping voices
 * that end. The other calls edit the same voice map under mutex_, so a change is heard from the
 * next buffer mixed. Settings pass through Sanitized before they reach a voice, so Mix uses them
 * unchecked.
 */
#include "engine/media/sdl/sdl_mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::media {
namespace {

// NaN is tested first because its comparisons are false, so std::clamp would return it unchanged.
// A pitch of -1 becomes 0, which holds the voice in place; 5 becomes 3.
VoiceSettings Sanitized(VoiceSettings settings) {
    settings.volume = std::isnan(settings.volume) ? 0.0f : std::clamp(settings.volume, 0.0f, 1.0f);
    settings.pitch = std::isnan(settings.pitch) ? 1.0f : std::clamp(settings.pitch, 0.0f, 3.0f);
    return settings;
}

// The clip's sample of one channel at a fractional position, linearly interpolated.
float SampleAt(const AudioClip& clip, double position, int channel, bool loop) {
    const std::vector<float>& data = clip.Data();
    const int channels = clip.Channels();
    const int length = clip.Samples();
    // Needs 0 <= position < length; Mix keeps this by ending or wrapping a voice as soon as it
    // reaches the end.
    const int i0 = static_cast<int>(position);
    int i1 = i0 + 1;
    // At position 99.5 of 100 samples, a loop blends sample 99 with sample 0, while a one-shot
    // holds sample 99.
    if (i1 >= length) {
        i1 = loop ? 0 : i0;
    }
    const int c = std::min(channel, channels - 1);
    const float a = data[static_cast<std::size_t>(i0) * channels + c];
    const float b = data[static_cast<std::size_t>(i1) * channels + c];
    const float t = static_cast<float>(position - i0);
    return a + (b - a) * t;
}

}  // namespace

// Each early return destroys the half-built mixer, whose destructor undoes just the steps recorded
// in subsystem_ and device_. fail reads SDL_GetError before that cleanup, so the message belongs
// to the call that failed.
std::unique_ptr<SdlMixer> SdlMixer::Open(const std::string& driver, std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error != nullptr) {
            *error = what + ": " + SDL_GetError();
        }
        return nullptr;
    };
    // The hint has to be set before the audio subsystem starts, since SDL picks its driver there.
    if (!driver.empty()) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
    }
    std::unique_ptr<SdlMixer> mixer(new SdlMixer());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return fail("cannot start SDL audio");
    }
    mixer->subsystem_ = true;
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlMixer::Callback;
    want.userdata = mixer.get();
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the device takes.
    mixer->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (mixer->device_ == 0) {
        return fail("cannot open an audio output");
    }
    // SDL opens a device paused, so frequency_ is written before Callback can run; the next line
    // lets it start.
    mixer->frequency_ = have.freq;
    SDL_PauseAudioDevice(mixer->device_, 0);
    return mixer;
}

// Closing the device first stops the callbacks while mutex_ and voices_ still exist.
SdlMixer::~SdlMixer() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
    }
    if (subsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlMixer::Callback(void* self, Uint8* stream, int length) {
    auto* mixer = static_cast<SdlMixer*>(self);
    // length is in bytes and a stereo float frame takes 8, so 8192 bytes are 1024 frames. Mix adds
    // to the buffer, hence the clearing.
    const int frames = length / static_cast<int>(2 * sizeof(float));
    std::memset(stream, 0, static_cast<std::size_t>(length));
    mixer->Mix(reinterpret_cast<float*>(stream), frames);
}

void SdlMixer::Mix(float* out, int frames) {
    std::lock_guard<std::mutex> lock(mutex_);
    const double frameSeconds = 1.0 / static_cast<double>(frequency_);
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (v.paused || (listenerPaused_ && !v.settings.ignoreListenerPause)) {
            ++it;
            continue;
        }
        const AudioClip& clip = *v.clip;
        // Clip samples moved per output frame: a 22050 Hz clip at pitch 1 on a 44100 Hz output
        // moves 0.5.
        const double step = static_cast<double>(clip.Frequency()) * frameSeconds * v.settings.pitch;
        const double length = static_cast<double>(clip.Samples());
        // Muting zeroes the gain but not the step, so a muted voice still advances and ends on
        // time.
        const float gain = v.settings.mute ? 0.0f : v.settings.volume * listenerVolume_;
        const bool stereo = clip.Channels() >= 2;
        bool ended = false;
        for (int f = 0; f < frames; ++f) {
            // The delay is spent one output frame at a time, so a voice can begin in the middle of
            // a buffer.
            if (v.delay > 0.0) {
                v.delay -= frameSeconds;
                continue;
            }
            const float left = SampleAt(clip, v.position, 0, v.settings.loop);
            const float right = stereo ? SampleAt(clip, v.position, 1, v.settings.loop) : left;
            out[2 * f] += left * gain;
            out[2 * f + 1] += right * gain;
            v.position += step;
            if (v.position >= length) {
                if (!v.settings.loop) {
                    ended = true;
                    break;
                }
                // Keeps the overshoot so loops stay in time: 100.5 in a clip of 100 becomes 0.5.
                // fmod also covers a step longer than the clip.
                v.position = std::fmod(v.position, length);
            }
        }
        it = ended ? voices_.erase(it) : std::next(it);
    }
    // Clamped after all voices are summed, so 0.8 + 0.7 - 0.6 gives 0.9 and not 0.4.
    for (int i = 0; i < 2 * frames; ++i) {
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
}

// Returns 0 for a null clip; real ids count up from 1. The voice is built before the lock is
// taken, which keeps the audio thread's wait short.
VoiceId SdlMixer::Start(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings, int startSample,
                        float delaySeconds) {
    if (!clip) {
        return 0;
    }
    (void)clip->Data();  // a clip made on first use is made here, not on the sound thread
    Voice v;
    v.settings = Sanitized(settings);
    v.position = static_cast<double>(std::clamp(startSample, 0, clip->Samples() - 1));
    v.delay = std::isnan(delaySeconds) ? 0.0 : std::max(0.0, static_cast<double>(delaySeconds));
    v.clip = std::move(clip);
    std::lock_guard<std::mutex> lock(mutex_);
    const VoiceId id = nextId_++;
    voices_.emplace(id, std::move(v));
    return id;
}

void SdlMixer::Stop(VoiceId voice) {
    std::lock_guard<std::mutex> lock(mutex_);
    voices_.erase(voice);
}

void SdlMixer::SetPaused(VoiceId voice, bool paused) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = voices_.find(voice);
    if (it != voices_.end()) {
        it->second.paused = paused;
    }
}

// Replaces all settings at once but keeps position, remaining delay and pause state.
void SdlMixer::Configure(VoiceId voice, const VoiceSettings& settings) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = voices_.find(voice);
    if (it != voices_.end()) {
        it->second.settings = Sanitized(settings);
    }
}

void SdlMixer::Seek(VoiceId voice, int sample) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = voices_.find(voice);
    if (it != voices_.end()) {
        it->second.position = static_cast<double>(std::clamp(sample, 0, it->second.clip->Samples() - 1));
    }
}

bool SdlMixer::IsActive(VoiceId voice) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return voices_.count(voice) != 0;
}

// An ended or unknown voice also gives 0, so IsActive is needed to tell it from one at its start.
int SdlMixer::Position(VoiceId voice) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0 : static_cast<int>(it->second.position);
}

int SdlMixer::ActiveVoiceCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(voices_.size());
}

void SdlMixer::SetListenerVolume(float volume) {
    std::lock_guard<std::mutex> lock(mutex_);
    listenerVolume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

float SdlMixer::ListenerVolume() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return listenerVolume_;
}

void SdlMixer::SetListenerPaused(bool paused) {
    std::lock_guard<std::mutex> lock(mutex_);
    listenerPaused_ = paused;
}

bool SdlMixer::ListenerPaused() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return listenerPaused_;
}

}  // namespace engine::media
