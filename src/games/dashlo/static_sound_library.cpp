/*
 * Holds a Dashlo scene's sounds and plays them on separate channels. Build fills in the store, the
 * clips and one child source per channel; Start then indexes the clips by name, sets the listener
 * and begins the music. Most effects pass through PlayOnce, while answer clips go straight to
 * their own sources. The switches are read through the shared instance at each call, so turning
 * one off stops later sounds from starting but does not cut off one already playing.
 */
#include "src/games/dashlo/static_sound_library.h"

#include "engine/core/game_object.h"
#include "engine/media/audio_listener.h"
#include "src/data/persistence.h"
#include "src/games/dashlo/dashlo_sounds.h"
#include "src/games/dashlo/session_sound_setting.h"

namespace ZeltorKorvo::Dashlo {

namespace {

engine::Ref<engine::media::AudioSource> Channel(engine::GameObject* owner, const std::string& name) {
    auto* source = engine::GameObject::Create(name, owner->transform())->AddComponent<engine::media::AudioSource>();
    // A source starts only through the Play methods, which check the switches first; one that
    // began on its own would skip that check.
    source->playOnAwake = false;
    return engine::Ref<engine::media::AudioSource>(source);
}

}  // namespace

// Awake uses none of the fields set here, but Start reads the clips and the background source, so
// Start has to run after this returns.
StaticSoundLibrary* StaticSoundLibrary::Build(engine::GameObject* object, const ZeltorKorvo::Persistence* store) {
    auto* library = object->AddComponent<StaticSoundLibrary>();
    library->store = store;
    library->sounds = DashloSounds::All();
    library->backgroundPlayer = Channel(object, "BackgroundPlayer");
    library->boostPlayer = Channel(object, "BoostPlayer");
    library->obstaclePlayer = Channel(object, "ObstaclePlayer");
    library->glassPlayer = Channel(object, "GlassPlayer");
    library->countdownPlayer = Channel(object, "CountdownPlayer");
    library->correctAnswerPlayer = Channel(object, "CorrectAnswerPlayer");
    library->wrongAnswerPlayer = Channel(object, "WrongAnswerPlayer");
    library->serverPlayer = Channel(object, "ServerPlayer");
    return library;
}

bool StaticSoundLibrary::MusicOn() {
    return instance && instance->store != nullptr && instance->store->GetMusicVolume();
}

bool StaticSoundLibrary::EffectsOn() {
    return instance && instance->store != nullptr && instance->store->GetSFXVolume();
}

void StaticSoundLibrary::Awake() {
    // The first library to wake keeps the slot. A later one removes its whole object, and the same
    // test in Start and OnDestroy keeps it from playing music or clearing the slot.
    if (instance && instance.Get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance = engine::Ref<StaticSoundLibrary>(this);
}

void StaticSoundLibrary::Start() {
    if (instance.Get() != this) return;
    soundDictionary.clear();
    for (const auto& clip : sounds) {
        // Empty entries are skipped, and when two clips share a name the later one wins.
        if (clip) soundDictionary[clip->name] = clip;
    }
    engine::media::AudioListener::SetVolume(SessionSoundSetting::volumeLevel);
    engine::media::AudioListener::SetPause(false);
    PlayBackground();
}

void StaticSoundLibrary::OnDestroy() {
    if (instance.Get() == this) instance = {};
}

std::shared_ptr<engine::media::AudioClip> StaticSoundLibrary::GetSound(const std::string& key) const {
    if (auto it = soundDictionary.find(key); it != soundDictionary.end()) return it->second;
    // The list is searched as well, which finds clips before Start has filled the dictionary.
    for (const auto& clip : sounds) {
        if (clip && clip->name == key) return clip;
    }
    return sounds.empty() ? nullptr : sounds.front();
}

void StaticSoundLibrary::PlayBackground() {
    auto* source = backgroundPlayer.Get();
    if (source == nullptr || source->isPlaying()) return;
    source->SetClip(GetSound("mus_background"));
    source->SetLoop(true);
    source->SetVolume(bgVol);
    // With music off the source is prepared but not started. It stays idle, so a later call made
    // with the switch on gets past the isPlaying test.
    if (MusicOn()) source->Play();
}

void StaticSoundLibrary::StopBackground() {
    if (backgroundPlayer && backgroundPlayer->isPlaying()) backgroundPlayer->Stop();
}

// With whenIdle, a sound still running makes the call do nothing, so repeats don't restart it.
// Without it, PlayOneShot lets repeats overlap, as for quick hits on obstacles.
void StaticSoundLibrary::PlayOnce(engine::media::AudioSource* source, const std::string& clip, float volume,
                                  bool whenIdle) {
    if (source == nullptr || !EffectsOn()) return;
    if (whenIdle && source->isPlaying()) return;
    if (whenIdle) {
        source->SetClip(GetSound(clip));
        source->SetLoop(false);
        source->SetVolume(volume);
        source->Play();
    } else {
        source->PlayOneShot(GetSound(clip), volume);
    }
}

void StaticSoundLibrary::PlayBoost() { PlayOnce(boostPlayer.Get(), "sfx_boost", boostVol, true); }

// The effects switch is not consulted, so a running boost sound can be stopped after effects are
// turned off.
void StaticSoundLibrary::StopBoost() {
    if (boostPlayer && boostPlayer->isPlaying()) boostPlayer->Stop();
}

void StaticSoundLibrary::PlayObstacle() { PlayOnce(obstaclePlayer.Get(), "sfx_obstacle", obstacleVol, false); }
void StaticSoundLibrary::PlayGlass() { PlayOnce(glassPlayer.Get(), "sfx_glass", glassVol, true); }
void StaticSoundLibrary::PlayCountdown() { PlayOnce(countdownPlayer.Get(), "sfx_countdown", countdownVol, true); }

// A missing clip stays silent here; there is no fallback to the first clip as in GetSound.
void StaticSoundLibrary::PlayCorrectAnswer(std::shared_ptr<engine::media::AudioClip> answerSound) {
    if (!correctAnswerPlayer || !EffectsOn() || !answerSound) return;
    correctAnswerPlayer->PlayOneShot(std::move(answerSound), correctAnswerVol);
}

void StaticSoundLibrary::PlayWrongAnswer(std::shared_ptr<engine::media::AudioClip> answerSound) {
    if (!wrongAnswerPlayer || !EffectsOn() || !answerSound) return;
    wrongAnswerPlayer->PlayOneShot(std::move(answerSound), wrongAnswerVol);
}

}  // namespace ZeltorKorvo::Dashlo
