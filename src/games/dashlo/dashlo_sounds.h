#pragma once

#include <memory>
#include <vector>

#include "engine/media/audio_clip.h"

namespace ZeltorKorvo::Dashlo {

// The tube runner's sounds, synthesised at 22050 Hz mono, each named as the sound library
// looks it up: "mus_background", "sfx_boost", "sfx_obstacle", "sfx_glass",
// "sfx_countdown", "sfx_answerWrong", "sfx_answerI", "sfx_answerII", "sfx_answerIII",
// "sfx_answerV", "sfx_answerVI" and "sfx_answerBoost"; and the chamber doors' rumble
// "sfx_door".
struct DashloSounds {
    static constexpr int kRate = 22050;
    static std::vector<std::shared_ptr<engine::media::AudioClip>> All();
};

}  // namespace ZeltorKorvo::Dashlo
