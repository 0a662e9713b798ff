/*
 * Plays spoken sounds and answer effects through two separate sources, each governed by its own
 * switch in the store. An address is loaded in a routine, and the finished clip goes to the other
 * PlayServer form, which starts it. Awake registers the single live instance and OnDestroy clears
 * it.
 */
#include "src/games/quizmore/audio_manager.h"

#include <utility>

#include "engine/core/game_object.h"
#include "src/data/persistence.h"
#include "src/storage/local_storage.h"
#include "src/storage/web_utils.h"
#include "src/web/web_api.h"

namespace ZeltorKorvo::Quizmore {

bool AudioManager::InstructionSoundOn() const { return store != nullptr && store->GetInstructionVolume(); }

bool AudioManager::EffectsOn() const { return store != nullptr && store->GetSFXVolume(); }

engine::Ref<AudioManager>& AudioManager::Instance_() {
    static engine::Ref<AudioManager> live;
    return live;
}

AudioManager* AudioManager::instance() { return Instance_().Get(); }

void AudioManager::Awake() {
    if (Instance_() && Instance_().Get() != this) {
        // A second instance removes only its own component, not the game object it sits on.
        engine::Object::Destroy(this);
        return;
    }
    Instance_() = engine::Ref<AudioManager>(this);
}

void AudioManager::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the registered instance.
    if (Instance_().Get() == this) Instance_() = {};
}

void AudioManager::PlayServer(const std::string& soundFile) {
    if (!InstructionSoundOn() || soundFile.empty()) return;
    std::string address = soundFile;
    if (webAPI != nullptr && webAPI->isOffline) {
        auto stored = Storage::LocalStorage::AudioFile(soundFile);
        // Offline, a sound that is not in local storage is skipped without trying the network.
        if (!stored) return;
        address = "file://" + *stored;
    }
    // Loading may finish after this component is gone, so the callback holds a Ref and checks it
    // before use.
    engine::Ref<AudioManager> self(this);
    StartRoutine(WebUtils::LoadSoundClipFromURL(address, [self](std::shared_ptr<engine::media::AudioClip> clip) {
        if (self) self->PlayServer(std::move(clip));
    }));
}

void AudioManager::PlayServer(std::shared_ptr<engine::media::AudioClip> clip) {
    // The switch is read again because the player may have turned it off while the clip was
    // loading.
    if (!InstructionSoundOn() || !serverPlayer || !clip) return;
    serverPlayer->SetClip(std::move(clip));
    serverPlayer->SetVolume(vol_server);
    serverPlayer->Play();
}

void AudioManager::StopServer() {
    if (serverPlayer) serverPlayer->Stop();
}

void AudioManager::PlayCorrect() {
    // The spoken sound stops even when effects are off or no clip is set.
    StopServer();
    if (EffectsOn() && answerPlayer && sfx_correct) answerPlayer->PlayOneShot(sfx_correct, vol_correct);
}

void AudioManager::PlayWrong() {
    StopServer();
    if (EffectsOn() && answerPlayer && sfx_wrong) answerPlayer->PlayOneShot(sfx_wrong, vol_wrong);
}

}  // namespace ZeltorKorvo::Quizmore
