#pragma once

#include "src/data/i_audio_service.h"

namespace ZeltorKorvo {
class AudioManager;
}

// Plays the screens' sounds as sound effects on the hub's audio manager, so the
// sound-effects switch applies.
class AudioServiceAdapter : public IAudioService {
public:
    // `manager` may be null (a registry built without the hub): nothing is then played.
    explicit AudioServiceAdapter(ZeltorKorvo::AudioManager* manager) : audioManager(manager) {}

    void PlayClip(std::shared_ptr<engine::media::AudioClip> clip) override;

    ZeltorKorvo::AudioManager* audioManager;
};
