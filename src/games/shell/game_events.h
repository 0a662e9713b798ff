#pragma once

#include <cstdint>
#include <string>

#include "engine/core/event.h"
#include "src/data/classroom_records.h"

// The game scenes' publish-and-subscribe hub: the controller, the screen, the sound
// player and the play-field objects tell each other what happened through it. Each
// On<Name> list lives for the whole run, across scene changes; <Name>(...) raises it
// synchronously, in subscription order, over a snapshot (handlers may add, remove and
// raise again while it runs). Components add their handlers with (this, &T::Member) when
// enabled and remove the same pair when disabled; a destroyed component's handlers are
// skipped and dropped. Separate from the app-wide EventManager.
class GameEvents {
public:
    GameEvents() = delete;

    static inline engine::Event<bool> OnShowSpinner;
    static void ShowSpinner(bool value);
    static inline engine::Event<std::uint32_t, std::string, std::string> OnLOAssigned;
    static void LOAssigned(std::uint32_t value, std::string date, std::string msg);
    static inline engine::Event<> OnLOCreated;
    static void LOCreated();
    static inline engine::Event<> OnReadingBenchmarkChanged;
    static void ReadingBenchmarkChanged();
    static inline engine::Event<> OnKidAdded;
    static void KidAdded();
    static inline engine::Event<> OnKidEdited;
    static void KidEdited();
    static inline engine::Event<> OnKidCanceled;
    static void KidCanceled();
    static inline engine::Event<> OnKidDeleted;
    static void KidDeleted();
    static inline engine::Event<ZeltorKorvo::Models::ClassData> OnClassSelected;
    static void ClassSelected(ZeltorKorvo::Models::ClassData cd);
    static inline engine::Event<> OnScrollpickerClosed;
    static void ScrollpickerClosed();
    static inline engine::Event<std::string> OnAvatarUrlUpdated;
    static void AvatarUrlUpdated(std::string url);
    static inline engine::Event<> OnClassAdded;
    static void ClassAdded();
    static inline engine::Event<bool> OnSoundChanged;
    static void SoundChanged(bool soundEnabled);
    static inline engine::Event<> OnReflectionSubmitted;
    static void ReflectionSubmitted();
    static inline engine::Event<> OnPlayInstructionsSound;
    static void PlayInstructionsSound();
    static inline engine::Event<std::string> OnPlayMainSound;
    static void PlayMainSound(std::string url);
    static inline engine::Event<> OnScaleUp;
    static void ScaleUp();
    static inline engine::Event<> OnScaleDown;
    static void ScaleDown();
    static inline engine::Event<> OnPlayerRightAnswer;
    static void PlayerRightAnswer();
    static inline engine::Event<int> OnPlayerScores;
    static void PlayerScores(int score);
    static inline engine::Event<> OnPlayerLoseLife;
    static void PlayerLoseLife();
    static inline engine::Event<> OnGamePause;
    static void GamePause();
    static inline engine::Event<bool> OnPlayerDies;
    static void PlayerDies(bool value);
    static inline engine::Event<> OnTookDamage;
    static void TookDamage();
    static inline engine::Event<int> OnPointsScored;
    static void PointsScored(int points);
    static inline engine::Event<> OnSeedCollected;
    static void SeedCollected();
    static inline engine::Event<> OnRockHit;
    static void RockHit();
    static inline engine::Event<> OnNextLetter;
    static void NextLetter();
    static inline engine::Event<> OnPlayCorrectSound;
    static void PlayCorrectSound();
    static inline engine::Event<> OnNextLetterLoaded;
    static void NextLetterLoaded();
    static inline engine::Event<> OnGameStarted;
    static void GameStarted();
    static inline engine::Event<> OnGameOver;
    static void GameOver();
    static inline engine::Event<> OnGameFinished;
    static void GameFinished();
    static inline engine::Event<> OnSuperpower;
    static void Superpower();
    static inline engine::Event<float> OnSpeedup;
    static void Speedup(float value);
    static inline engine::Event<std::string> OnObjectSpawned;
    static void ObjectSpawned(std::string name);
    static inline engine::Event<bool> OnSpawnObjects;
    static void SpawnObjects(bool value);
    static inline engine::Event<> OnPoisoned;
    static void Poisoned();
    static inline engine::Event<> OnWrongAnswer;
    static void WrongAnswer();
    static inline engine::Event<> OnPunch;
    static void Punch();
    static inline engine::Event<> OnEnemyHit;
    static void EnemyHit();
    static inline engine::Event<> OnBeeHappy;
    static void BeeHappy();
    static inline engine::Event<> OnGameCreated;
    static void GameCreated();
    static inline engine::Event<> OnSubmitRating;
    static void SubmitRating();

    // Empties every list; the player's shutdown runs it so that no run inherits handlers.
    static void RemoveAllHandlers();
    // Registers RemoveAllHandlers as a shutdown hook of the current run (once per run).
    static void ClearOnPlayerShutdown();
};
