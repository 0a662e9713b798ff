#pragma once

#include <memory>

#include "engine/media/audio_clip.h"

namespace ZeltorKorvo::Burstly {

// The balloon game's sounds, synthesised at 22050 Hz mono. The noise comes from a fixed
// sequence of its own, so making a sound never draws from the game's random generator.
struct BurstlySounds {
    static constexpr int kRate = 22050;
    // A bright pop: a short burst of noise over a rising chirp.
    static std::shared_ptr<engine::media::AudioClip> Pop();
    // A dull pop: noise over a falling low tone.
    static std::shared_ptr<engine::media::AudioClip> FlatPop();
    // Rising notes (variant 0: C-E-G, 1: G-C), for a right answer.
    static std::shared_ptr<engine::media::AudioClip> Cheer(int variant);
    // Falling notes (variant 0: two, 1: three), for a wrong answer.
    static std::shared_ptr<engine::media::AudioClip> Groan(int variant);
    // A gentle tune of eight seconds that loops.
    static std::shared_ptr<engine::media::AudioClip> Music();
};

}  // namespace ZeltorKorvo::Burstly
