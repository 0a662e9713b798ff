/*
 * Computes the game's sounds as sample arrays, so no audio files are loaded for them. Fill
 * describes each clip as a list of notes, and Tune turns the list into one mono clip by appending
 * the notes' samples in order. Nothing is shared between calls, so a clip can be retuned without
 * affecting the others.
 */
#include "src/games/peekaroo/peekaroo_sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "src/games/peekaroo/audio_clips.h"

namespace ZeltorKorvo::Peekaroo {

std::shared_ptr<engine::media::AudioClip> PeekarooSounds::Tune(const std::string& name, const std::vector<Note>& notes,
                                                               int harmonics) {
    std::vector<float> samples;
    for (const Note& note : notes) {
        // The count is cut to a whole number: a note of 0.09 s gives 1984 samples.
        const int count = static_cast<int>(note.seconds * static_cast<float>(kRate));
        for (int i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(kRate);
            float value = 0.0f;
            if (note.hz > 0.0f) {
                for (int k = 1; k <= harmonics; ++k) {
                    // Overtone k is weighted by 1/k², so four harmonics sum to at most about 1.42.
                    // The factor 0.5 below brings that to 0.71, and more harmonics still stay
                    // within the range -1 to 1.
                    value += std::sin(2.0f * std::numbers::pi_v<float> * note.hz * static_cast<float>(k) * t) /
                             static_cast<float>(k * k);
                }
                // A quick attack, then a decay over the note; no click at either end.
                const float attack = std::min(1.0f, t / 0.005f);
                const float release = std::min(1.0f, (note.seconds - t) / 0.01f);
                value *= 0.5f * attack * release * std::exp(-3.0f * t / note.seconds);
            }
            // A rest arrives here as zero and still takes up its time. In countDown, 0.12 s of
            // tone and 0.88 s of rest put the beeps one second apart.
            samples.push_back(value);
        }
    }
    // With no notes, or only notes too short for one sample, a single silent sample keeps the clip
    // from having zero length.
    if (samples.empty()) samples.push_back(0.0f);
    auto clip = engine::media::AudioClip::Create(name, static_cast<int>(samples.size()), 1, kRate);
    (void)clip->SetData(samples, 0);
    return clip;
}

void PeekarooSounds::Fill(AudioClips& clips) {
    // C5 E5 G5 C6 and friends.
    clips.correct = Tune("correct", {{523.3f, 0.09f}, {659.3f, 0.09f}, {784.0f, 0.09f}, {1046.5f, 0.25f}});
    clips.incorrect = Tune("incorrect", {{392.0f, 0.14f}, {311.1f, 0.30f}}, 3);
    // A beep on each of the countdown's five seconds, then a higher one as the first word comes.
    clips.countDown = Tune("countDown", {{440.0f, 0.12f}, {0.0f, 0.88f}, {440.0f, 0.12f}, {0.0f, 0.88f},
                                         {440.0f, 0.12f}, {0.0f, 0.88f}, {440.0f, 0.12f}, {0.0f, 0.88f},
                                         {440.0f, 0.12f}, {0.0f, 0.88f}, {880.0f, 0.40f}});
    clips.timeRunningOut = Tune("timeRunningOut", {{988.0f, 0.08f}, {0.0f, 0.08f}, {988.0f, 0.08f}, {0.0f, 0.08f},
                                                   {988.0f, 0.08f}});
    clips.end = Tune("end", {{784.0f, 0.15f}, {659.3f, 0.15f}, {523.3f, 0.15f}, {392.0f, 0.45f}}, 2);
    clips.ready = Tune("ready", {{587.3f, 0.12f}, {880.0f, 0.22f}});
    clips.tally = Tune("tally", {{1318.5f, 0.07f}});
    // The English prompts have three notes and the Spanish ones four; all of them use four
    // harmonics.
    clips.peekaroo = Tune("peekaroo", {{330.0f, 0.16f}, {440.0f, 0.16f}, {554.4f, 0.30f}}, 4);
    clips.spellit = Tune("spellit", {{554.4f, 0.14f}, {440.0f, 0.14f}, {554.4f, 0.28f}}, 4);
    clips.peekaroo_es = Tune("peekaroo_es", {{294.0f, 0.14f}, {392.0f, 0.14f}, {494.0f, 0.14f}, {587.3f, 0.26f}}, 4);
    clips.spellit_es = Tune("spellit_es", {{494.0f, 0.12f}, {392.0f, 0.12f}, {494.0f, 0.12f}, {587.3f, 0.24f}}, 4);
}

}  // namespace ZeltorKorvo::Peekaroo
