/*
 * Synthesises the game's sounds as mono sample buffers and wraps them in audio clips. Each public
 * method asks Kept for its clip by name, and the samples are computed only when the run has no
 * such clip yet. Tonal effects and music are mixed from plucked notes through Pluck and Melody,
 * while the stone knock and the instruction hum fill their buffers sample by sample. All of them
 * finish in ToClip, which limits the samples and creates the clip.
 */
#include "src/games/scriblet/scriblet_sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/games/shell/run_kept.h"

namespace ZeltorKorvo::Scriblet {

namespace {

constexpr float kTau = 6.2831853f;

struct Note {
    float hz;       // 0: a rest
    float seconds;
};

// Equal temperament: twelve steps double the frequency. 0 gives 440 Hz, 3 gives about 523 Hz and
// -12 gives 220 Hz.
float Frequency(int semitonesFromA4) { return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f); }

// A plucked tone: a sine with a soft overtone, quick attack and exponential decay.
void Pluck(std::vector<float>& out, std::size_t at, float hz, float seconds, float gain, float decay) {
    const auto n = static_cast<std::size_t>(seconds * static_cast<float>(ScribletSounds::kRate));
    // The buffer only ever grows here, and the tone is added to what it already holds, so notes
    // may overlap and mix.
    if (out.size() < at + n) out.resize(at + n, 0.0f);
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(ScribletSounds::kRate);
        // The level climbs from zero over 5 ms, about 110 samples, because a sudden start would be
        // heard as a click.
        const float attack = std::min(1.0f, t / 0.005f);
        const float envelope = attack * std::exp(-decay * t);
        out[at + i] += gain * envelope * (std::sin(kTau * hz * t) + 0.3f * std::sin(2.0f * kTau * hz * t));
    }
}

std::size_t Samples(float seconds) { return static_cast<std::size_t>(seconds * static_cast<float>(ScribletSounds::kRate)); }

std::shared_ptr<engine::media::AudioClip> ToClip(const std::string& name, std::vector<float> samples) {
    // Overlapping notes can add up beyond full scale, so the sum is limited to the range from -1
    // to 1.
    for (float& s : samples) s = std::clamp(s, -1.0f, 1.0f);
    auto clip = engine::media::AudioClip::Create(name, static_cast<int>(samples.size()), 1, ScribletSounds::kRate);
    if (clip) (void)clip->SetData(samples, 0);
    return clip;
}

std::vector<float> Melody(const std::vector<Note>& notes, float gain, float decay) {
    std::vector<float> out;
    std::size_t at = 0;
    for (const Note& note : notes) {
        // Each note rings for one and a half times its length while the position moves on by one
        // length. A 0.25 s note sounds for 0.375 s and its tail blends into the next one.
        if (note.hz > 0.0f) Pluck(out, at, note.hz, note.seconds * 1.5f, gain, decay);
        at += Samples(note.seconds);
    }
    if (out.size() < at) out.resize(at, 0.0f);
    // Cuts the last note's tail, so the result lasts exactly as long as its steps.
    out.resize(at);
    return out;
}

// The clip `name`, made once in a run and shared by the scenes of it that play it.
std::shared_ptr<engine::media::AudioClip> Kept(const std::string& name,
                                              const std::function<std::shared_ptr<engine::media::AudioClip>()>& make) {
    // The name is the key, so two different sounds must not share one.
    return UI::RunKept<std::shared_ptr<engine::media::AudioClip>>::Get(name, make);
}

}  // namespace

std::shared_ptr<engine::media::AudioClip> ScribletSounds::Background() {
    return Kept("scriblet_music", [] {
        // C major music box tune over a soft bass, four bars, looping cleanly.
        const int tune[] = {3, 7, 10, 7, 5, 8, 12, 8, 3, 7, 10, 15, 14, 10, 7, 5};
        std::vector<Note> melody;
        for (int step : tune) melody.push_back({Frequency(step), 0.25f});
        std::vector<float> out = Melody(melody, 0.18f, 5.0f);
        const int bass[] = {-21, -16, -21, -14};
        for (int bar = 0; bar < 4; ++bar) Pluck(out, Samples(1.0f * static_cast<float>(bar)), Frequency(bass[bar]), 0.9f, 0.16f, 3.0f);
        // Sixteen steps of 5512 samples make 88192, because each step is rounded down; this pads
        // the loop to the full 88200 of four seconds.
        out.resize(Samples(4.0f), 0.0f);
        return ToClip("scriblet_music", std::move(out));
    });
}

