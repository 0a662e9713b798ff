#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/media/audio_source.h"

// Plays `audio` on every click of the button on its own object.
class SoundClickListener : public engine::Component {
public:
    engine::Ref<engine::media::AudioSource> audio;

    void Start() override;
};
