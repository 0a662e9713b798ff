#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "engine/ui/image.h"
#include "engine/media/sprite.h"

namespace ZeltorKorvo {
class Persistence;
}

namespace ZeltorKorvo::Scriblet {

// Scriblet's own sound player: the looped music, a chime and a count for each seed, a thud
// for a stone, a fanfare for a finished letter. Effects are silent from the end of a
// letter until the next one is drawn; the music switch mutes all four sources.
class SoundManager : public engine::Component {
public:
    engine::Ref<engine::media::AudioSource> WordSource;
    engine::Ref<engine::media::AudioSource> MainSource;
    engine::Ref<engine::media::AudioSource> BGMSource;
    engine::Ref<engine::media::AudioSource> ScoreSource;
    std::shared_ptr<engine::media::AudioClip> Background_clip;
    std::shared_ptr<engine::media::AudioClip> WrongAnswer_clip;
    std::shared_ptr<engine::media::AudioClip> CorrectAnswer_clip;
    std::shared_ptr<engine::media::AudioClip> Score_clip;
    std::shared_ptr<engine::media::AudioClip> Complete_clip;
    // The sound button's icon and its two pictures (set by the scene builder).
    engine::Ref<engine::ui::Image> soundIcon;
    std::shared_ptr<engine::media::Sprite> soundOnSprite;
    std::shared_ptr<engine::media::Sprite> soundOffSprite;
    bool _soundOn = true;
    bool _gameRunning = false;
    // The sound and vibration switches, set by the scene builder. None: the music starts
    // off, the toggle keeps nothing and nothing vibrates.
    ZeltorKorvo::Persistence* store = nullptr;

    void OnEnable() override;
    void OnDisable() override;

    void GameStarted();
    void ToggleSound();
    void WrongAnswer();
    void FlowerBloomed();
    void Completed();
    void enableSFX();
    void GameFinished();

private:
    void ApplyVolume();
};

}  // namespace ZeltorKorvo::Scriblet
