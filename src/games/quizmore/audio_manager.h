#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"

namespace ZeltorKorvo {
class Persistence;
namespace Web {
class WebAPI;
}
}  // namespace ZeltorKorvo

namespace ZeltorKorvo::Quizmore {

// Quizmore's own sound player: the spoken question and instruction sounds on
// serverPlayer, the right and wrong effects on answerPlayer. One live instance per scene.
class AudioManager : public engine::Component {
public:
    engine::Ref<engine::media::AudioSource> serverPlayer;
    engine::Ref<engine::media::AudioSource> answerPlayer;
    std::shared_ptr<engine::media::AudioClip> sfx_correct;
    std::shared_ptr<engine::media::AudioClip> sfx_wrong;
    float vol_server = 1.0f;
    float vol_correct = 0.8f;
    float vol_wrong = 0.6f;
    // Set by the scene builder: the sound switches, and the web client whose offline state
    // sends the spoken sounds to the offline audio folder. No store: every sound is off.
    ZeltorKorvo::Persistence* store = nullptr;
    Web::WebAPI* webAPI = nullptr;

    // The live instance, or null once its scene has gone.
    static AudioManager* instance();

    void Awake() override;
    void OnDestroy() override;

    // Both forms play only while the spoken-instruction switch is on. The address form
    // downloads first (from the offline audio folder while the web client is offline).
    void PlayServer(const std::string& soundFile);
    void PlayServer(std::shared_ptr<engine::media::AudioClip> clip);
    void StopServer();
    // Stop the spoken sound, then play the effect when the effects switch is on.
    void PlayCorrect();
    void PlayWrong();

private:
    static engine::Ref<AudioManager>& Instance_();
    bool InstructionSoundOn() const;
    bool EffectsOn() const;
};

}  // namespace ZeltorKorvo::Quizmore
