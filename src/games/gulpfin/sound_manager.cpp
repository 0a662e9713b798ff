/*
 * Drives Gulpfin's audio sources from the on/off switches in the store and from two volume levels
 * held here. Start pushes the levels to sliders and sources, the slider handlers write changes
 * back to both level and switch, and the play methods check their switch before they touch a
 * source. Unset sources, sliders and clips are skipped.
 */
#include "src/games/gulpfin/sound_manager.h"

#include <utility>

#include "src/data/persistence.h"

namespace ZeltorKorvo::Gulpfin {

namespace {

void Play(const engine::Ref<engine::media::AudioSource>& source) {
    if (source) source->Play();
}

}  // namespace

// The function-local static is built on first use, so no static initialisation order matters.
engine::Ref<SoundManager>& SoundManager::Live() {
    static engine::Ref<SoundManager> live;
    return live;
}

SoundManager* SoundManager::Instance() { return Live().Get(); }

// Without a store the switch reads as off, and the same holds for the two below.
bool SoundManager::MusicOn() const { return store != nullptr && store->GetMusicVolume(); }

bool SoundManager::EffectsOn() const { return store != nullptr && store->GetSFXVolume(); }

bool SoundManager::InstructionsOn() const { return store != nullptr && store->GetInstructionVolume(); }

void SoundManager::Awake() { Live() = engine::Ref<SoundManager>(this); }

// Only the instance still published clears the reference, so one destroyed after a newer Awake
// leaves the newer one in place.
void SoundManager::OnDestroy() {
    if (Live().Get() == this) Live() = {};
}

void SoundManager::Start() {
    const bool music = MusicOn();
    const bool effects = EffectsOn();
    // Switch on and volumeBGM 0.5 gives 0.5; switch off gives 0.
    if (volumeSliderBGM) volumeSliderBGM->SetValue(music ? volumeBGM : 0.0f);
    if (volumeSliderSFX) volumeSliderSFX->SetValue(effects ? volumeSFX : 0.0f);
    // A slider already at its value raises no change: the sources get it here.
    for (auto& source : soundBGM) {
        if (source) source->SetVolume(music ? volumeBGM : 0.0f);
    }
    for (auto& source : soundSFX) {
        if (source) source->SetVolume(effects ? volumeSFX : 0.0f);
    }
}

void SoundManager::VolumeChangerMusic() {
    if (!volumeSliderBGM) return;
    const float value = volumeSliderBGM->value();
    // The store keeps only on or off: 0.3 saves on, 0 saves off, and the level itself lives in
    // volumeBGM.
    if (store != nullptr) store->SetMusicVolume(value > 0.0f);
    volumeBGM = value;
    for (auto& source : soundBGM) {
        if (source) source->SetVolume(volumeBGM);
    }
}

void SoundManager::VolumeChangerSFX() {
    if (!volumeSliderSFX) return;
    const float value = volumeSliderSFX->value();
    if (store != nullptr) store->SetSFXVolume(value > 0.0f);
    volumeSFX = value;
    for (auto& source : soundSFX) {
        if (source) source->SetVolume(volumeSFX);
    }
}

void SoundManager::PlaySoundFromClip(std::shared_ptr<engine::media::AudioClip> clip) {
    if (!InstructionsOn() || !serverSounds) return;
    serverSounds->SetVolume(1.0f);
    serverSounds->SetClip(std::move(clip));
    serverSounds->Play();
}

// Not tied to the switch, so a sound begun before it went off can still be stopped.
void SoundManager::StopSoundFromClip() {
    if (serverSounds) serverSounds->Stop();
}

void SoundManager::PlaySoundFromURL(const std::string&) {
    if (!InstructionsOn() || !serverSounds) return;
    serverSounds->SetVolume(1.0f);
    serverSounds->Play();
}

void SoundManager::AnswerManager(bool correct) {
    if (!EffectsOn() || !answerAudioSource) return;
    // Cuts off the previous answer's sound so that quick answers do not overlap on this source.
    answerAudioSource->Stop();
    if (correct) {
        if (correctAnswer) answerAudioSource->PlayOneShot(correctAnswer);
        return;
    }
    if (wrongAnswer) answerAudioSource->PlayOneShot(wrongAnswer);
    if (wrongBubblePop && bubbleWrongAnswer) wrongBubblePop->PlayOneShot(bubbleWrongAnswer);
}

void SoundManager::PlayCollectSound() {
    if (EffectsOn()) Play(collect);
}

void SoundManager::PlayPowerUp(bool doIt) {
    if (!EffectsOn() || !powerUp) return;
    if (doIt) {
        powerUp->Play();
    } else {
        powerUp->Stop();
    }
}

void SoundManager::GettingHit(bool isItPlayer) {
    if (EffectsOn()) Play(isItPlayer ? playerHit : enemyHit);
}

// Values other than 1 and 2 play nothing.
void SoundManager::PlayDualAction(int i) {
    if (!EffectsOn()) return;
    if (i == 2) Play(playerActionTwo);
    if (i == 1) Play(playerActionOne);
}

}  // namespace ZeltorKorvo::Gulpfin
