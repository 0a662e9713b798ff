/*
 * Computes the game's sounds from sine waves and noise instead of loading recordings. A table
 * gives each sound a name, a length in samples and a function that makes it; All turns the table
 * into clips whose samples are asked for through a callback. Single notes and finished sounds are
 * kept in static maps, so later scenes reuse them. The length stated in the table has to match
 * what the function produces, as the clip is created from it before any samples exist.
 */
#include "src/games/dashlo/dashlo_sounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ZeltorKorvo::Dashlo {

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kRate = static_cast<float>(DashloSounds::kRate);

// A small repeatable generator whose unsigned state wraps around on overflow. Dropping the low 8
// bits leaves 24, so the division gives 0 up to just under 2 and the result lies from -1 to just
// under 1. Each new Noise starts from the same state, which makes a sweep come out the same every
// time.
struct Noise {
    std::uint32_t state = 14141u;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    }
};

// Fractions of a sample are cut off: 0.07 seconds is 1543.5 samples and gives 1543.
std::size_t Count(float seconds) { return static_cast<std::size_t>(seconds * kRate); }

// A bell-like note at `f` that dies away over `seconds`.
std::vector<float> Note(float f, float seconds, float volume) {
    std::vector<float> note(Count(seconds));
    for (std::size_t i = 0; i < note.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The first 150 samples, about 7 milliseconds, fade in from zero, which avoids a click at
        // the start of the note.
        const float attack = std::fmin(1.0f, static_cast<float>(i) / 150.0f);
        // Time is divided by the note's length, so short and long notes alike fall to about 2
        // percent (e to the -4) by their end.
        const float decay = std::exp(-4.0f * t / seconds);
        note[i] = volume * attack * decay * (std::sin(kTwoPi * f * t) + 0.25f * std::sin(kTwoPi * 3.0f * f * t));
    }
    return note;
}

// The same note comes many times (the beat, the chimes' phrases), so each is worked out once.
const std::vector<float>& KeptNote(float f, float seconds, float volume) {
    // Entries in a std::map stay where they are when others are added, so the returned reference
    // remains valid. The key compares the exact float values, so a slightly different frequency
    // makes a separate entry.
    static std::map<std::array<float, 3>, std::vector<float>> kept;
    const std::array<float, 3> key{f, seconds, volume};
    auto it = kept.find(key);
    if (it == kept.end()) it = kept.emplace(key, Note(f, seconds, volume)).first;
    return it->second;
}

// Mixes a note into `out` from sample `at`, lengthening the buffer with silence when the note
// reaches past its end. Samples already there are added to, not replaced, and nothing limits the
// sum, so overlapping notes need modest volumes.
void AddNote(std::vector<float>& out, std::size_t at, float f, float seconds, float volume) {
    const std::vector<float>& note = KeptNote(f, seconds, volume);
    if (out.size() < at + note.size()) out.resize(at + note.size(), 0.0f);
    for (std::size_t i = 0; i < note.size(); ++i) out[at + i] += note[i];
}

// Rising notes for a streak of right answers; `step` lifts the whole phrase.
std::vector<float> Chime(float base, int notes) {
    std::vector<float> out;
    for (int k = 0; k < notes; ++k) {
        // A factor of 1.26 is about a major third, so from 523 Hz the notes are roughly 523, 659
        // and 830. They start 1543 samples apart and last 5512, so they overlap. The start is a
        // whole count times k, as in ChimeLength; rounding 0.07 times k instead could make the two
        // lengths differ.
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
        // The phase is summed step by step because the frequency changes with each sample. Taking
        // the sine of frequency times time would bend the pitch away from the intended slide from
        // `from` to `to`.
        phase += kTwoPi * (from + (to - from) * k) / kRate;
        const float env = std::exp(-3.0f * k) * std::fmin(1.0f, static_cast<float>(i) / 100.0f);
        out[i] = volume * env * (noiseShare * noise.Next() + (1.0f - noiseShare) * std::sin(phase));
    }
    return out;
}

// Glass: bright partials that ring out over a crack of noise.
std::vector<float> Glass() {
    std::vector<float> out = Sweep(0.08f, 3000.0f, 2000.0f, 0.9f, 0.6f);
    // The noise crack lasts 0.08 seconds, and the first of these notes extends the buffer to 0.6.
    // The table therefore uses the longer of the two as the length.
    for (float f : {2637.0f, 3520.0f, 4186.0f, 5274.0f}) AddNote(out, 0, f, 0.6f, 0.15f);
    return out;
}

