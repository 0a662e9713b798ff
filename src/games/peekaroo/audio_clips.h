#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/media/audio_clip.h"

namespace ZeltorKorvo::Peekaroo {

// The game's sound clips; the scene fills them (PeekarooSounds makes them).
class AudioClips : public engine::Component {
public:
    std::shared_ptr<engine::media::AudioClip> correct;
    std::shared_ptr<engine::media::AudioClip> incorrect;
    std::shared_ptr<engine::media::AudioClip> countDown;
    std::shared_ptr<engine::media::AudioClip> timeRunningOut;
    std::shared_ptr<engine::media::AudioClip> end;
    std::shared_ptr<engine::media::AudioClip> ready;
    std::shared_ptr<engine::media::AudioClip> tally;
    // Spoken prompts: English, then Spanish.
    std::shared_ptr<engine::media::AudioClip> peekaroo;
    std::shared_ptr<engine::media::AudioClip> spellit;
    std::shared_ptr<engine::media::AudioClip> peekaroo_es;
    std::shared_ptr<engine::media::AudioClip> spellit_es;
};

}  // namespace ZeltorKorvo::Peekaroo
