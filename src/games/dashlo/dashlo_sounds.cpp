#include "src/games/dashlo/dashlo_sounds.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ZeltorKorvo::Dashlo {

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kRate = static_cast<float>(DashloSounds::kRate);

std::shared_ptr<engine::media::AudioClip> Make(const std::string& name, const std::vector<float>& samples) {
    auto clip = engine::media::AudioClip::Create(name, static_cast<int>(samples.size()), 1, DashloSounds::kRate);
    (void)clip->SetData(samples, 0);
    return clip;
}

struct Noise {
    std::uint32_t state = 14141u;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    }
};

std::size_t Count(float seconds) { return static_cast<std::size_t>(seconds * kRate); }

// A bell-like note at `f` that dies away over `seconds`.
std::vector<float> Note(float f, float seconds, float volume) {
    std::vector<float> note(Count(seconds));
    for (std::size_t i = 0; i < note.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float attack = std::fmin(1.0f, static_cast<float>(i) / 150.0f);
        const float decay = std::exp(-4.0f * t / seconds);
        note[i] = volume * attack * decay * (std::sin(kTwoPi * f * t) + 0.25f * std::sin(kTwoPi * 3.0f * f * t));
    }
    return note;
}

// The same note comes many times (the beat, the chimes' phrases), so each is worked out once.
const std::vector<float>& KeptNote(float f, float seconds, float volume) {
    static std::map<std::array<float, 3>, std::vector<float>> kept;
    const std::array<float, 3> key{f, seconds, volume};
    auto it = kept.find(key);
    if (it == kept.end()) it = kept.emplace(key, Note(f, seconds, volume)).first;
    return it->second;
}

void AddNote(std::vector<float>& out, std::size_t at, float f, float seconds, float volume) {
    const std::vector<float>& note = KeptNote(f, seconds, volume);
    if (out.size() < at + note.size()) out.resize(at + note.size(), 0.0f);
    for (std::size_t i = 0; i < note.size(); ++i) out[at + i] += note[i];
}

// Rising notes for a streak of right answers; `step` lifts the whole phrase.
std::vector<float> Chime(float base, int notes) {
    std::vector<float> out;
    for (int k = 0; k < notes; ++k) {
        AddNote(out, Count(0.07f) * static_cast<std::size_t>(k), base * std::pow(1.26f, static_cast<float>(k)), 0.25f, 0.4f);
    }
    return out;
}

std::vector<float> Sweep(float seconds, float from, float to, float noiseShare, float volume) {
    std::vector<float> out(Count(seconds));
    Noise noise;
    float phase = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(out.size());
        phase += kTwoPi * (from + (to - from) * k) / kRate;
        const float env = std::exp(-3.0f * k) * std::fmin(1.0f, static_cast<float>(i) / 100.0f);
        out[i] = volume * env * (noiseShare * noise.Next() + (1.0f - noiseShare) * std::sin(phase));
    }
    return out;
}

// Glass: bright partials that ring out over a crack of noise.
std::vector<float> Glass() {
    std::vector<float> out = Sweep(0.08f, 3000.0f, 2000.0f, 0.9f, 0.6f);
    for (float f : {2637.0f, 3520.0f, 4186.0f, 5274.0f}) AddNote(out, 0, f, 0.6f, 0.15f);
    return out;
}

// A steady beat with a bass line, eight seconds that loop.
std::vector<float> Music() {
    std::vector<float> out(Count(8.0f), 0.0f);
    const float bass[] = {110.0f, 110.0f, 146.8f, 130.8f};
    for (int beat = 0; beat < 16; ++beat) {
        const auto at = Count(0.5f) * static_cast<std::size_t>(beat);
        AddNote(out, at, bass[(beat / 4) % 4], 0.45f, 0.3f);
        if (beat % 2 == 1) AddNote(out, at, bass[(beat / 4) % 4] * 4.0f, 0.2f, 0.12f);
    }
    out.resize(Count(8.0f));
    return out;
}

struct Named {
    std::string name;
    std::vector<float> samples;
};

// The samples are the same every time, so they are worked out once; each scene still
// gets clips of its own.
const std::vector<Named>& Synthesised() {
    static const std::vector<Named> all = {
        {"mus_background", Music()},
        {"sfx_boost", Sweep(1.0f, 200.0f, 900.0f, 0.35f, 0.5f)},
        {"sfx_obstacle", Sweep(0.3f, 180.0f, 60.0f, 0.5f, 0.8f)},
        {"sfx_glass", Glass()},
        {"sfx_countdown", Chime(880.0f, 1)},
        {"sfx_answerWrong", Sweep(0.35f, 300.0f, 150.0f, 0.1f, 0.6f)},
        {"sfx_answerI", Chime(523.0f, 1)},
        {"sfx_answerII", Chime(523.0f, 2)},
        {"sfx_answerIII", Chime(523.0f, 3)},
        {"sfx_answerV", Chime(659.0f, 3)},
        {"sfx_answerVI", Chime(784.0f, 3)},
        {"sfx_answerBoost", Chime(784.0f, 4)},
        {"sfx_door", Sweep(0.7f, 70.0f, 45.0f, 0.6f, 0.7f)},
    };
    return all;
}

}  // namespace

std::vector<std::shared_ptr<engine::media::AudioClip>> DashloSounds::All() {
    std::vector<std::shared_ptr<engine::media::AudioClip>> clips;
    for (const auto& sound : Synthesised()) clips.push_back(Make(sound.name, sound.samples));
    return clips;
}

}  // namespace ZeltorKorvo::Dashlo
