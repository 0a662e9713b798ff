#pragma once

#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "engine/ui/image.h"
#include "engine/media/sprite.h"

namespace ZeltorKorvo {
class Persistence;
}

namespace ZeltorKorvo::Burstly {

// The short right-or-wrong picture and sound after each question.
class AnswerFeedback : public engine::Component {
public:
    // Set in the scene.
    std::shared_ptr<engine::media::Sprite> correctAnswerSprite;
    std::shared_ptr<engine::media::Sprite> wrongAnswerSprite;
    engine::Ref<engine::media::AudioSource> audioSource;
    // The effects switch, set by the scene builder. None: the feedback is silent.
    const ZeltorKorvo::Persistence* store = nullptr;
    std::vector<std::shared_ptr<engine::media::AudioClip>> correctSounds;
    std::vector<std::shared_ptr<engine::media::AudioClip>> wrongSounds;
    engine::Ref<engine::anim::Animator> animator;
    engine::Ref<engine::ui::Image> image;

    // Shows the outcome of the question just decided (GameController::lastAnswerWasCorrect)
    // with a random clip of its kind, heard only while the effects switch is on.
    void Play();
};

}  // namespace ZeltorKorvo::Burstly
