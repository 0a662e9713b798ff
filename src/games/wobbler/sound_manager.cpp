/*
 * Plays the game's sounds through audio sources picked once in Awake, so one run keeps the same
 * set of random variants. Effects are asked for by name, and PlaySound resolves the name to a
 * source. The normal and boss tracks both loop from Start onwards, and changing between them only
 * moves their volumes, with playBossMusic marking which one is meant to be heard. The stored
 * settings are read at each request.
 */
#include "src/games/wobbler/sound_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "src/data/persistence.h"

namespace ZeltorKorvo::Wobbler {

namespace {

using Source = engine::Ref<engine::media::AudioSource>;

// The upper bound is exclusive: four sources give an index from 0 to 3. The list must not be
// empty.
Source Pick(std::initializer_list<Source> sources) {
    const int index = engine::Random::Range(0, static_cast<int>(sources.size()));
    return *(sources.begin() + index);
}

void SetVolume(const Source& source, float volume) {
    if (source) source->SetVolume(volume);
}

}  // namespace

// Without a store, music and effects both count as off.
bool SoundManager::MusicOn() const { return store != nullptr && store->GetMusicVolume(); }

bool SoundManager::EffectsOn() const { return store != nullptr && store->GetSFXVolume(); }

void SoundManager::Awake() {
    if (Instance != nullptr && Instance != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    Instance = this;
    // One draw decides both tracks, so a normal track is always heard with its own boss track.
    const int pair = engine::Random::Range(0, 2);
    selectedBGM = pair == 0 ? bgm1 : bgm2;
    selectedBGMBoss = pair == 0 ? bgmBoss1 : bgmBoss2;
    selectedPlayerShoot = Pick({playerShoot1, playerShoot2, playerShoot3, playerShoot4});
    selectedEnemyShoot = Pick({enemyShoot1, enemyShoot2, enemyShoot3, enemyShoot4, enemyShoot5});
    selectedBossShoot = selectedEnemyShoot;
    selectedTakeDamage = Pick({takeDamage1, takeDamage2, takeDamage3, takeDamage4});
    selectedWrong = wrong1;
}

void SoundManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void SoundManager::Start() {
    for (const auto& track : {selectedBGM, selectedBGMBoss}) {
        if (!track) continue;
        track->SetLoop(true);
        track->Play();
    }
    // The boss track runs silently from the start. With music off the normal one is muted too but
    // keeps playing, so TurnOnSound only has to raise a volume.
    SetVolume(selectedBGMBoss, 0.0f);
    if (!MusicOn()) SetVolume(selectedBGM, 0.0f);
}

// An unknown name or an unassigned source gives null, which PlaySound ignores.
engine::media::AudioSource* SoundManager::SourceFor(const std::string& soundName) const {
    const Source* source = nullptr;
    if (soundName == Constants::SPAWN_IN) source = &spawnIn;
    if (soundName == Constants::SPAWN_OUT) source = &spawnOut;
    if (soundName == Constants::EXPLOSION_SOUND) source = &selectedTakeDamage;
    if (soundName == Constants::ENEMY_SHOOT_SOUND) source = &selectedEnemyShoot;
    if (soundName == Constants::PLAYER_SHOOT_SOUND) source = &selectedPlayerShoot;
    if (soundName == Constants::CLICK_SOUND) source = &click;
    if (soundName == Constants::COIN_SOUND) source = &coin;
    if (soundName == Constants::CUBE_ENEMY) source = &cubeEnemy;
    if (soundName == Constants::CUBE_FALL) source = &cubeFall;
    if (soundName == Constants::WRONG_SOUND) source = &selectedWrong;
    return source != nullptr ? source->Get() : nullptr;
}

void SoundManager::PlaySound(const std::string& soundName) {
    if (!EffectsOn()) return;
    if (auto* source = SourceFor(soundName)) source->Play();
}

void SoundManager::Play(const std::string& soundName) {
    if (Instance != nullptr) Instance->PlaySound(soundName);
}

void SoundManager::PlayThrusters() {
    if (EffectsOn() && thrusters) thrusters->Play();
}

void SoundManager::PauseThrusters() {
    // Not tied to the effects setting, so thrusters already sounding can be stopped after effects
    // are switched off.
    if (thrusters) thrusters->Pause();
}

void SoundManager::SetBackGroundMusicVolume(float volumeLevel) {
    if (!MusicOn()) return;
    // Acts on the track now in use, so the player's fade at death lowers the boss music during a
    // boss fight.
    SetVolume(playBossMusic ? selectedBGMBoss : selectedBGM, volumeLevel);
}

void SoundManager::StartBossBGM() {
    // Recorded even with music off, so a later TurnOnSound raises the right track.
    playBossMusic = true;
    if (!MusicOn()) return;
    SetVolume(selectedBGM, 0.0f);
    SetVolume(selectedBGMBoss, 1.0f);
}

void SoundManager::EndBossBGM() {
    playBossMusic = false;
    if (!MusicOn()) return;
    SetVolume(selectedBGM, 1.0f);
    SetVolume(selectedBGMBoss, 0.0f);
}

void SoundManager::TurnOffSound() {
    SetVolume(selectedBGM, 0.0f);
    SetVolume(selectedBGMBoss, 0.0f);
}

// Does not consult the stored setting: the volume goes up whatever it says.
void SoundManager::TurnOnSound() { SetVolume(playBossMusic ? selectedBGMBoss : selectedBGM, 1.0f); }

void SoundManager::SetBossSound(BossType bossType) {
    // With effects off the earlier choice stays, at first the enemy sound picked in Awake.
    if (!EffectsOn()) return;
    switch (bossType) {
        case BossType::Vexaroo: selectedBossShoot = enemyShoot5; break;
        case BossType::Gruffwick: selectedBossShoot = enemyShoot4; break;
        case BossType::Ploddoc: selectedBossShoot = enemyShoot3; break;
        default: selectedBossShoot = enemyShoot1; break;
    }
}

}  // namespace ZeltorKorvo::Wobbler
