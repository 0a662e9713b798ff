/*
 * Forwards each game event to its own static handler list and empties all the lists when a run
 * ends. The raising functions hold no logic: they neither filter, queue nor remember a raise, so
 * what happens next depends wholly on the handlers in the list at that moment. The lists are the
 * only state shared here, and being static they belong to the process rather than to a scene or a
 * run. That is why ClearOnPlayerShutdown ties RemoveAllHandlers to the end of the run.
 */
#include "src/games/shell/game_events.h"

#include <utility>

#include "engine/core/run_hooks.h"

void GameEvents::ShowSpinner(bool value) { OnShowSpinner.Raise(value); }
// The strings come by value and are moved on, so a temporary is not copied again here, and a
// caller's own string changes only if the caller moves it in. The functions below that take a
// string or ClassData work the same way.
void GameEvents::LOAssigned(std::uint32_t value, std::string date, std::string msg) { OnLOAssigned.Raise(value, std::move(date), std::move(msg)); }
void GameEvents::LOCreated() { OnLOCreated.Raise(); }
void GameEvents::ReadingBenchmarkChanged() { OnReadingBenchmarkChanged.Raise(); }
void GameEvents::KidAdded() { OnKidAdded.Raise(); }
void GameEvents::KidEdited() { OnKidEdited.Raise(); }
void GameEvents::KidCanceled() { OnKidCanceled.Raise(); }
void GameEvents::KidDeleted() { OnKidDeleted.Raise(); }
void GameEvents::ClassSelected(ZeltorKorvo::Models::ClassData cd) { OnClassSelected.Raise(std::move(cd)); }
void GameEvents::ScrollpickerClosed() { OnScrollpickerClosed.Raise(); }
void GameEvents::AvatarUrlUpdated(std::string url) { OnAvatarUrlUpdated.Raise(std::move(url)); }
void GameEvents::ClassAdded() { OnClassAdded.Raise(); }
void GameEvents::SoundChanged(bool soundEnabled) { OnSoundChanged.Raise(soundEnabled); }
void GameEvents::ReflectionSubmitted() { OnReflectionSubmitted.Raise(); }
void GameEvents::PlayInstructionsSound() { OnPlayInstructionsSound.Raise(); }
void GameEvents::PlayMainSound(std::string url) { OnPlayMainSound.Raise(std::move(url)); }
void GameEvents::ScaleUp() { OnScaleUp.Raise(); }
void GameEvents::ScaleDown() { OnScaleDown.Raise(); }
void GameEvents::PlayerRightAnswer() { OnPlayerRightAnswer.Raise(); }
void GameEvents::PlayerScores(int score) { OnPlayerScores.Raise(score); }
void GameEvents::PlayerLoseLife() { OnPlayerLoseLife.Raise(); }
void GameEvents::GamePause() { OnGamePause.Raise(); }
void GameEvents::PlayerDies(bool value) { OnPlayerDies.Raise(value); }
void GameEvents::TookDamage() { OnTookDamage.Raise(); }
void GameEvents::PointsScored(int points) { OnPointsScored.Raise(points); }
void GameEvents::SeedCollected() { OnSeedCollected.Raise(); }
void GameEvents::RockHit() { OnRockHit.Raise(); }
void GameEvents::NextLetter() { OnNextLetter.Raise(); }
void GameEvents::PlayCorrectSound() { OnPlayCorrectSound.Raise(); }
void GameEvents::NextLetterLoaded() { OnNextLetterLoaded.Raise(); }
void GameEvents::GameStarted() { OnGameStarted.Raise(); }
void GameEvents::GameOver() { OnGameOver.Raise(); }
void GameEvents::GameFinished() { OnGameFinished.Raise(); }
void GameEvents::Superpower() { OnSuperpower.Raise(); }
void GameEvents::Speedup(float value) { OnSpeedup.Raise(value); }
void GameEvents::ObjectSpawned(std::string name) { OnObjectSpawned.Raise(std::move(name)); }
void GameEvents::SpawnObjects(bool value) { OnSpawnObjects.Raise(value); }
void GameEvents::Poisoned() { OnPoisoned.Raise(); }
void GameEvents::WrongAnswer() { OnWrongAnswer.Raise(); }
void GameEvents::Punch() { OnPunch.Raise(); }
void GameEvents::EnemyHit() { OnEnemyHit.Raise(); }
void GameEvents::BeeHappy() { OnBeeHappy.Raise(); }
void GameEvents::GameCreated() { OnGameCreated.Raise(); }
void GameEvents::SubmitRating() { OnSubmitRating.Raise(); }

// The lists have different argument types and are named one by one, so a new event needs its own
// line here, or its handlers would survive into the next run of the same process. Clearing drops
// handlers whoever added them, so a call in mid-run also cuts off components that are still
// enabled.
void GameEvents::RemoveAllHandlers() {
    OnShowSpinner.Clear();
    OnLOAssigned.Clear();
    OnLOCreated.Clear();
    OnReadingBenchmarkChanged.Clear();
    OnKidAdded.Clear();
    OnKidEdited.Clear();
    OnKidCanceled.Clear();
    OnKidDeleted.Clear();
    OnClassSelected.Clear();
    OnScrollpickerClosed.Clear();
    OnAvatarUrlUpdated.Clear();
    OnClassAdded.Clear();
    OnSoundChanged.Clear();
    OnReflectionSubmitted.Clear();
    OnPlayInstructionsSound.Clear();
    OnPlayMainSound.Clear();
    OnScaleUp.Clear();
    OnScaleDown.Clear();
    OnPlayerRightAnswer.Clear();
    OnPlayerScores.Clear();
    OnPlayerLoseLife.Clear();
    OnGamePause.Clear();
    OnPlayerDies.Clear();
    OnTookDamage.Clear();
    OnPointsScored.Clear();
    OnSeedCollected.Clear();
    OnRockHit.Clear();
    OnNextLetter.Clear();
    OnPlayCorrectSound.Clear();
    OnNextLetterLoaded.Clear();
    OnGameStarted.Clear();
    OnGameOver.Clear();
    OnGameFinished.Clear();
    OnSuperpower.Clear();
    OnSpeedup.Clear();
    OnObjectSpawned.Clear();
    OnSpawnObjects.Clear();
    OnPoisoned.Clear();
    OnWrongAnswer.Clear();
    OnPunch.Clear();
    OnEnemyHit.Clear();
    OnBeeHappy.Clear();
    OnGameCreated.Clear();
    OnSubmitRating.Clear();
}

void GameEvents::ClearOnPlayerShutdown() {
    // Only the address of key counts, not its value. Being static, it has the same address on each
    // call, which lets Once recognise a repeat.
    static const int key = 0;
    // The inner lambda captures nothing, as RemoveAllHandlers is static, so the hook holds no
    // pointer that could be stale by shutdown.
    engine::RunHooks::Once(&key, [](engine::RunHooks& hooks) { hooks.AddShutdownHook([] { RemoveAllHandlers(); }); });
}
