#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/media/audio_clip.h"

namespace ZeltorKorvo::Peekaroo {

class AudioClips;

// Synthesises the game's clips: short tunes of plucked tones (22050 Hz, mono). The two
// prompts of each language are a "call" of rising or falling steps with a vowel-like
// timbre, different for English and Spanish so that each can be told apart.
class PeekarooSounds {
public:
    static constexpr int kRate = 22050;

    // One note of a tune: frequency in Hz (0 for a rest) and length in seconds.
    struct Note {
        float hz;
        float seconds;
    };

    static void Fill(AudioClips& clips);
    // A tune of decaying tones; `harmonics` adds overtones for a rounder, voice-like sound.
    static std::shared_ptr<engine::media::AudioClip> Tune(const std::string& name, const std::vector<Note>& notes,
                                                           int harmonics = 1);
};

}  // namespace ZeltorKorvo::Peekaroo
