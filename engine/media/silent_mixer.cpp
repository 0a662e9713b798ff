/*
 * Simulates playback without audio by working out, from the time passed on a supplied clock, where
 * each voice would be. CatchUp does that work, and calls that read or change voices run it first,
 * so elapsed time is charged under the state that held during it. Even const queries can therefore
 * move or erase voices, and as no lock is taken, calls must not overlap across threads.
 */
#include "engine/media/silent_mixer.h"

#include <algorithm>
#include <cmath>

namespace engine::media {
namespace {

// Clock sums carry rounding error; a position this close to a whole sample counts as it.
constexpr double kSampleEpsilon = 1e-6;

VoiceSettings Sanitized(VoiceSettings settings) {
    settings.volume = std::isnan(settings.volume) ? 0.0f : std::clamp(settings.volume, 0.0f, 1.0f);
    settings.pitch = std::isnan(settings.pitch) ? 1.0f : std::clamp(settings.pitch, 0.0f, 3.0f);
    return settings;
}

}  // namespace

// Without a clock, time stands still at 0 and voices stay where they were put.
SilentMixer::SilentMixer(std::function<double()> clock) : clock_(std::move(clock)) {
    last_ = clock_ ? clock_() : 0.0;
}

void SilentMixer::CatchUp() const {
    const double now = clock_ ? clock_() : last_;
    double elapsed = now - last_;
    // Stored even when the clock went back, so readings of 5, 3 and 4 seconds count one second for
    // the last step.
    last_ = now;
    if (elapsed <= 0.0) {
        return;
    }
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        double dt = elapsed;
        if (v.paused || (listenerPaused_ && !v.settings.ignoreListenerPause)) {
            ++it;
            continue;
        }
        // The delay is paid out of the elapsed time first. With 0.3 s to wait and 0.5 s passed,
        // 0.2 s remain, which is 8820 samples at 44100 Hz and pitch 1.
        if (v.delay > 0.0) {
            const double wait = std::min(v.delay, dt);
            v.delay -= wait;
            dt -= wait;
        }
        const double length = static_cast<double>(v.clip->Samples());
        v.position += dt * static_cast<double>(v.clip->Frequency()) * static_cast<double>(v.settings.pitch);
        if (v.position + kSampleEpsilon >= length) {
            if (!v.settings.loop) {
                it = voices_.erase(it);
                continue;
            }
            // Adding the epsilon before fmod turns 99.9999999 of 100 into nearly 0, not a position
            // just short of the end.
            v.position = std::fmod(v.position + kSampleEpsilon, length);
        }
        ++it;
    }
}

VoiceId SilentMixer::Start(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings, int startSample,
                           float delaySeconds) {
    if (!clip) {
        return 0;
    }
    // Runs before the voice is added, or the new voice would be moved by time that passed before
    // it started.
    CatchUp();
    Voice v;
    v.clip = std::move(clip);
    v.settings = Sanitized(settings);
    v.position = static_cast<double>(std::clamp(startSample, 0, v.clip->Samples() - 1));
    v.delay = std::isnan(delaySeconds) ? 0.0 : std::max(0.0, static_cast<double>(delaySeconds));
    const VoiceId id = nextId_++;
    voices_.emplace(id, std::move(v));
    // Counts accepted starts; a null clip has already returned, and stopping a voice does not
    // lower it.
    ++started_;
    return id;
}

void SilentMixer::Stop(VoiceId voice) {
    CatchUp();
    voices_.erase(voice);
}

void SilentMixer::SetPaused(VoiceId voice, bool paused) {
    CatchUp();
    auto it = voices_.find(voice);
    if (it != voices_.end()) {
        it->second.paused = paused;
    }
}

void SilentMixer::Configure(VoiceId voice, const VoiceSettings& settings) {
    CatchUp();
    auto it = voices_.find(voice);
    if (it != voices_.end()) {
        it->second.settings = Sanitized(settings);
    }
}

void SilentMixer::Seek(VoiceId voice, int sample) {
    CatchUp();
    auto it = voices_.find(voice);
    if (it != voices_.end()) {
        it->second.position = static_cast<double>(std::clamp(sample, 0, it->second.clip->Samples() - 1));
    }
}

bool SilentMixer::IsActive(VoiceId voice) const {
    CatchUp();
    return voices_.count(voice) != 0;
}

int SilentMixer::Position(VoiceId voice) const {
    CatchUp();
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0 : static_cast<int>(it->second.position + kSampleEpsilon);
}

int SilentMixer::ActiveVoiceCount() const {
    CatchUp();
    return static_cast<int>(voices_.size());
}

// Needs no CatchUp, because volume has no effect on positions.
void SilentMixer::SetListenerVolume(float volume) {
    listenerVolume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void SilentMixer::SetListenerPaused(bool paused) {
    CatchUp();
    listenerPaused_ = paused;
}

// The pointer leads into the voice map and dies with its voice, which Stop or a CatchUp inside any
// later query may erase.
const VoiceSettings* SilentMixer::SettingsOf(VoiceId voice) const {
    CatchUp();
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second.settings;
}

}  // namespace engine::media
