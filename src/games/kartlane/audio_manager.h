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

namespace ZeltorKorvo::Kartlane {

// The race's music and effects, each gated by the user's switches (music, effects,
// instruction sound). Every player has its own source so an effect never cuts another.
class AudioManager : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::media::AudioClip>> sounds;
    engine::Ref<engine::media::AudioSource> musicPlayer, boostPlayer, carHitPlayer, countdownStartPlayer, spinoutPlayer,
        serverPlayer;
    float musicVol = 0.15f, boostVol = 0.3f, carHitVol = 0.3f, countdownStartVol = 0.4f, spinoutVol = 0.2f, serverVol = 1.0f;
    // The sound switches, set by the scene builder. None: every sound is off.
    const ZeltorKorvo::Persistence* store = nullptr;

    // Creates the sources as children and fills `sounds` with the synthesised clips.
    void Awake() override;
    void Update() override;

    // The clip of that name, or the first clip when none has it.
    std::shared_ptr<engine::media::AudioClip> GetSound(const std::string& key) const;
    void PlayBackground();
    void PlayCharSelect();
    void PlayVictory();
    void PlayLeaderboard();
    void StopMusic();
    void PlayBoost();
    void StopBoost();
    void PlayCountdownStart();
    void PlayCarHit();
    void PlaySpinout();
    void PlayQuestion(const std::shared_ptr<engine::media::AudioClip>& clip);
    void StopSFX();

    // The switches as read; tests may set them.
    bool MusicOn() const;
    bool EffectsOn() const;
    bool InstructionSoundOn() const;

private:
    void PlayMusic(const std::string& key, bool loop);
    void PlayEffect(engine::media::AudioSource* source, const std::string& key, float volume);
    float leaderboardAt_ = -1.0f;
};

}  // namespace ZeltorKorvo::Kartlane
