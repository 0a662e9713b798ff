#pragma once

#include <memory>

#include "engine/media/audio_clip.h"

namespace ZeltorKorvo {

// A sound with its playback volume (0 to 1).
struct AudioModel {
    std::shared_ptr<engine::media::AudioClip> clip;
    float volume = 1.0f;
};

}  // namespace ZeltorKorvo
