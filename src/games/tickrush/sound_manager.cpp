/*
 * Turns game events into sound. Awake loads clips and subscribes the handlers, each of which
 * checks its source and clip, looks at the music or effects switch and then plays; OnDestroy
 * undoes the subscriptions. The sources are shared: button and number clicks use one, freeze and
 * thaw another, laser and fireworks a third, so a new sound there takes the place of the old one.
 * The switches are read when a sound is about to start, so turning one off does not by itself
 * silence what is already playing.
 */
#include "src/games/tickrush/sound_manager.h"

#include "engine/core/log.h"
#include "engine/media/asset_registry.h"
#include "src/data/persistence.h"
#include "src/games/tickrush/game_events.h"

namespace ZeltorKorvo::Tickrush {

namespace {

std::shared_ptr<engine::media::AudioClip> Load(const char* path) {
    return engine::media::AssetRegistry::Clips().Get(path);
}

}  // namespace

// The stored value serves as a plain yes or no; it is not passed on to a source as a loudness.
bool SoundManager::MusicOn() const { return store != nullptr && store->GetMusicVolume(); }

bool SoundManager::EffectsOn() const { return store != nullptr && store->GetSFXVolume(); }

// Clips are loaded before the handlers are added, so an event cannot reach a handler ahead of its
// clip. Each Add here has its Remove in OnDestroy; keep the two lists in step.
void SoundManager::Awake() {
    s_BGMMain = Load("Sounds/BGM/bgm_main");
    s_SFXFWButtonClick = Load("Sounds/SFX/sfx_forward");
    s_SFXBKButtonClick = Load("Sounds/SFX/sfx_back");
    s_SFXPlayButtonClick = Load("Sounds/SFX/sfx_play");
    s_SFXFreeze = Load("Sounds/SFX/sfx_freeze");
    s_SFXSplat = Load("Sounds/SFX/sfx_splat");
    s_SFXThaw = Load("Sounds/SFX/sfx_thaw");
    s_SFXNumberClick = Load("Sounds/SFX/sfx_numberselect");
    s_SFXLaser = Load("Sounds/SFX/sfx_laser");
    GameEvents::OnGameStart.Add(this, &SoundManager::PlayBGM);
    // Added ahead of the other two game-over handlers. StopGameSounds stops the laser source,
    // which PlayFireworks then uses, so running it after PlayFireworks would cancel the fireworks.
    GameEvents::OnGameOver.Add(this, &SoundManager::StopGameSounds);
    GameEvents::OnFreeze.Add(this, &SoundManager::PlayFreezeSFX);
    GameEvents::OnThaw.Add(this, &SoundManager::PlayThawSFX);
    GameEvents::OnForwardButtonClick.Add(this, &SoundManager::PlayButtonForwardSFX);
    GameEvents::OnBackButtonClick.Add(this, &SoundManager::PlayButtonBackSFX);
    GameEvents::OnPlayButtonClick.Add(this, &SoundManager::PlayButtonStartSFX);
    GameEvents::OnSplat.Add(this, &SoundManager::PlaySplatSFX);
    GameEvents::OnTutorialSplat.Add(this, &SoundManager::PlaySplatSFX);
    GameEvents::OnNumberClick.Add(this, &SoundManager::PlayNumberSFX);
    GameEvents::OnShootLaser.Add(this, &SoundManager::ShootLaser);
    GameEvents::OnShootTutorialLaser.Add(this, &SoundManager::ShootLaser);
    GameEvents::OnGameOver.Add(this, &SoundManager::PlayWinJingle);
    GameEvents::OnGameOver.Add(this, &SoundManager::PlayFireworks);
}

// Without these calls the events would still hold handlers bound to this component after it is
// gone. PlaySplatSFX and ShootLaser are each bound to two events and must be taken off both.
void SoundManager::OnDestroy() {
    GameEvents::OnGameStart.Remove(this, &SoundManager::PlayBGM);
    GameEvents::OnGameOver.Remove(this, &SoundManager::StopGameSounds);
    GameEvents::OnFreeze.Remove(this, &SoundManager::PlayFreezeSFX);
    GameEvents::OnThaw.Remove(this, &SoundManager::PlayThawSFX);
    GameEvents::OnForwardButtonClick.Remove(this, &SoundManager::PlayButtonForwardSFX);
    GameEvents::OnBackButtonClick.Remove(this, &SoundManager::PlayButtonBackSFX);
    GameEvents::OnPlayButtonClick.Remove(this, &SoundManager::PlayButtonStartSFX);
    GameEvents::OnSplat.Remove(this, &SoundManager::PlaySplatSFX);
    GameEvents::OnTutorialSplat.Remove(this, &SoundManager::PlaySplatSFX);
    GameEvents::OnNumberClick.Remove(this, &SoundManager::PlayNumberSFX);
    GameEvents::OnShootLaser.Remove(this, &SoundManager::ShootLaser);
    GameEvents::OnShootTutorialLaser.Remove(this, &SoundManager::ShootLaser);
    GameEvents::OnGameOver.Remove(this, &SoundManager::PlayWinJingle);
    GameEvents::OnGameOver.Remove(this, &SoundManager::PlayFireworks);
}

// Source and clip are checked before the switch, so a set-up mistake is logged even with the music
// off. The loop runs until StopGameSounds stops the source.
void SoundManager::PlayBGM() {
    if (!_bgmSource) return engine::Log::Error("BGM Audio Source is not initialized!");
    if (!s_BGMMain) return engine::Log::Error("BGM Main clip is not initialized!");
    if (!MusicOn()) return;
    _bgmSource->SetClip(s_BGMMain);
    _bgmSource->SetLoop(true);
    _bgmSource->Play();
}

// The button source and `_SFXSource` are left alone, so a last click can ring out, and the win
// jingle survives whichever game-over handler runs first.
void SoundManager::StopGameSounds() {
    if (!_bgmSource) return engine::Log::Warning("Tried to stop BGM but Audio source is not initialized!");
    if (!_transitionSFXSource) return engine::Log::Warning("Tried to stop transition SFX but Audio source is not initialized!");
    if (!_laserSFXSource) return engine::Log::Warning("Tried to stop laser SFX but audio source is not initialized!");
    _transitionSFXSource->Stop();
    _bgmSource->Stop();
    _laserSFXSource->Stop();
}

// Shared by freeze and thaw. `missing` is the text logged when the clip is null; `rewind` sets the
// source back to time zero before the new clip goes in, which thaw asks for and freeze does not.
void SoundManager::PlayTransition(const std::shared_ptr<engine::media::AudioClip>& clip, const char* missing, bool rewind) {
    if (!_transitionSFXSource) return engine::Log::Error("Transition SFX Source is not initialized!");
    if (!clip) return engine::Log::Error(missing);
    // A thaw that comes while the freeze sound still runs cuts it off. This stands before the
    // switch check, so the old sound ends even when effects are now off and nothing replaces it.
    if (_transitionSFXSource->isPlaying()) {
        engine::Log::Warning("Transition SFX already being played!");
        _transitionSFXSource->Stop();
    }
    if (!EffectsOn()) return;
    if (rewind) _transitionSFXSource->SetTime(0.0f);
    _transitionSFXSource->SetClip(clip);
    _transitionSFXSource->SetLoop(false);
    _transitionSFXSource->Play();
}

void SoundManager::PlayFreezeSFX() { PlayTransition(s_SFXFreeze, "Freeze Audio Clip is not initialized!", false); }

void SoundManager::PlayThawSFX() {
    engine::Log::Info("Play SFX Thaw");
    PlayTransition(s_SFXThaw, "Thaw Audio Clip is not initialized!", true);
}

// Stopping first makes a quick second click start its sound afresh. As in PlayTransition, the stop
// happens even with effects off.
void SoundManager::PlayButton(const std::shared_ptr<engine::media::AudioClip>& clip, const char* missing) {
    if (!_buttonSFXSource) return engine::Log::Error("Button SFX Source is not initialized!");
    if (!clip) return engine::Log::Error(missing);
    _buttonSFXSource->Stop();
    if (!EffectsOn()) return;
    _buttonSFXSource->SetClip(clip);
    _buttonSFXSource->SetLoop(false);
    _buttonSFXSource->Play();
}

void SoundManager::PlayButtonForwardSFX() { PlayButton(s_SFXFWButtonClick, "Forward Button SFX Clip is not initialized!"); }
void SoundManager::PlayButtonBackSFX() { PlayButton(s_SFXBKButtonClick, "Back Button SFX Clip is not initialized!"); }
void SoundManager::PlayButtonStartSFX() { PlayButton(s_SFXPlayButtonClick, "Play Button SFX Clip is not initialized!"); }

// Uses the same source as PlayButton, so a number click and a menu click replace each other's
// clip.
void SoundManager::PlayNumberSFX() {
    if (!_buttonSFXSource) return engine::Log::Error("Button SFX Source is not initialized!");
    if (!s_SFXNumberClick) return engine::Log::Error("Play number SFX Clip is not initialized!");
    if (!EffectsOn()) return;
    _buttonSFXSource->SetClip(s_SFXNumberClick);
    _buttonSFXSource->SetLoop(false);
    _buttonSFXSource->Play();
}

// Needs none of the component's own sources, so a splat does not cut off a laser or a click. The
// germ's details are ignored: the sound is placed at the origin wherever the germ was.
void SoundManager::PlaySplatSFX(GermInfo) {
    if (!s_SFXSplat) return engine::Log::Error("Splat SFX is not initialized!");
    if (EffectsOn()) engine::media::AudioSource::PlayClipAtPoint(s_SFXSplat, engine::Vector3(0.0f, 0.0f, 0.0f));
}

void SoundManager::ShootLaser(engine::GameObject*) {
    if (!_laserSFXSource) return engine::Log::Error("Laser SFX Source is not initialized!");
    if (!s_SFXLaser) return engine::Log::Error("SFX Laser clip is not initialized!");
    // A shot fired during the previous shot's sound is skipped, not restarted, so rapid fire lets
    // the running sound finish.
    if (_laserSFXSource->isPlaying()) return engine::Log::Warning("Trying to play laser when already playing!");
    if (!EffectsOn()) return;
    _laserSFXSource->SetClip(s_SFXLaser);
    _laserSFXSource->SetLoop(false);
    _laserSFXSource->Play();
}

// A missing clip or source means no jingle, and nothing is logged.
void SoundManager::PlayWinJingle() {
    if (s_SFXWinJingle && _SFXSource && EffectsOn()) _SFXSource->PlayOneShot(s_SFXWinJingle);
}

// Takes over the laser source and starts one second after the call, so a StopGameSounds call has
// to come before this one.
void SoundManager::PlayFireworks() {
    if (!s_SFXFireworks || !_laserSFXSource || !EffectsOn()) return;
    _laserSFXSource->SetClip(s_SFXFireworks);
    _laserSFXSource->PlayDelayed(1.0f);
}

}  // namespace ZeltorKorvo::Tickrush
