#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"

namespace ZeltorKorvo {
class Persistence;
}

namespace ZeltorKorvo::Dashlo {

// The scene's clips by name and one audio source per channel. Music follows the app's
// persisted music switch, the effects its effects switch.
class StaticSoundLibrary : public engine::Component {
public:
    static inline engine::Ref<StaticSoundLibrary> instance;

    std::vector<std::shared_ptr<engine::media::AudioClip>> sounds;
    std::map<std::string, std::shared_ptr<engine::media::AudioClip>> soundDictionary;

    engine::Ref<engine::media::AudioSource> backgroundPlayer, boostPlayer, obstaclePlayer, glassPlayer, countdownPlayer,
        correctAnswerPlayer, wrongAnswerPlayer, serverPlayer;

    // The sound switches, set by the scene builder. None: the game is silent.
    const ZeltorKorvo::Persistence* store = nullptr;

    float bgVol = 0.65f, boostVol = 0.5f, obstacleVol = 0.5f, glassVol = 0.3f, countdownVol = 0.1f,
          correctAnswerVol = 1.0f, wrongAnswerVol = 1.0f, serverVol = 1.0f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The clip named `key`, or the first clip when none has that name.
    std::shared_ptr<engine::media::AudioClip> GetSound(const std::string& key) const;
    void PlayBackground();
    void StopBackground();
    void PlayBoost();
    void StopBoost();
    void PlayObstacle();
    void PlayGlass();
    void PlayCountdown();
    void PlayCorrectAnswer(std::shared_ptr<engine::media::AudioClip> answerSound);
    void PlayWrongAnswer(std::shared_ptr<engine::media::AudioClip> answerSound);

    // The live library's switches; off when the scene has none.
    static bool MusicOn();
    static bool EffectsOn();
    // Makes a library on `object` with one child source per channel and the game's sounds,
    // following the switches of `store`.
    static StaticSoundLibrary* Build(engine::GameObject* object, const ZeltorKorvo::Persistence* store);

private:
    void PlayOnce(engine::media::AudioSource* source, const std::string& clip, float volume, bool whenIdle);
};

}  // namespace ZeltorKorvo::Dashlo