std::shared_ptr<engine::media::AudioClip> ScribletSounds::Bloom() {
    return Kept("scriblet_bloom", [] {
        std::vector<float> out;
        Pluck(out, 0, Frequency(15), 0.25f, 0.35f, 14.0f);
        // The second note enters 0.05 s after the first and seven semitones higher, so the two
        // overlap as a rising chime of about 0.3 s.
        Pluck(out, Samples(0.05f), Frequency(22), 0.25f, 0.3f, 14.0f);
        return ToClip("scriblet_bloom", std::move(out));
    });
}

std::shared_ptr<engine::media::AudioClip> ScribletSounds::Point() {
    return Kept("scriblet_point", [] {
        std::vector<float> out;
        Pluck(out, 0, Frequency(27), 0.08f, 0.3f, 40.0f);
        return ToClip("scriblet_point", std::move(out));
    });
}

std::shared_ptr<engine::media::AudioClip> ScribletSounds::Stone() {
    return Kept("scriblet_stone", [] {
        // A low knock: a falling tone with a burst of noise.
        std::vector<float> out(Samples(0.3f), 0.0f);
        // A fixed seed makes the knock identical in every run.
        std::uint32_t noise = 12345u;
        float phase = 0.0f;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(kRate);
            // The pitch falls from 140 Hz to 80 Hz over the 0.3 s.
            const float hz = 140.0f - 200.0f * t;
            // The phase is summed step by step because the frequency changes; multiplying the
            // current frequency by t would make the pitch drop too fast.
            phase += kTau * hz / static_cast<float>(kRate);
            noise = noise * 1664525u + 1013904223u;
            // The upper 24 bits, 0 to 16777215, are mapped to the range from -1 up to just below
            // 1.
            const float white = static_cast<float>(noise >> 8) / 8388608.0f - 1.0f;
            // The noise has an extra decay of its own, so it colours only the strike and leaves
            // the tone to ring on.
            out[i] = std::exp(-12.0f * t) * (0.7f * std::sin(phase) + 0.25f * white * std::exp(-30.0f * t));
        }
        return ToClip("scriblet_stone", std::move(out));
    });
}

std::shared_ptr<engine::media::AudioClip> ScribletSounds::Complete() {
    return Kept("scriblet_complete", [] {
        return ToClip("scriblet_complete", Melody({{Frequency(3), 0.12f},
                                                   {Frequency(7), 0.12f},
                                                   {Frequency(10), 0.12f},
                                                   {Frequency(15), 0.5f}},
                                                  0.4f, 4.0f));
    });
}

std::shared_ptr<engine::media::AudioClip> ScribletSounds::Instructions(bool spanish) {
    return Kept(spanish ? "scriblet_instructions_es" : "scriblet_instructions_en", [spanish] {
        // A hummed phrase (a buzzing voice, like the bee's), one tune per language.
        const std::vector<int> phrase = spanish ? std::vector<int>{7, 5, 3, 5, 7, 7, 10} : std::vector<int>{3, 5, 7, 3, 10, 7, 3};
        std::vector<float> out;
        std::size_t at = 0;
        for (int step : phrase) {
            // An octave below the written step, so 3 becomes -9, about 262 Hz.
            const float hz = Frequency(step - 12);
            const std::size_t n = Samples(0.3f);
            out.resize(at + n, 0.0f);
            for (std::size_t i = 0; i < n; ++i) {
                const float t = static_cast<float>(i) / static_cast<float>(kRate);
                // Half a sine wave, zero at both ends of the note, so neighbouring notes join
                // without a click.
                const float envelope = std::sin(3.14159265f * t / 0.3f);
                float voice = 0.0f;
                // Six harmonics, each weakened by its number, approach a sawtooth wave, which
                // gives the buzz.
                for (int h = 1; h <= 6; ++h) voice += std::sin(kTau * hz * static_cast<float>(h) * t) / static_cast<float>(h);
                out[at + i] = 0.22f * envelope * voice;
            }
            at += n;
        }
        return ToClip(spanish ? "scriblet_instructions_es" : "scriblet_instructions_en", std::move(out));
    });
}

}  // namespace ZeltorKorvo::Scriblet
