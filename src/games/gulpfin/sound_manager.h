#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "engine/ui/slider.h"

namespace ZeltorKorvo {
class Persistence;
}

namespace ZeltorKorvo::Gulpfin {

// Gulpfin's sounds: the looping music, the effects, the resource's and questions' spoken
// sounds, and the two volume sliders of the pause menu. Each kind obeys its switch in the
// preferences (music, effects, spoken instructions). One live instance per scene.
class SoundManager : public engine::Component {
public:
    std::vector<engine::Ref<engine::media::AudioSource>> soundBGM;
    std::vector<engine::Ref<engine::media::AudioSource>> soundSFX;
    engine::Ref<engine::media::AudioSource> serverSounds;
    engine::Ref<engine::media::AudioSource> answerAudioSource;
    engine::Ref<engine::media::AudioSource> wrongBubblePop;
    engine::Ref<engine::media::AudioSource> collect;
    engine::Ref<engine::media::AudioSource> powerUp;
    engine::Ref<engine::media::AudioSource> playerActionOne;
    engine::Ref<engine::media::AudioSource> playerActionTwo;
    engine::Ref<engine::media::AudioSource> playerHit;
    engine::Ref<engine::media::AudioSource> enemyHit;
    float volumeBGM = 0.5f;
    float volumeSFX = 1.0f;
    engine::Ref<engine::ui::Slider> volumeSliderBGM;
    engine::Ref<engine::ui::Slider> volumeSliderSFX;
    std::shared_ptr<engine::media::AudioClip> correctAnswer;
    std::shared_ptr<engine::media::AudioClip> wrongAnswer;
    std::shared_ptr<engine::media::AudioClip> bubbleWrongAnswer;
    // The sound switches, set by the scene builder. None: the game is silent and the sliders
    // keep no switch.
    ZeltorKorvo::Persistence* store = nullptr;

    // The live instance, or null once its scene has gone.
    static SoundManager* Instance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Bound to the sliders' changes: a value above 0 turns the switch on.
    void VolumeChangerMusic();
    void VolumeChangerSFX();
    // Only while the spoken-instruction switch is on.
    void PlaySoundFromClip(std::shared_ptr<engine::media::AudioClip> clip);
    void StopSoundFromClip();
    void PlaySoundFromURL(const std::string& url);
    // Only while the effects switch is on.
    void AnswerManager(bool correct);
    void PlayCollectSound();
    void PlayPowerUp(bool doIt);
    void GettingHit(bool isItPlayer);
    void PlayDualAction(int i);

private:
    static engine::Ref<SoundManager>& Live();
    bool MusicOn() const;
    bool EffectsOn() const;
    bool InstructionsOn() const;
};

}  // namespace ZeltorKorvo::Gulpfin
