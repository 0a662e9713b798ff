/*
 * Computes the game's four sounds as sample buffers instead of loading them. Each public method
 * hands ClipOf a name, a length and a filler, and the filler runs later on a zeroed buffer. The
 * chime and the tune mix overlapping notes through Note, which takes its envelopes and waves from
 * a NoteShapes that lives for one fill. The buzz and the pop sweep their pitch, so they write
 * samples directly from a running phase.
 */
#include "src/games/gulpfin/gulpfin_sounds.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ZeltorKorvo::Gulpfin {

namespace {

constexpr float kTwoPi = 6.2831853f;

// A clip of `count` samples that `make` fills when it is first played.
std::shared_ptr<engine::media::AudioClip> ClipOf(const std::string& name, std::size_t count,
                                                 std::function<void(std::vector<float>&)> make) {
    return engine::media::AudioClip::Synthesised(name, static_cast<int>(count), 1, GulpfinSounds::kRate,
                                                 [count, make = std::move(make)] {
                                                     // Must start at zero, because Note adds to what is
                                                     // already there.
                                                     std::vector<float> s(count, 0.0f);
                                                     make(s);
                                                     return s;
                                                 });
}

// Notes' envelopes by length and waves by pitch and length, sample by sample from the
// note's start: a tune that plays a length or a note again reads them instead of
// computing them again.
struct NoteShapes {
    // Keys are exact floats, so a shape is reused only when the same value comes again, as it does
    // when a tune repeats the same expression.
    std::map<float, std::vector<float>> envelopes;
    std::map<std::pair<float, float>, std::vector<float>> waves;
};

// The entry is sized by the first call for a given length, and the key does not include the count.
// Callers must therefore derive count from seconds, as Note does.
const std::vector<float>& EnvelopeOf(NoteShapes& shapes, float seconds, std::size_t count) {
    auto [at, fresh] = shapes.envelopes.try_emplace(seconds);
    if (fresh) {
        at->second.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / GulpfinSounds::kRate;
            // The attack reaches full level at t = 0.005 s. The decay is scaled by the note's
            // length, so a note of any length ends near exp(-4), about 0.018.
            at->second[i] = std::min(1.0f, t * 200.0f) * std::exp(-4.0f * t / seconds);
        }
    }
    return at->second;
}

const std::vector<float>& WaveOf(NoteShapes& shapes, float hz, float seconds, std::size_t count) {
    auto [at, fresh] = shapes.waves.try_emplace({hz, seconds});
    if (fresh) {
        at->second.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / GulpfinSounds::kRate;
            // The octave above is mixed in at 0.3, so a wave can approach 1.3 before the gain is
            // applied; allow for this when raising gains.
            at->second[i] = std::sin(kTwoPi * hz * t) + 0.3f * std::sin(kTwoPi * 2.0f * hz * t);
        }
    }
    return at->second;
}

// Adds a note of `hz` from `start` for `seconds`, with a quick attack and a soft decay.
void Note(std::vector<float>& out, NoteShapes& shapes, float hz, float start, float seconds, float gain) {
    const auto from = static_cast<std::size_t>(start * GulpfinSounds::kRate);
    const auto count = static_cast<std::size_t>(seconds * GulpfinSounds::kRate);
    const std::vector<float>& envelope = EnvelopeOf(shapes, seconds, count);
    const std::vector<float>& wave = WaveOf(shapes, hz, seconds, count);
    // The second test cuts a note that outlasts the buffer. The last note of the tune starts at
    // 7.5 s and lasts 0.75 s, so its final 0.25 s is dropped at the 8 s end.
    for (std::size_t i = 0; i < count && from + i < out.size(); ++i) out[from + i] += gain * envelope[i] * wave[i];
}

}  // namespace

std::shared_ptr<engine::media::AudioClip> GulpfinSounds::CorrectAnswer() {
    return ClipOf("gulpfin_correct", static_cast<std::size_t>(0.45f * kRate), [](std::vector<float>& s) {
        NoteShapes shapes;
        Note(s, shapes, 784.0f, 0.0f, 0.2f, 0.35f);    // G5
        Note(s, shapes, 1047.0f, 0.08f, 0.25f, 0.35f);  // C6
        Note(s, shapes, 1319.0f, 0.16f, 0.29f, 0.3f);   // E6
    });
}

std::shared_ptr<engine::media::AudioClip> GulpfinSounds::WrongAnswer() {
    return ClipOf("gulpfin_wrong", static_cast<std::size_t>(0.45f * kRate), [](std::vector<float>& s) {
        float phase = 0.0f;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const float t = static_cast<float>(i) / kRate;
            const float hz = 220.0f - 120.0f * t / 0.45f;
            // The phase is summed step by step because hz changes, here from 220 down to 100.
            // Using hz * t instead would make the pitch fall twice as fast.
            phase += kTwoPi * hz / kRate;
            const float square = std::sin(phase) > 0.0f ? 1.0f : -1.0f;
            // Rises over the first 0.01 s and then fades in a straight line to zero at 0.45 s, the
            // clip's length, so the end does not click. The three uses of 0.45 have to change
            // together.
            s[i] = 0.25f * square * std::min(1.0f, t * 100.0f) * (1.0f - t / 0.45f);
        }
    });
}

std::shared_ptr<engine::media::AudioClip> GulpfinSounds::BubblePop() {
    return ClipOf("gulpfin_bubble_pop", static_cast<std::size_t>(0.15f * kRate), [](std::vector<float>& s) {
        float phase = 0.0f;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const float t = static_cast<float>(i) / kRate;
            // Sweeps upwards from 300 Hz to 1200 Hz at 0.15 s, by which time the decay has brought
            // the level down to about 2 percent.
            phase += kTwoPi * (300.0f + 6000.0f * t) / kRate;
            s[i] = 0.5f * std::sin(phase) * std::exp(-25.0f * t);
        }
    });
}

std::shared_ptr<engine::media::AudioClip> GulpfinSounds::Music() {
    // Eight bars of a slow arpeggio over C, A minor, F and G, two beats a second.
    constexpr float beat = 0.5f;
    return ClipOf("gulpfin_music", static_cast<std::size_t>(16.0f * beat * kRate), [](std::vector<float>& s) {
        const float chords[4][3] = {{262.0f, 330.0f, 392.0f}, {220.0f, 262.0f, 330.0f}, {175.0f, 220.0f, 262.0f},
                                    {196.0f, 247.0f, 294.0f}};
        NoteShapes shapes;
        for (int b = 0; b < 16; ++b) {
            // The chord changes every four beats: b = 0 to 3 takes the first, b = 12 to 15 the
            // last.
            const auto& chord = chords[(b / 4) % 4];
            // The note index runs on across chord changes: b = 4 opens the second chord on its
            // middle note, 262 Hz. Each note lasts 0.75 s and so rings 0.25 s into the next beat.
            Note(s, shapes, chord[b % 3], static_cast<float>(b) * beat, beat * 1.5f, 0.18f);
            // A bass note an octave below the chord's first note, held for 2 s until the next
            // chord; the first is 131 Hz.
            if (b % 4 == 0) Note(s, shapes, chord[0] * 0.5f, static_cast<float>(b) * beat, beat * 4.0f, 0.12f);
        }
    });
}

}  // namespace ZeltorKorvo::Gulpfin
