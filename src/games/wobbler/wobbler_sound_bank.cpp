/*
 * Computes the game's sounds from formulas instead of loading recordings. A public method chooses
 * a name, a length and a wave function, then passes them to Make, which returns the clip kept
 * under that name or has Synthesise create it. The samples are filled in later by a callback, so
 * the wave functions capture by value and must not refer to locals. In them t is the time in
 * seconds and p the progress from 0 towards 1.
 */
#include "src/games/wobbler/wobbler_sound_bank.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "src/games/shell/run_kept.h"

namespace ZeltorKorvo::Wobbler {

namespace {

constexpr float kTwoPi = 6.28318531f;

// A clip of `seconds` whose sample at time t (seconds) is `wave(t, progress)`, made when
// it is first played; `wave` keeps copies of what it reads.
template <class Wave>
WobblerSoundBank::ClipPtr Synthesise(const std::string& name, float seconds, const Wave& wave) {
    const int n = static_cast<int>(seconds * static_cast<float>(WobblerSoundBank::kRate));
    return engine::media::AudioClip::Synthesised(name, n, 1, WobblerSoundBank::kRate, [n, wave] {
        // A negative length would turn into a huge size, so it becomes 0. With no samples the loop
        // is skipped and the division by n never happens.
        std::vector<float> samples(static_cast<std::size_t>(std::max(n, 0)));
        for (int i = 0; i < n; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(WobblerSoundBank::kRate);
            // Clamped because summed waves could leave the range -1 to 1.
            samples[static_cast<std::size_t>(i)] = std::clamp(wave(t, static_cast<float>(i) / static_cast<float>(n)), -1.0f, 1.0f);
        }
        return samples;
    });
}

// The clip named `name` (the name tells every sound and variant apart), made once in a run
// and shared by every scene of it that plays it.
template <class Wave>
WobblerSoundBank::ClipPtr Make(const std::string& name, float seconds, const Wave& wave) {
    // Only the name is looked up: a second sound under a used name would get the first one's clip,
    // whatever its length and wave.
    return UI::RunKept<WobblerSoundBank::ClipPtr>::Get("wobbler/" + name, [&] { return Synthesise(name, seconds, wave); });
}

// A repeatable noise in -1..1.
float Noise(float t) {
    // Time becomes a whole step number, which multiplications and shifts scramble. The low 16 bits
    // then map 0 to -1 and 65535 to 1. Time must not be negative, as the cast to unsigned would be
    // undefined.
    auto x = static_cast<std::uint32_t>(t * 22050.0f) * 2654435761u;
    x ^= x >> 13;
    x *= 0x5bd1e995u;
    x ^= x >> 15;
    return static_cast<float>(x & 0xFFFF) / 32767.5f - 1.0f;
}

float Square(float phase) { return std::sin(phase) >= 0.0f ? 1.0f : -1.0f; }

// Sweeps from f0 to f1 over the clip (phase kept continuous).
float Sweep(float t, float seconds, float f0, float f1) {
    // The phase is the integral of a linearly changing frequency. From 300 to 1200 Hz in 0.6 s, k
    // is 1500 and the end lies at 180 + 270 = 450 cycles, just as 750 Hz, the average, would give.
    const float k = (f1 - f0) / seconds;
    return kTwoPi * (f0 * t + 0.5f * k * t * t);
}

}  // namespace

WobblerSoundBank::ClipPtr WobblerSoundBank::Click() {
    // The (1 - p) factor, also used below, brings the volume close to 0 by the last sample, so the
    // clip does not end with a jump.
    return Make("wobbler_click", 0.05f, [](float t, float p) { return 0.5f * (1.0f - p) * std::sin(kTwoPi * 1800.0f * t); });
}

WobblerSoundBank::ClipPtr WobblerSoundBank::Coin() {
    return Make("wobbler_coin", 0.25f, [](float t, float p) {
        const float f = t < 0.08f ? 988.0f : 1319.0f;
        return 0.35f * (1.0f - p) * Square(kTwoPi * f * t);
    });
}

WobblerSoundBank::ClipPtr WobblerSoundBank::PlayerShot(int variant) {
    // Variant 0 falls from 1400 to 490 Hz, variant 3 from 2000 to 700. The length given to Sweep
    // must equal the clip's, or the fall would end early or late.
    const float top = 1400.0f + 200.0f * static_cast<float>(variant);
    return Make("wobbler_shot" + std::to_string(variant), 0.12f,
                [top](float t, float p) { return 0.3f * (1.0f - p) * Square(Sweep(t, 0.12f, top, top * 0.35f)); });
}

WobblerSoundBank::ClipPtr WobblerSoundBank::EnemyShot(int variant) {
    const float base = 500.0f + 90.0f * static_cast<float>(variant);
    return Make("wobbler_enemy_shot" + std::to_string(variant), 0.18f, [base](float t, float p) {
        return 0.3f * (1.0f - p) * std::sin(Sweep(t, 0.18f, base, base * 0.5f));
    });
}

WobblerSoundBank::ClipPtr WobblerSoundBank::Explosion(int variant) {
    const float seconds = 0.35f + 0.05f * static_cast<float>(variant);
    return Make("wobbler_explosion" + std::to_string(variant), seconds, [variant](float t, float p) {
        const float rumble = std::sin(kTwoPi * (60.0f + 15.0f * static_cast<float>(variant)) * t);
        // The squared fade drops faster than a straight one: halfway through, a quarter of the
        // volume is left.
        return 0.5f * (1.0f - p) * (1.0f - p) * (0.7f * Noise(t) + 0.3f * rumble);
    });
}

WobblerSoundBank::ClipPtr WobblerSoundBank::Wrong() {
    return Make("wobbler_wrong", 0.4f, [](float t, float p) {
        const float f = t < 0.2f ? 220.0f : 165.0f;
        // Fades only to half volume, so the lower second note stays clearly audible.
        return 0.35f * (1.0f - 0.5f * p) * Square(kTwoPi * f * t);
    });
}

WobblerSoundBank::ClipPtr WobblerSoundBank::SpawnIn() {
    return Make("wobbler_spawn_in", 0.6f,
                [](float t, float p) { return 0.3f * std::sin(p * 3.14159f) * std::sin(Sweep(t, 0.6f, 300.0f, 1200.0f)); });
}

WobblerSoundBank::ClipPtr WobblerSoundBank::SpawnOut() {
    return Make("wobbler_spawn_out", 0.7f,
                [](float t, float p) { return 0.3f * (1.0f - p) * std::sin(Sweep(t, 0.7f, 1000.0f, 150.0f)); });
}

WobblerSoundBank::ClipPtr WobblerSoundBank::Thrusters() {
    // Has no fade because the clip is looped, and a fade would be heard as a pulse at each repeat.
    // Halving the time holds each noise value twice as long.
    return Make("wobbler_thrusters", 0.5f, [](float t, float) { return 0.15f * Noise(t * 0.5f); });
}

WobblerSoundBank::ClipPtr WobblerSoundBank::CubeEnemy() {
    return Make("wobbler_cube", 0.3f, [](float t, float p) {
        // Dividing by 1.5, the sum of both strengths, keeps the peak within 0.3.
        return 0.3f * (1.0f - p) * (std::sin(kTwoPi * 2093.0f * t) + 0.5f * std::sin(kTwoPi * 3136.0f * t)) / 1.5f;
    });
}

WobblerSoundBank::ClipPtr WobblerSoundBank::CubeFall() {
    return Make("wobbler_cube_fall", 0.3f, [](float t, float p) { return 0.4f * (1.0f - p) * Noise(t) * std::sin(kTwoPi * 90.0f * t); });
}

WobblerSoundBank::ClipPtr WobblerSoundBank::Music(int tune, bool boss) {
    // Two four-bar tunes as note numbers (semitones from A3); 0 is a rest.
    static const int kTunes[2][16] = {{3, 7, 10, 7, 5, 8, 12, 8, 3, 7, 10, 15, 12, 10, 7, 0},
                                      {5, 9, 12, 9, 7, 10, 14, 10, 5, 9, 12, 17, 14, 12, 9, 0}};
    const float beat = boss ? 0.16f : 0.22f;
    const int shift = boss ? -7 : 0;
    // Sixteen steps last 3.52 seconds, or 2.56 for a boss, whose tune is also 7 semitones lower.
    const float seconds = beat * 16.0f;
    const int which = tune == 0 ? 0 : 1;
    // The bass and melody pitches of each step, worked out once rather than per sample.
    std::array<float, 16> bass{};
    std::array<float, 16> melody{};
    for (int step = 0; step < 16; ++step) {
        // (step / 4) * 4 picks the first note of each group of four, so the bass holds while the
        // melody moves; those notes are never rests. It lies two octaves below: note 3 gives about
        // 65 Hz here and 262 in the melody.
        bass[static_cast<std::size_t>(step)] =
            110.0f * std::pow(2.0f, static_cast<float>(shift + kTunes[which][(step / 4) * 4] - 12) / 12.0f);
        melody[static_cast<std::size_t>(step)] = 220.0f * std::pow(2.0f, static_cast<float>(kTunes[which][step] + shift) / 12.0f);
    }
    // Named after `which`, not `tune`, so all tunes other than 0 share one clip.
    return Make(std::string("wobbler_music") + (boss ? "_boss" : "") + std::to_string(which), seconds,
                [which, beat, bass, melody](float t, float) {
                    // Rounding could bring t / beat to 16 at the very end, one past the arrays.
                    const int step = std::min(15, static_cast<int>(t / beat));
                    const int note = kTunes[which][step];
                    const float within = t - static_cast<float>(step) * beat;
                    float s = 0.12f * Square(kTwoPi * bass[static_cast<std::size_t>(step)] * t);
                    // The note itself is tested, because a rest still has a pitch in `melody`.
                    // Each note is struck afresh and fades to about 27% over a 0.22 second step,
                    // while the bass sounds on through rests.
                    if (note != 0) s += 0.2f * std::exp(-within * 6.0f) * std::sin(kTwoPi * melody[static_cast<std::size_t>(step)] * t);
                    return s;
                });
}

}  // namespace ZeltorKorvo::Wobbler
