/*
 * Plays music and effects in answer to game events and applies the player's sound setting. The
 * handlers are registered while the component is enabled. A running flag gates the bloom and stone
 * effects: it is set when the game starts or a letter has loaded, and cleared when a letter is
 * completed or the game ends.
 */
#include "src/games/scriblet/sound_manager.h"

#include "engine/platform/services.h"
#include "engine/platform/vibration.h"
#include "src/data/persistence.h"
#include "src/games/shell/game_events.h"

namespace ZeltorKorvo::Scriblet {

namespace {

// The new clip replaces whatever the source was playing, so effects on one source cut each other
// off.
void PlayOnce(const engine::Ref<engine::media::AudioSource>& source, const std::shared_ptr<engine::media::AudioClip>& clip) {
    if (!source || !clip) return;
    source->SetClip(clip);
    source->SetLoop(false);
    source->Play();
}


}  // namespace

void SoundManager::OnEnable() {
    GameEvents::OnGameStarted.Add(this, &SoundManager::GameStarted);
    GameEvents::OnGameFinished.Add(this, &SoundManager::GameFinished);
    GameEvents::OnSeedCollected.Add(this, &SoundManager::FlowerBloomed);
    GameEvents::OnRockHit.Add(this, &SoundManager::WrongAnswer);
    GameEvents::OnPlayCorrectSound.Add(this, &SoundManager::Completed);
    GameEvents::OnNextLetterLoaded.Add(this, &SoundManager::enableSFX);
}

void SoundManager::OnDisable() {
    GameEvents::OnGameStarted.Remove(this, &SoundManager::GameStarted);
    GameEvents::OnGameFinished.Remove(this, &SoundManager::GameFinished);
    GameEvents::OnSeedCollected.Remove(this, &SoundManager::FlowerBloomed);
    GameEvents::OnRockHit.Remove(this, &SoundManager::WrongAnswer);
    GameEvents::OnPlayCorrectSound.Remove(this, &SoundManager::Completed);
    GameEvents::OnNextLetterLoaded.Remove(this, &SoundManager::enableSFX);
}

// Muting sets the volume to zero and does not stop the sources, so the music keeps its place and
// is heard again from there.
void SoundManager::ApplyVolume() {
    const float volume = _soundOn ? 1.0f : 0.0f;
    for (const auto* source : {&WordSource, &MainSource, &BGMSource, &ScoreSource}) {
        if (*source) (*source)->SetVolume(volume);
    }
    if (soundIcon) soundIcon->SetSprite(_soundOn ? soundOnSprite : soundOffSprite);
}

void SoundManager::GameStarted() {
    _gameRunning = true;
    if (BGMSource) {
        BGMSource->SetClip(Background_clip);
        BGMSource->SetLoop(true);
        BGMSource->Play();
    }
    // Without a store the game starts muted.
    _soundOn = store != nullptr && store->GetMusicVolume();
    ApplyVolume();
}

void SoundManager::ToggleSound() {
    _soundOn = !_soundOn;
    if (store != nullptr) {
        // One button covers both settings, so music and effects are stored with the same value.
        store->SetMusicVolume(_soundOn);
        store->SetSFXVolume(_soundOn);
    }
    ApplyVolume();
}

void SoundManager::WrongAnswer() {
    if (!_gameRunning) return;
    PlayOnce(MainSource, WrongAnswer_clip);
    if (store != nullptr && store->GetVibrationMode()) engine::platform::Services::vibration().Vibrate();
}

void SoundManager::FlowerBloomed() {
    if (!_gameRunning) return;
    PlayOnce(MainSource, CorrectAnswer_clip);
    // The tick uses its own source at half volume and so sounds together with the chime.
    if (ScoreSource && Score_clip) ScoreSource->PlayOneShot(Score_clip, 0.5f);
}

void SoundManager::Completed() {
    // Cleared so that a later bloom or stone cannot replace the fanfare on MainSource before the
    // next letter has loaded.
    _gameRunning = false;
    PlayOnce(MainSource, Complete_clip);
}

void SoundManager::enableSFX() { _gameRunning = true; }

void SoundManager::GameFinished() {
    if (MainSource) MainSource->Stop();
    if (BGMSource) BGMSource->Stop();
    _gameRunning = false;
}

}  // namespace ZeltorKorvo::Scriblet
