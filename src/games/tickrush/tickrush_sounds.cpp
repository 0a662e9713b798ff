/*
 * Synthesises the game's sounds as mono sample buffers instead of loading recordings. Samples
 * picks a recipe by name and strings notes together, Note appends the waveform of one of them, and
 * Make wraps the result in a clip. Register makes the clips that are looked up by path and leaves
 * alone those already present.
 */
#include "src/games/tickrush/tickrush_sounds.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/media/asset_registry.h"

namespace ZeltorKorvo::Tickrush {

namespace {

constexpr float kTwoPi = 6.2831853f;

// One note: a frequency that slides from `from` to `to` Hz over `seconds`, with a short
// attack and a decaying tail; `noise` mixes in a hiss (0..1).
void Note(std::vector<float>& out, float from, float to, float seconds, float volume, float noise = 0.0f,
          bool square = false) {
    // The count is truncated: 0.25 seconds at 22050 Hz gives 5512 samples. A length that rounds
    // down to nothing adds no samples, and the division by n below is never reached.
    const int n = static_cast<int>(seconds * static_cast<float>(TickrushSounds::kRate));
    float phase = 0.0f;
    std::uint32_t seed = 12345u;
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        const float f = from + (to - from) * t;
        // The phase is summed step by step rather than computed from f and the time, so the wave
        // stays continuous while the frequency slides.
        phase += kTwoPi * f / static_cast<float>(TickrushSounds::kRate);
        float v = square ? (std::sin(phase) >= 0.0f ? 0.6f : -0.6f) : std::sin(phase);
        // The unsigned arithmetic wraps by design. The seed starts from the same value in every
        // note, so a sound comes out identical each time it is made.
        seed = seed * 1664525u + 1013904223u;
        // The upper 24 bits are scaled to the range from -1 up to, but not including, 1.
        const float hiss = static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
        v = v * (1.0f - noise) + hiss * noise;
        // The attack reaches full volume after a fortieth of the note, 6.25 ms for a quarter
        // second. With the linear decay, a note starts at zero and ends close to it, so notes can
        // follow one another without a click.
        const float attack = std::min(1.0f, t * 40.0f);
        const float decay = 1.0f - t;
        out.push_back(v * volume * attack * decay);
    }
}

std::vector<float> Samples(const std::string& name) {
    std::vector<float> s;
    if (name == "bgm_main") {
        // A cheerful loop of eight bars of a bass and a tune.
        const float tune[] = {523.3f, 659.3f, 784.0f, 659.3f, 587.3f, 698.5f, 880.0f, 698.5f,
                              523.3f, 659.3f, 784.0f, 1046.5f, 987.8f, 784.0f, 659.3f, 587.3f};
        // Sixteen notes of 5512 samples make 88192, about four seconds.
        for (float f : tune) Note(s, f, f, 0.25f, 0.25f, 0.0f, true);
    } else if (name == "sfx_forward") {
        Note(s, 600.0f, 900.0f, 0.09f, 0.5f);
    } else if (name == "sfx_back") {
        Note(s, 900.0f, 600.0f, 0.09f, 0.5f);
    } else if (name == "sfx_play") {
        Note(s, 523.3f, 523.3f, 0.08f, 0.5f);
        Note(s, 784.0f, 784.0f, 0.08f, 0.5f);
        Note(s, 1046.5f, 1046.5f, 0.14f, 0.5f);
    } else if (name == "sfx_freeze") {
        Note(s, 1800.0f, 600.0f, 0.8f, 0.4f, 0.3f);
    } else if (name == "sfx_thaw") {
        Note(s, 500.0f, 1400.0f, 0.7f, 0.4f, 0.2f);
    } else if (name == "sfx_splat") {
        Note(s, 220.0f, 60.0f, 0.25f, 0.6f, 0.6f);
    } else if (name == "sfx_numberselect") {
        Note(s, 1200.0f, 1200.0f, 0.04f, 0.4f);
    } else if (name == "sfx_laser") {
        Note(s, 2000.0f, 300.0f, 0.2f, 0.4f, 0.0f, true);
    } else if (name == "sfx_win") {
        for (float f : {523.3f, 659.3f, 784.0f, 1046.5f}) Note(s, f, f, 0.15f, 0.5f);
    } else if (name == "sfx_fireworks") {
        for (int i = 0; i < 4; ++i) Note(s, 120.0f, 40.0f, 0.3f, 0.6f, 0.8f);
    }
    // An unknown name matches no recipe and returns an empty buffer.
    return s;
}

}  // namespace

std::shared_ptr<engine::media::AudioClip> TickrushSounds::Make(const std::string& name) {
    const std::vector<float> data = Samples(name);
    auto clip = engine::media::AudioClip::Create(name, static_cast<int>(data.size()), 1, kRate);
    // An empty buffer is not written, so an unknown name gives a clip of length zero.
    if (!data.empty()) (void)clip->SetData(data, 0);
    return clip;
}

void TickrushSounds::Register() {
    auto& clips = engine::media::AssetRegistry::Clips();
    const char* const paths[][2] = {{"Sounds/BGM/bgm_main", "bgm_main"},
                                    {"Sounds/SFX/sfx_forward", "sfx_forward"},
                                    {"Sounds/SFX/sfx_back", "sfx_back"},
                                    {"Sounds/SFX/sfx_play", "sfx_play"},
                                    {"Sounds/SFX/sfx_freeze", "sfx_freeze"},
                                    {"Sounds/SFX/sfx_splat", "sfx_splat"},
                                    {"Sounds/SFX/sfx_thaw", "sfx_thaw"},
                                    {"Sounds/SFX/sfx_numberselect", "sfx_numberselect"},
                                    {"Sounds/SFX/sfx_laser", "sfx_laser"}};
    for (const auto& p : paths) {
        if (!clips.Has(p[0])) clips.Add(p[0], Make(p[1]));
    }
}

}  // namespace ZeltorKorvo::Tickrush
