#pragma once

#include "src/data/i_audio_service.h"

// Plays the screens' sounds as sound effects on the hub's audio manager, so the
// sound-effects switch applies.
class AudioServiceAdapter : public IAudioService {
public:
    void PlayClip(std::shared_ptr<engine::media::AudioClip> clip) override;
};
