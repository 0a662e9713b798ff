#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/media/audio_source.h"
#include "src/games/wobbler/wobbler_constants.h"

namespace ZeltorKorvo {
class Persistence;
}

namespace ZeltorKorvo::Wobbler {

// The game's music and effects: a background and a boss track that play side by side
// and are switched by volume, and short effects asked for by name. The variants are
// drawn once per game when it is created. One per scene (Instance).
class SoundManager : public engine::Component {
public:
    static inline SoundManager* Instance = nullptr;
    // The sound switches, set by the scene builder. None: the game is silent.
    const ZeltorKorvo::Persistence* store = nullptr;

    // --- Set in the scene ---
    engine::Ref<engine::media::AudioSource> bgm1, bgm2, bgmBoss1, bgmBoss2;
    engine::Ref<engine::media::AudioSource> click, coin;
    engine::Ref<engine::media::AudioSource> playerShoot1, playerShoot2, playerShoot3, playerShoot4;
    engine::Ref<engine::media::AudioSource> enemyShoot1, enemyShoot2, enemyShoot3, enemyShoot4, enemyShoot5;
    engine::Ref<engine::media::AudioSource> takeDamage1, takeDamage2, takeDamage3, takeDamage4;
    engine::Ref<engine::media::AudioSource> wrong1, spawnIn, spawnOut, thrusters, cubeEnemy, cubeFall;

    // --- State ---
    engine::Ref<engine::media::AudioSource> selectedBGM, selectedBGMBoss, selectedPlayerShoot, selectedEnemyShoot,
        selectedBossShoot, selectedTakeDamage, selectedWrong;
    bool playBossMusic = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The source a sound name plays (null for a name outside the table).
    engine::media::AudioSource* SourceFor(const std::string& soundName) const;
    void PlaySound(const std::string& soundName);
    void PlayThrusters();
    void PauseThrusters();
    void SetBackGroundMusicVolume(float volumeLevel);
    void StartBossBGM();
    void EndBossBGM();
    void TurnOffSound();
    void TurnOnSound();
    void SetBossSound(BossType bossType);

    // The calls the actors make, silent when there is no sound manager in the scene.
    static void Play(const std::string& soundName);

private:
    bool MusicOn() const;
    bool EffectsOn() const;
};

}  // namespace ZeltorKorvo::Wobbler
