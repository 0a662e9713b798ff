#pragma once

#include <memory>

#include "engine/media/audio_clip.h"

namespace ZeltorKorvo::Scriblet {

// The game's sounds, synthesised: a looping music box tune, a bright chime for a bloom, a
// soft tick for a point, a thud for a stone, a rising fanfare for a finished letter and
// the instruction cues (a voiced hum, one tune per language).
class ScribletSounds {
public:
    static constexpr int kRate = 22050;

    static std::shared_ptr<engine::media::AudioClip> Background();
    static std::shared_ptr<engine::media::AudioClip> Bloom();
    static std::shared_ptr<engine::media::AudioClip> Point();
    static std::shared_ptr<engine::media::AudioClip> Stone();
    static std::shared_ptr<engine::media::AudioClip> Complete();
    static std::shared_ptr<engine::media::AudioClip> Instructions(bool spanish);
};

}  // namespace ZeltorKorvo::Scriblet
