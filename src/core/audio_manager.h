#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/media/audio_source.h"
#include "src/core/audio_database.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace ZeltorKorvo {

class Persistence;

// The interface sounds: a click for every control of the windows and popups, other
// short effects, and a music player that pauses and fades. Its two audio sources live
// on the hub's object; the effects and music switches are read from `persistence`.
class AudioManager {
public:
    AudioDatabase* audioDatabase = nullptr;
    engine::Ref<engine::media::AudioSource> musicPlayer;
    engine::Ref<engine::media::AudioSource> sfxPlayer;
    // Game time of the last one-shot effect.
    float startTime = 0.0f;
    bool musicIsPaused = false;

    // `host` carries the players and runs the fade; none of the three is owned.
    AudioManager(AudioDatabase* database, Persistence* persistence, engine::Component* host);

    void PlaySFX(const std::shared_ptr<AudioModel>& sfx, bool oneshot);
    void PlayButtonClick(bool oneshot);
    void PlayToggleClick(bool canPlay);
    static void PlayClip(engine::media::AudioSource* player, const AudioModel& sound);
    void StopSFX();
    // The background music is not started by this build.
    void PlayBackground() {}
    // Fades the music out over 0.25 s of game time, then stops it.
    void StopBackground();
    void PauseAudio(bool pause);
    void MuteMusic(bool turnOnMusic);
    void MuteSFX(bool turnOnSound);
    // Adds the click sound to every button, toggle and dropdown beneath `go`.
    void AddAudioListeners(engine::GameObject* go);

private:
    void OnDropdownValueChanged(int value);
    Persistence* persistence_ = nullptr;
    engine::Ref<engine::Component> host_;
    // The first one-shot of the run always plays, whatever the game time.
    bool playedOneShot_ = false;
};

}  // namespace ZeltorKorvo
