#pragma once

#include <memory>

namespace engine::media {
class AudioClip;
}

// Sound playback for the screens.
class IAudioService {
public:
    virtual ~IAudioService() = default;
    // As a sound effect at volume 1: silent while sound effects are switched off.
    virtual void PlayClip(std::shared_ptr<engine::media::AudioClip> clip) = 0;
};
