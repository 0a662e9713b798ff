#pragma once

#include <memory>
#include <string>

#include "engine/media/audio_clip.h"

namespace engine::media {

// The outcome of decoding a sound: a clip, or no clip and the reason.
struct AudioReadResult {
    std::shared_ptr<AudioClip> clip;
    std::string error;
    explicit operator bool() const { return clip != nullptr; }
};

}  // namespace engine::media
