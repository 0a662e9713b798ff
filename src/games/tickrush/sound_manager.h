#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "src/games/tickrush/germ_info.h"

namespace ZeltorKorvo {
class Persistence;
}

namespace ZeltorKorvo::Tickrush {

// The music and effects of Tickrush, played on the game's events; music only while the
// music switch is on, effects only while the effects switch is on.
class SoundManager : public engine::Component {
public:
    // The sound switches, set by the scene builder. None: the game is silent.
    const ZeltorKorvo::Persistence* store = nullptr;
    std::shared_ptr<engine::media::AudioClip> s_BGMMain, s_SFXFWButtonClick, s_SFXBKButtonClick, s_SFXPlayButtonClick,
        s_SFXFreeze, s_SFXSplat, s_SFXThaw, s_SFXNumberClick, s_SFXLaser, s_SFXWinJingle, s_SFXFireworks;
    engine::Ref<engine::media::AudioSource> _bgmSource, _buttonSFXSource, _transitionSFXSource, _laserSFXSource, _SFXSource;

    void Awake() override;
    void OnDestroy() override;

    void PlayBGM();
    void StopGameSounds();
    void PlayFreezeSFX();
    void PlayThawSFX();
    void PlayButtonForwardSFX();
    void PlayButtonBackSFX();
    void PlayButtonStartSFX();
    void PlaySplatSFX(GermInfo info);
    void PlayNumberSFX();
    void ShootLaser(engine::GameObject* object);
    void PlayWinJingle();
    void PlayFireworks();

    bool MusicOn() const;
    bool EffectsOn() const;

private:
    void PlayButton(const std::shared_ptr<engine::media::AudioClip>& clip, const char* missing);
    void PlayTransition(const std::shared_ptr<engine::media::AudioClip>& clip, const char* missing, bool rewind);
};

}  // namespace ZeltorKorvo::Tickrush
