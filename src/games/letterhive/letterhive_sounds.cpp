#include "src/games/letterhive/letterhive_sounds.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/games/shell/run_kept.h"

namespace ZeltorKorvo::Letterhive {

namespace {

constexpr float kTau = 6.2831853f;

// Made when it is first played; `sample` keeps copies of what it reads.
std::shared_ptr<engine::media::AudioClip> Synthesise(const std::string& name, float seconds,
                                                     const std::function<float(float)>& sample) {
    const int count = static_cast<int>(seconds * static_cast<float>(LetterhiveSounds::kRate));
    return engine::media::AudioClip::Synthesised(name, count, 1, LetterhiveSounds::kRate, [count, sample] {
        std::vector<float> data(static_cast<std::size_t>(std::max(count, 0)));
        for (int i = 0; i < count; ++i) {
            data[static_cast<std::size_t>(i)] = sample(static_cast<float>(i) / static_cast<float>(LetterhiveSounds::kRate));
        }
        return data;
    });
}

// The clip named `name` (one name per sound), made once in a run and shared by the scenes
// of it that play it.
std::shared_ptr<engine::media::AudioClip> Make(const std::string& name, float seconds,
                                               const std::function<float(float)>& sample) {
    return UI::RunKept<std::shared_ptr<engine::media::AudioClip>>::Get(name, [&] { return Synthesise(name, seconds, sample); });
}

// A note with a quick attack and an exponential fade.
float Note(float t, float start, float length, float frequency) {
    const float u = t - start;
    if (u < 0.0f || u > length) return 0.0f;
    const float envelope = std::min(u / 0.01f, 1.0f) * std::exp(-4.0f * u / length);
    return envelope * (std::sin(kTau * frequency * u) + 0.3f * std::sin(2.0f * kTau * frequency * u));
}

}  // namespace

std::shared_ptr<engine::media::AudioClip> LetterhiveSounds::Correct() {
    return Make("letterhive_correct", 0.45f, [](float t) {
        return 0.4f * (Note(t, 0.0f, 0.2f, 880.0f) + Note(t, 0.12f, 0.33f, 1318.5f));
    });
}

std::shared_ptr<engine::media::AudioClip> LetterhiveSounds::Incorrect() {
    return Make("letterhive_incorrect", 0.5f, [](float t) {
        const float f = 220.0f - 120.0f * t;
        const float saw = 2.0f * std::fmod(f * t, 1.0f) - 1.0f;
        return 0.35f * saw * std::exp(-3.0f * t) * std::min(t / 0.01f, 1.0f);
    });
}

std::shared_ptr<engine::media::AudioClip> LetterhiveSounds::WordComplete() {
    return Make("letterhive_word_complete", 1.0f, [](float t) {
        const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
        float s = 0.0f;
        for (int i = 0; i < 4; ++i) s += Note(t, 0.12f * static_cast<float>(i), 0.5f, notes[i]);
        return 0.3f * s;
    });
}

std::shared_ptr<engine::media::AudioClip> LetterhiveSounds::BeeBuzz() {
    return Make("letterhive_bee_buzz", 1.0f, [](float t) {
        // 180 Hz with a 6 Hz wobble: whole cycles in one second, so the loop has no click.
        const float phase = 180.0f * t + 0.8f * std::sin(kTau * 6.0f * t) / kTau;
        const float saw = 2.0f * std::fmod(phase, 1.0f) - 1.0f;
        return 0.12f * saw * (0.8f + 0.2f * std::sin(kTau * 12.0f * t));
    });
}

std::shared_ptr<engine::media::AudioClip> LetterhiveSounds::WaspBuzz() {
    return Make("letterhive_wasp_buzz", 1.0f, [](float t) {
        const float phase = 120.0f * t + 1.5f * std::sin(kTau * 9.0f * t) / kTau;
        const float square = std::fmod(phase, 1.0f) < 0.5f ? 1.0f : -1.0f;
        return 0.1f * square * (0.7f + 0.3f * std::sin(kTau * 18.0f * t));
    });
}

std::shared_ptr<engine::media::AudioClip> LetterhiveSounds::Music() {
    // C E G E | F A G - | E G C' G | D F E - : quarter notes at 120 beats per minute.
    const std::vector<float> tune = {261.63f, 329.63f, 392.0f, 329.63f, 349.23f, 440.0f, 392.0f, 0.0f,
                                     329.63f, 392.0f, 523.25f, 392.0f, 293.66f, 349.23f, 329.63f, 0.0f};
    const std::vector<float> bass = {130.81f, 174.61f, 130.81f, 146.83f};
    return Make("letterhive_music", 8.0f, [tune, bass](float t) {
        const auto beat = static_cast<std::size_t>(t / 0.5f) % tune.size();
        const float start = static_cast<float>(beat) * 0.5f;
        float s = tune[beat] > 0.0f ? Note(t, start, 0.48f, tune[beat]) : 0.0f;
        const auto bar = static_cast<std::size_t>(t / 2.0f) % bass.size();
        s += 0.5f * Note(t, static_cast<float>(bar) * 2.0f, 1.95f, bass[bar]);
        return 0.18f * s;
    });
}

}  // namespace ZeltorKorvo::Letterhive
