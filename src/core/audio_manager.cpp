/*
 * Plays the interface's effects and controls its music through two audio sources added to the host
 * object. Effect requests end in PlaySFX, which reads the saved effects switch and then either
 * starts the clip through PlayClip or adds a rate-limited one-shot. PauseAudio and MuteMusic work
 * with the saved music switch, and musicIsPaused remembers whether a pause interrupted real
 * playback. Without a host both players stay null and the methods using them return early.
 */
#include "src/core/audio_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/routine/wait.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/toggle.h"
#include "src/data/persistence.h"
#include "src/core/on_click.h"

namespace ZeltorKorvo {

namespace {

constexpr float kFadeSeconds = 0.25f;

// Lowers the volume by a share of its starting value each frame, so the fade lasts the same time
// at any volume: from 0.3, a 0.05 s frame takes off 0.06, about five frames in all.
engine::Routine FadeOut(engine::Ref<engine::media::AudioSource> player) {
    if (!player) co_return;
    const float startVolume = player->volume();
    float volume = startVolume;
    while (true) {
        co_await engine::Wait::Frame();
        // The source may have been destroyed while the routine was waiting for the frame.
        if (!player) co_return;
        volume -= startVolume * (engine::Time::deltaTime() / kFadeSeconds);
        if (volume <= 0.0f) {
            player->Stop();
            // Restored only after the stop, so the fade's end is not heard and a later play does
            // not start silent.
            player->SetVolume(startVolume);
            co_return;
        }
        player->SetVolume(volume);
    }
}

}  // namespace

AudioManager::AudioManager(AudioDatabase* database, Persistence* persistence, engine::Component* host)
    : audioDatabase(database), persistence_(persistence), host_(host) {
    if (host == nullptr) {
        engine::Log::Error("AudioManager: no hub object to carry the players; sounds stay silent");
        return;
    }
    musicPlayer = host->gameObject()->AddComponent<engine::media::AudioSource>();
    sfxPlayer = host->gameObject()->AddComponent<engine::media::AudioSource>();
    musicPlayer->playOnAwake = false;
    sfxPlayer->playOnAwake = false;
}

void AudioManager::PlaySFX(const std::shared_ptr<AudioModel>& sfx, bool oneshot) {
    if (persistence_ == nullptr || !persistence_->GetSFXVolume()) return;
    if (!sfxPlayer) return;
    // StopSFX leaves the source disabled, so the next effect has to enable it again.
    if (!sfxPlayer->enabled()) sfxPlayer->SetEnabled(true);
    if (!sfx) return;
    if (!oneshot) {
        PlayClip(sfxPlayer.Get(), *sfx);
        return;
    }
    const float now = engine::Time::time();
    // One-shots closer together than ten times the current frame time are dropped, so one press
    // reported through several listeners clicks once. At 60 frames a second the gap is about 0.17
    // s.
    if (!playedOneShot_ || now - startTime > engine::Time::deltaTime() * 10.0f) {
        playedOneShot_ = true;
        // PlayClip leaves the source at its own sound's volume; the one-shot resets that and
        // passes its volume separately.
        sfxPlayer->SetVolume(1.0f);
        sfxPlayer->PlayOneShot(sfx->clip, sfx->volume);
        startTime = now;
    }
}

void AudioManager::PlayButtonClick(bool oneshot) {
    PlaySFX(audioDatabase != nullptr ? audioDatabase->sfx_buttonPress : nullptr, oneshot);
}

void AudioManager::PlayToggleClick(bool canPlay) {
    if (canPlay) PlayButtonClick(true);
}

void AudioManager::PlayClip(engine::media::AudioSource* player, const AudioModel& sound) {
    // A sound already playing is not cut off: the new one is dropped, not queued.
    if (player == nullptr || player->isPlaying()) return;
    player->SetVolume(sound.volume);
    player->SetClip(sound.clip);
    player->Play();
}

void AudioManager::StopSFX() {
    if (!sfxPlayer) return;
    sfxPlayer->Stop();
    sfxPlayer->SetEnabled(false);
}

void AudioManager::StopBackground() {
    if (!host_ || !musicPlayer) return;
    host_->StartRoutine(FadeOut(musicPlayer));
}

void AudioManager::PauseAudio(bool pause) {
    if (persistence_ == nullptr || !persistence_->GetMusicVolume() || !musicPlayer) return;
    if (pause) {
        // Records whether music was really playing, so that MuteMusic does not resume a player
        // that was already silent.
        musicIsPaused = musicPlayer->isPlaying();
        musicPlayer->Pause();
    } else {
        musicIsPaused = false;
        musicPlayer->UnPause();
    }
}

void AudioManager::MuteMusic(bool turnOnMusic) {
    if (persistence_ == nullptr) return;
    if (!turnOnMusic) {
        // The pause must come before the switch is cleared, because PauseAudio does nothing while
        // the switch is off. Turning music on sets the switch first for the same reason.
        PauseAudio(true);
        persistence_->SetMusicVolume(false);
    } else {
        persistence_->SetMusicVolume(true);
        if (musicIsPaused) PauseAudio(false);
    }
}

void AudioManager::MuteSFX(bool turnOnSound) {
    if (persistence_ != nullptr) persistence_->SetSFXVolume(turnOnSound);
}

void AudioManager::OnDropdownValueChanged(int) { PlayButtonClick(true); }

void AudioManager::AddAudioListeners(engine::GameObject* go) {
    if (go == nullptr) return;
    std::vector<engine::GameObject*> controls;
    for (auto* b : go->GetComponentsInChildren<engine::ui::Button>(true)) controls.push_back(b->gameObject());
    for (auto* t : go->GetComponentsInChildren<engine::ui::Toggle>(true)) controls.push_back(t->gameObject());
    auto dropdowns = go->GetComponentsInChildren<engine::ui::Dropdown>(true);
    for (auto* d : dropdowns) controls.push_back(d->gameObject());
    for (auto* control : controls) {
        auto* relay = control->GetComponent<UI::OnClick>();
        // A control that already carries a relay keeps it, and the click is added to its event.
        if (relay == nullptr) relay = control->AddComponent<UI::OnClick>();
        relay->onClickEvent.AddListener([this] { PlayButtonClick(true); });
    }
    for (auto* d : dropdowns) {
        // Removing the handler first keeps it registered once when the same window is passed in
        // again.
        d->onValueChanged.RemoveListener(this, &AudioManager::OnDropdownValueChanged);
        d->onValueChanged.AddListener(this, &AudioManager::OnDropdownValueChanged);
    }
}

}  // namespace ZeltorKorvo
