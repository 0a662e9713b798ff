#pragma once

#include <memory>

#include "engine/media/audio_clip.h"

namespace ZeltorKorvo::Gulpfin {

// Gulpfin's sounds, synthesised: a rising chime for a right fish, a falling buzz for a
// wrong one, the pop of its bubble, and a calm looping tune for the tank.
class GulpfinSounds {
public:
    static constexpr int kRate = 22050;

    static std::shared_ptr<engine::media::AudioClip> CorrectAnswer();
    static std::shared_ptr<engine::media::AudioClip> WrongAnswer();
    static std::shared_ptr<engine::media::AudioClip> BubblePop();
    static std::shared_ptr<engine::media::AudioClip> Music();
};

}  // namespace ZeltorKorvo::Gulpfin
