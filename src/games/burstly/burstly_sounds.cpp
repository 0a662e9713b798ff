#include "src/games/burstly/burstly_sounds.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace ZeltorKorvo::Burstly {

namespace {

constexpr float kTwoPi = 6.28318530718f;

std::shared_ptr<engine::media::AudioClip> Make(const std::string& name, const std::vector<float>& samples) {
    auto clip = engine::media::AudioClip::Create(name, static_cast<int>(samples.size()), 1, BurstlySounds::kRate);
    (void)clip->SetData(samples, 0);
    return clip;
}

// White noise in -1..1 from a fixed linear congruential sequence.
struct Noise {
    std::uint32_t state = 22222u;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    }
};

// Notes of equal length, each with a quick attack and a smooth decay.
std::vector<float> Notes(const std::vector<float>& frequencies, float noteSeconds, float volume) {
    const int perNote = static_cast<int>(noteSeconds * static_cast<float>(BurstlySounds::kRate));
    std::vector<float> out;
    out.reserve(static_cast<std::size_t>(perNote) * frequencies.size());
    for (float f : frequencies) {
        for (int i = 0; i < perNote; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(BurstlySounds::kRate);
            const float attack = std::fmin(1.0f, static_cast<float>(i) / 200.0f);
            const float decay = std::exp(-3.0f * t / noteSeconds);
            const float tone = std::sin(kTwoPi * f * t) + 0.3f * std::sin(kTwoPi * 2.0f * f * t);
            out.push_back(volume * attack * decay * tone / 1.3f);
        }
    }
    return out;
}

std::vector<float> PopSamples(float seconds, float fromHz, float toHz, float noiseShare) {
    const int n = static_cast<int>(seconds * static_cast<float>(BurstlySounds::kRate));
    std::vector<float> out(static_cast<std::size_t>(n));
    Noise noise;
    float phase = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(n);
        const float f = fromHz + (toHz - fromHz) * k;
        phase += kTwoPi * f / static_cast<float>(BurstlySounds::kRate);
        const float envelope = std::exp(-6.0f * k);
        out[static_cast<std::size_t>(i)] = 0.8f * envelope * (noiseShare * noise.Next() + (1.0f - noiseShare) * std::sin(phase));
    }
    return out;
}

}  // namespace

std::shared_ptr<engine::media::AudioClip> BurstlySounds::Pop() { return Make("burstly_pop", PopSamples(0.12f, 600.0f, 1400.0f, 0.7f)); }

std::shared_ptr<engine::media::AudioClip> BurstlySounds::FlatPop() {
    return Make("burstly_flat_pop", PopSamples(0.22f, 320.0f, 110.0f, 0.4f));
}

std::shared_ptr<engine::media::AudioClip> BurstlySounds::Cheer(int variant) {
    if (variant == 0) return Make("burstly_cheer_1", Notes({523.25f, 659.25f, 783.99f}, 0.15f, 0.7f));
    return Make("burstly_cheer_2", Notes({783.99f, 1046.5f}, 0.2f, 0.7f));
}

std::shared_ptr<engine::media::AudioClip> BurstlySounds::Groan(int variant) {
    if (variant == 0) return Make("burstly_groan_1", Notes({392.0f, 311.13f}, 0.22f, 0.6f));
    return Make("burstly_groan_2", Notes({349.23f, 293.66f, 246.94f}, 0.15f, 0.6f));
}

std::shared_ptr<engine::media::AudioClip> BurstlySounds::Music() {
    // A major-key tune of sixteen half-second notes.
    const std::vector<float> tune = {392.0f, 440.0f, 493.88f, 392.0f, 523.25f, 493.88f, 440.0f, 392.0f,
                                     329.63f, 392.0f, 440.0f, 392.0f, 349.23f, 329.63f, 293.66f, 261.63f};
    return Make("burstly_music", Notes(tune, 0.5f, 0.25f));
}

}  // namespace ZeltorKorvo::Burstly
