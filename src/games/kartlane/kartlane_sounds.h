#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/media/audio_clip.h"

namespace ZeltorKorvo::Kartlane {

// The race's music and effects, synthesised: "mus_menu", "mus_bgMain", "mus_victory",
// "mus_leaderboard", "sfx_countdownStart", "sfx_boost", "sfx_carHit", "sfx_spinout".
class KartlaneSounds {
public:
    static constexpr int kRate = 22050;
    static std::map<std::string, std::shared_ptr<engine::media::AudioClip>> Make();
};

}  // namespace ZeltorKorvo::Kartlane