// A steady beat with a bass line, eight seconds that loop.
std::vector<float> Music() {
    std::vector<float> out(Count(8.0f), 0.0f);
    const float bass[] = {110.0f, 110.0f, 146.8f, 130.8f};
    for (int beat = 0; beat < 16; ++beat) {
        const auto at = Count(0.5f) * static_cast<std::size_t>(beat);
        // Each bass note holds for four beats: beats 0 to 7 use 110 Hz, 8 to 11 use 146.8 and 12
        // to 15 use 130.8. Odd beats add the same note two octaves higher.
        AddNote(out, at, bass[(beat / 4) % 4], 0.45f, 0.3f);
        if (beat % 2 == 1) AddNote(out, at, bass[(beat / 4) % 4] * 4.0f, 0.2f, 0.12f);
    }
    // The last beat starts at sample 165375 and its note ends at 175297, inside the 176400 of
    // eight seconds. Fixing the size here keeps the loop and the table's length equal even if a
    // note is made longer.
    out.resize(Count(8.0f));
    return out;
}

// Rising chimes of `notes` notes last as long as the last one ends.
std::size_t ChimeLength(int notes) { return Count(0.07f) * static_cast<std::size_t>(notes - 1) + Count(0.25f); }

struct Sound {
    const char* name;
    std::size_t length;
    std::function<std::vector<float>()> make;
};

// The table is static, so its entries keep their addresses for the clips' callbacks. When a recipe
// changes, its length has to change with it.
const std::vector<Sound>& Sounds() {
    static const std::vector<Sound> all = {
        {"mus_background", Count(8.0f), [] { return Music(); }},
        {"sfx_boost", Count(1.0f), [] { return Sweep(1.0f, 200.0f, 900.0f, 0.35f, 0.5f); }},
        {"sfx_obstacle", Count(0.3f), [] { return Sweep(0.3f, 180.0f, 60.0f, 0.5f, 0.8f); }},
        {"sfx_glass", std::max(Count(0.08f), Count(0.6f)), [] { return Glass(); }},
        {"sfx_countdown", ChimeLength(1), [] { return Chime(880.0f, 1); }},
        {"sfx_answerWrong", Count(0.35f), [] { return Sweep(0.35f, 300.0f, 150.0f, 0.1f, 0.6f); }},
        {"sfx_answerI", ChimeLength(1), [] { return Chime(523.0f, 1); }},
        {"sfx_answerII", ChimeLength(2), [] { return Chime(523.0f, 2); }},
        {"sfx_answerIII", ChimeLength(3), [] { return Chime(523.0f, 3); }},
        {"sfx_answerV", ChimeLength(3), [] { return Chime(659.0f, 3); }},
        {"sfx_answerVI", ChimeLength(3), [] { return Chime(784.0f, 3); }},
        {"sfx_answerBoost", ChimeLength(4), [] { return Chime(784.0f, 4); }},
        {"sfx_door", Count(0.7f), [] { return Sweep(0.7f, 70.0f, 45.0f, 0.6f, 0.7f); }},
    };
    return all;
}

// The samples are the same every time, so each sound is worked out once, when it is first
// played; each scene still gets clips of its own.
const std::vector<float>& KeptSamples(const Sound& sound) {
    // Kept by name, so two table entries with the same name would share the first one's samples.
    static std::map<std::string, std::vector<float>> kept;
    auto it = kept.find(sound.name);
    if (it == kept.end()) it = kept.emplace(sound.name, sound.make()).first;
    return it->second;
}

}  // namespace

std::vector<std::shared_ptr<engine::media::AudioClip>> DashloSounds::All() {
    std::vector<std::shared_ptr<engine::media::AudioClip>> clips;
    for (const Sound& sound : Sounds()) {
        // The callback refers to an entry of the static table, not to a loop copy, so it can run
        // long after this function returns. It hands out a copy of the kept samples. Inside this
        // member function kRate is the class's whole number, not the float of the same name above.
        clips.push_back(engine::media::AudioClip::Synthesised(sound.name, static_cast<int>(sound.length), 1, kRate,
                                                              [&sound] { return KeptSamples(sound); }));
    }
    return clips;
}

}  // namespace ZeltorKorvo::Dashlo
