/*
 * Picks the sprite and the sound list from one shared flag, which must be set before Play is
 * called, and starts the animation last.
 */
#include "src/games/burstly/answer_feedback.h"

#include "engine/core/random.h"
#include "src/games/burstly/burstly_switches.h"
#include "src/games/burstly/game_controller.h"

namespace ZeltorKorvo::Burstly {

void AnswerFeedback::Play() {
    const bool right = GameController::lastAnswerWasCorrect;
    const auto& sounds = right ? correctSounds : wrongSounds;
    if (image) image->SetSprite(right ? correctAnswerSprite : wrongAnswerSprite);
    std::shared_ptr<engine::media::AudioClip> clip;
    if (!sounds.empty()) clip = sounds[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(sounds.size())))];
    if (audioSource) {
        // With an empty sound list the clip is null, and setting it still replaces the clip of the
        // previous question.
        audioSource->SetClip(clip);
        if (clip && BurstlySwitches::EffectsOn(store)) audioSource->Play();
    }
    if (animator) animator->Play("Init");
}

}  // namespace ZeltorKorvo::Burstly
