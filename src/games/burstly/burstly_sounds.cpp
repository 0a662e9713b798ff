/*
 * Builds the balloon game's effects and music from arithmetic instead of sound files. Each public
 * function picks a clip name and parameters and passes them through Pops or Tune to Make, which
 * states the clip's length up front and leaves the samples to a callback. That length and the
 * callback's output are worked out separately, so a change to how samples are counted has to be
 * made on both sides.
 */
#include "src/games/burstly/burstly_sounds.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ZeltorKorvo::Burstly {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// The samples in `seconds` of sound.
int SamplesIn(float seconds) { return static_cast<int>(seconds * static_cast<float>(BurstlySounds::kRate)); }

// A clip of `length` samples that `make` gives when it is first played.
std::shared_ptr<engine::media::AudioClip> Make(const std::string& name, int length, std::function<std::vector<float>()> make) {
    return engine::media::AudioClip::Synthesised(name, length, 1, BurstlySounds::kRate, std::move(make));
}

// White noise in -1..1 from a fixed linear congruential sequence.
struct Noise {
    // Each Noise starts from this same seed, so a pop with the same parameters has the same
    // samples each time it is made.
    std::uint32_t state = 22222u;
    float Next() {
        // Unsigned overflow wraps modulo 2^32, which serves as the generator's modulus.
        state = state * 1664525u + 1013904223u;
        // The top 24 bits give 0 to 16777215, which a float holds exactly; dividing by 2^23 and
        // subtracting 1 maps them to -1 up to just under 1.
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    }
};

// Notes of equal length, each with a quick attack and a smooth decay.
std::vector<float> Notes(const std::vector<float>& frequencies, float noteSeconds, float volume) {
    const int perNote = SamplesIn(noteSeconds);
    std::vector<float> out;
    out.reserve(static_cast<std::size_t>(perNote) * frequencies.size());
    for (float f : frequencies) {
        for (int i = 0; i < perNote; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(BurstlySounds::kRate);
            // The ramp from 0 lasts 200 samples, about 9 ms, so a note starts from silence instead
            // of with a click.
            const float attack = std::fmin(1.0f, static_cast<float>(i) / 200.0f);
            // Scaled by the note's own length, so any note has faded to e^-3, about 5%, when the
            // next begins.
            const float decay = std::exp(-3.0f * t / noteSeconds);
            const float tone = std::sin(kTwoPi * f * t) + 0.3f * std::sin(kTwoPi * 2.0f * f * t);
            // The tone peaks at no more than 1 + 0.3, so dividing by 1.3 keeps samples within
            // volume.
            out.push_back(volume * attack * decay * tone / 1.3f);
        }
    }
    return out;
}

std::vector<float> PopSamples(float seconds, float fromHz, float toHz, float noiseShare) {
    const int n = SamplesIn(seconds);
    std::vector<float> out(static_cast<std::size_t>(n));
    Noise noise;
    float phase = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(n);
        const float f = fromHz + (toHz - fromHz) * k;
        // Phase is summed step by step because the frequency changes; sin(kTwoPi * f * t) would
        // overshoot the sweep, ending 600 to 1400 Hz near 2200 Hz.
        phase += kTwoPi * f / static_cast<float>(BurstlySounds::kRate);
        const float envelope = std::exp(-6.0f * k);
        out[static_cast<std::size_t>(i)] = 0.8f * envelope * (noiseShare * noise.Next() + (1.0f - noiseShare) * std::sin(phase));
    }
    return out;
}

std::shared_ptr<engine::media::AudioClip> Pops(const std::string& name, float seconds, float fromHz, float toHz,
                                               float noiseShare) {
    return Make(name, SamplesIn(seconds), [=] { return PopSamples(seconds, fromHz, toHz, noiseShare); });
}

std::shared_ptr<engine::media::AudioClip> Tune(const std::string& name, std::vector<float> frequencies, float noteSeconds,
                                               float volume) {
    // Rounds per note, as Notes does: three notes of 0.15 s give 3 * 3307 = 9921 samples, while
    // rounding the whole 0.45 s would give 9922.
    const int length = SamplesIn(noteSeconds) * static_cast<int>(frequencies.size());
    return Make(name, length, [frequencies = std::move(frequencies), noteSeconds, volume] {
        return Notes(frequencies, noteSeconds, volume);
    });
}

}  // namespace

std::shared_ptr<engine::media::AudioClip> BurstlySounds::Pop() { return Pops("burstly_pop", 0.12f, 600.0f, 1400.0f, 0.7f); }

std::shared_ptr<engine::media::AudioClip> BurstlySounds::FlatPop() {
    return Pops("burstly_flat_pop", 0.22f, 320.0f, 110.0f, 0.4f);
}

std::shared_ptr<engine::media::AudioClip> BurstlySounds::Cheer(int variant) {
    if (variant == 0) return Tune("burstly_cheer_1", {523.25f, 659.25f, 783.99f}, 0.15f, 0.7f);
    return Tune("burstly_cheer_2", {783.99f, 1046.5f}, 0.2f, 0.7f);
}

std::shared_ptr<engine::media::AudioClip> BurstlySounds::Groan(int variant) {
    if (variant == 0) return Tune("burstly_groan_1", {392.0f, 311.13f}, 0.22f, 0.6f);
    return Tune("burstly_groan_2", {349.23f, 293.66f, 246.94f}, 0.15f, 0.6f);
}

std::shared_ptr<engine::media::AudioClip> BurstlySounds::Music() {
    // A major-key tune of sixteen half-second notes.
    return Tune("burstly_music",
                {392.0f, 440.0f, 493.88f, 392.0f, 523.25f, 493.88f, 440.0f, 392.0f, 329.63f, 392.0f, 440.0f, 392.0f,
                 349.23f, 329.63f, 293.66f, 261.63f},
                0.5f, 0.25f);
}

}  // namespace ZeltorKorvo::Burstly
