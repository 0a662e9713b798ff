/*
 * Computes the game's music and effects as mono samples instead of loading recordings. Make
 * returns the clips by name, each with its length and a function that computes the samples when
 * needed. Melodies and the countdown come from Tune, the effects from Sweep. Each length is
 * announced before any sample exists, so it has to be counted with SamplesIn, note by note, just
 * as the samples are.
 */
#include "src/games/kartlane/kartlane_sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace ZeltorKorvo::Kartlane {

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kRate = static_cast<float>(KartlaneSounds::kRate);

// A clip of `length` samples that `make` gives when it is first played.
std::shared_ptr<engine::media::AudioClip> Clip(const std::string& name, int length, std::function<std::vector<float>()> make) {
    return engine::media::AudioClip::Synthesised(name, length, 1, KartlaneSounds::kRate, std::move(make));
}

// The samples in a note of `seconds` (Tune's and Sweep's).
int SamplesIn(float seconds) { return static_cast<int>(seconds * kRate); }

// A tune of equal notes (0 Hz rests), square-ish for a toy-engine feel. Every note has the
// same envelope, and a pitch played again has the same samples: both are computed once.
std::vector<float> Tune(const std::vector<float>& notes, float noteSeconds, float volume) {
    const int per = SamplesIn(noteSeconds);
    std::vector<float> envelope(static_cast<std::size_t>(std::max(per, 0)));
    for (int i = 0; i < per; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The volume rises over the first 150 samples, so a note doesn't start with a click, then
        // decays to exp(-2.5), about 0.08, at its end.
        envelope[static_cast<std::size_t>(i)] = std::fmin(1.0f, static_cast<float>(i) / 150.0f) * std::exp(-2.5f * t / noteSeconds);
    }
    std::map<float, std::vector<float>> pitches;
    std::vector<float> out;
    out.reserve(envelope.size() * notes.size());
    for (float f : notes) {
        // Only a pitch not met before is computed. The menu tune has eight notes but five pitches,
        // so three notes are plain copies.
        auto [at, fresh] = pitches.try_emplace(f);
        if (fresh) {
            at->second.resize(envelope.size());
            for (int i = 0; i < per; ++i) {
                const float t = static_cast<float>(i) / kRate;
                const float env = envelope[static_cast<std::size_t>(i)];
                // A rest still gets its full length of zeros, which keeps the rhythm.
                const float s = f > 0.0f ? std::sin(kTwoPi * f * t) + 0.25f * std::sin(kTwoPi * 3.0f * f * t) : 0.0f;
                // The two sines add up to 1.25 at the most, so dividing by it keeps the note
                // within the volume.
                at->second[static_cast<std::size_t>(i)] = volume * env * s / 1.25f;
            }
        }
        out.insert(out.end(), at->second.begin(), at->second.end());
    }
    return out;
}

// A tone sliding from one pitch to another, with some noise.
std::vector<float> Sweep(float seconds, float fromHz, float toHz, float noise, float decay) {
    const int n = SamplesIn(seconds);
    std::vector<float> out(static_cast<std::size_t>(n));
    std::uint32_t state = 4242u;
    float phase = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(n);
        // The phase is summed step by step because the pitch changes with each sample; this keeps
        // the wave continuous.
        phase += kTwoPi * (fromHz + (toHz - fromHz) * k) / kRate;
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits give 0 to 16777215; dividing by 8388608 and taking 1 away maps them to
        // -1 up to just below 1. The fixed seed repeats the same noise each time.
        const float white = static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
        out[static_cast<std::size_t>(i)] = 0.7f * std::exp(-decay * k) * ((1.0f - noise) * std::sin(phase) + noise * white);
    }
    return out;
}

}  // namespace

std::map<std::string, std::shared_ptr<engine::media::AudioClip>> KartlaneSounds::Make() {
    std::map<std::string, std::shared_ptr<engine::media::AudioClip>> clips;
    auto tune = [&clips](const std::string& name, std::vector<float> notes, float noteSeconds, float volume) {
        // Counted before the notes are moved into the lambda, which leaves the vector here without
        // them.
        const int length = SamplesIn(noteSeconds) * static_cast<int>(notes.size());
        clips[name] = Clip(name, length, [notes = std::move(notes), noteSeconds, volume] {
            return Tune(notes, noteSeconds, volume);
        });
    };
    auto sweep = [&clips](const std::string& name, float seconds, float fromHz, float toHz, float noise, float decay) {
        clips[name] = Clip(name, SamplesIn(seconds), [=] { return Sweep(seconds, fromHz, toHz, noise, decay); });
    };
    tune("mus_menu", {392, 440, 494, 440, 392, 330, 349, 392}, 0.25f, 0.5f);
    tune("mus_bgMain", {262, 330, 392, 330, 294, 349, 440, 349, 330, 392, 494, 392}, 0.18f, 0.45f);
    tune("mus_victory", {523, 659, 784, 1047, 0, 784, 1047}, 0.2f, 0.6f);
    tune("mus_leaderboard", {330, 392, 440, 392}, 0.4f, 0.4f);
    // Three short beeps and a long high one.
    clips["sfx_countdownStart"] = Clip("sfx_countdownStart", 3 * 2 * SamplesIn(0.5f) + SamplesIn(0.8f), [] {
        std::vector<float> countdown;
        // A beep and an equal rest, one second together: beeps at 0, 1 and 2 seconds, the high
        // tone at 3.
        const auto beep = Tune({440.0f, 0}, 0.5f, 0.6f);
        for (int i = 0; i < 3; ++i) countdown.insert(countdown.end(), beep.begin(), beep.end());
        const auto go = Tune({880}, 0.8f, 0.6f);
        countdown.insert(countdown.end(), go.begin(), go.end());
        return countdown;
    });
    sweep("sfx_boost", 0.6f, 200.0f, 900.0f, 0.2f, 1.5f);
    sweep("sfx_carHit", 0.3f, 160.0f, 60.0f, 0.7f, 5.0f);
    sweep("sfx_spinout", 0.9f, 700.0f, 150.0f, 0.3f, 2.0f);
    return clips;
}

}  // namespace ZeltorKorvo::Kartlane
