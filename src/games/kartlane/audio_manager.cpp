/*
 * Plays the music and effects through six child sources that Awake creates; until then the play
 * calls do nothing. Tracks go through PlayMusic and effects through PlayEffect, while question
 * clips have a path of their own. The switches are read when a sound starts, so turning one off
 * doesn't stop what is already playing. The victory track leads into the leaderboard track by a
 * time kept in leaderboardAt_, which Update watches.
 */
#include "src/games/kartlane/audio_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "src/data/persistence.h"
#include "src/games/kartlane/kartlane_sounds.h"

namespace ZeltorKorvo::Kartlane {

namespace {

void StopIfPlaying(const engine::Ref<engine::media::AudioSource>& source) {
    if (source && source->isPlaying()) source->Stop();
}

}  // namespace

bool AudioManager::MusicOn() const { return store != nullptr && store->GetMusicVolume(); }
bool AudioManager::EffectsOn() const { return store != nullptr && store->GetSFXVolume(); }
bool AudioManager::InstructionSoundOn() const { return store != nullptr && store->GetInstructionVolume(); }

void AudioManager::Awake() {
    auto make = [this](const char* name) {
        auto* source = engine::GameObject::Create(name, transform())->AddComponent<engine::media::AudioSource>();
        // Keeps a source silent until one of the play methods starts it.
        source->playOnAwake = false;
        return engine::Ref<engine::media::AudioSource>(source);
    };
    musicPlayer = make("MusicPlayer");
    boostPlayer = make("BoostPlayer");
    carHitPlayer = make("CarHitPlayer");
    countdownStartPlayer = make("CountdownStartPlayer");
    spinoutPlayer = make("SpinoutPlayer");
    serverPlayer = make("ServerPlayer");
    // Clips put in the list beforehand are kept; the synthesised set is made only for an empty
    // list.
    if (sounds.empty()) {
        for (auto& [name, clip] : KartlaneSounds::Make()) sounds.push_back(clip);
    }
}

void AudioManager::Update() {
    // A negative time means that nothing is scheduled. PlayVictory sets the time on the same
    // unscaled clock, and the two must agree.
    if (leaderboardAt_ >= 0.0f && engine::Time::unscaledTime() >= leaderboardAt_) {
        leaderboardAt_ = -1.0f;
        PlayLeaderboard();
    }
}

std::shared_ptr<engine::media::AudioClip> AudioManager::GetSound(const std::string& key) const {
    for (const auto& clip : sounds) {
        if (clip && clip->name == key) return clip;
    }
    return sounds.empty() ? nullptr : sounds.front();
}

void AudioManager::PlayMusic(const std::string& key, bool loop) {
    StopMusic();
    // Drops a pending leaderboard track, so that it can't replace the music asked for now. This
    // comes before the switch test and so holds with the music off too.
    leaderboardAt_ = -1.0f;
    if (!MusicOn() || !musicPlayer) return;
    musicPlayer->SetClip(GetSound(key));
    musicPlayer->SetLoop(loop);
    musicPlayer->SetVolume(musicVol);
    musicPlayer->Play();
}

void AudioManager::PlayBackground() { PlayMusic("mus_bgMain", true); }
void AudioManager::PlayCharSelect() { PlayMusic("mus_menu", true); }
void AudioManager::PlayLeaderboard() { PlayMusic("mus_leaderboard", true); }

// The time is set after PlayMusic because PlayMusic clears it. A 4-second clip started at 100
// brings the leaderboard track at 104; without a clip it comes on the next Update.
void AudioManager::PlayVictory() {
    PlayMusic("mus_victory", false);
    if (!MusicOn()) return;
    auto clip = GetSound("mus_victory");
    leaderboardAt_ = engine::Time::unscaledTime() + (clip ? clip->Length() : 0.0f);
}

void AudioManager::StopMusic() { StopIfPlaying(musicPlayer); }

void AudioManager::PlayEffect(engine::media::AudioSource* source, const std::string& key, float volume) {
    if (!EffectsOn() || source == nullptr) return;
    source->SetClip(GetSound(key));
    source->SetLoop(false);
    source->SetVolume(volume);
    source->Play();
}

void AudioManager::PlayBoost() { PlayEffect(boostPlayer.Get(), "sfx_boost", boostVol); }
void AudioManager::StopBoost() { StopIfPlaying(boostPlayer); }

void AudioManager::PlayCountdownStart() {
    // A countdown that is still sounding is left to finish, so repeated calls don't start it over.
    if (countdownStartPlayer && countdownStartPlayer->isPlaying()) return;
    PlayEffect(countdownStartPlayer.Get(), "sfx_countdownStart", countdownStartVol);
}

void AudioManager::PlayCarHit() { PlayEffect(carHitPlayer.Get(), "sfx_carHit", carHitVol); }
void AudioManager::PlaySpinout() { PlayEffect(spinoutPlayer.Get(), "sfx_spinout", spinoutVol); }

// A clip that arrives while another question is playing is dropped, not queued.
void AudioManager::PlayQuestion(const std::shared_ptr<engine::media::AudioClip>& clip) {
    if (!clip || !InstructionSoundOn() || !serverPlayer || serverPlayer->isPlaying()) return;
    serverPlayer->SetClip(clip);
    serverPlayer->SetVolume(serverVol);
    serverPlayer->Play();
}

// Leaves the music and the question voice playing.
void AudioManager::StopSFX() {
    StopBoost();
    StopIfPlaying(carHitPlayer);
    StopIfPlaying(countdownStartPlayer);
    StopIfPlaying(spinoutPlayer);
}

}  // namespace ZeltorKorvo::Kartlane
