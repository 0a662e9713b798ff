#pragma once

#include <memory>

#include "engine/media/audio_clip.h"

namespace ZeltorKorvo::Letterhive {

// The game's sounds, synthesised at 22050 Hz mono.
class LetterhiveSounds {
public:
    static constexpr int kRate = 22050;

    // A bright rising two-note chime (the right bee).
    static std::shared_ptr<engine::media::AudioClip> Correct();
    // A low falling buzz (a wrong bee or a sting).
    static std::shared_ptr<engine::media::AudioClip> Incorrect();
    // A rising four-note arpeggio (a word completed).
    static std::shared_ptr<engine::media::AudioClip> WordComplete();
    // The player's bee's soft humming buzz, one second that loops.
    static std::shared_ptr<engine::media::AudioClip> BeeBuzz();
    // The wasps' harsher, lower buzz, one second that loops.
    static std::shared_ptr<engine::media::AudioClip> WaspBuzz();
    // A gentle eight-bar tune in C major that loops.
    static std::shared_ptr<engine::media::AudioClip> Music();
};

}  // namespace ZeltorKorvo::Letterhive
