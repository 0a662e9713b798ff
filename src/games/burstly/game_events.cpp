/*
 * Each method hands its arguments to the matching static event, so a caller raises through the
 * method while listeners subscribe to the event itself. The events are static and outlive any
 * scene, so handlers stay subscribed until RemoveAllHandlers empties the lists.
 * ClearOnPlayerShutdown ties that clearing to the engine's shutdown hooks.
 */
#include "src/games/burstly/game_events.h"

#include <utility>

#include "engine/core/run_hooks.h"

namespace ZeltorKorvo::Burstly {

void GameEvents::ShowSpinner(bool value) { OnShowSpinner.Raise(value); }
// The strings are taken by value and moved on, so a caller passing temporaries pays for no extra
// copy.
void GameEvents::LOAssigned(std::uint32_t value, std::string date, std::string msg) {
    OnLOAssigned.Raise(value, std::move(date), std::move(msg));
}
void GameEvents::LOAssigned() { OnLOCreated.Raise(); }
void GameEvents::ReadingBenchmarkChanged() { OnReadingBenchmarkChanged.Raise(); }
void GameEvents::KidAdded() { OnKidAdded.Raise(); }
void GameEvents::KidEdited() { OnKidEdited.Raise(); }
void GameEvents::KidCanceled() { OnKidCanceled.Raise(); }
void GameEvents::KidDeleted() { OnKidDeleted.Raise(); }
void GameEvents::ClassSelected(Models::ClassData cd) { OnClassSelected.Raise(std::move(cd)); }
void GameEvents::ScrollpickerClosed() { OnScrollpickerClosed.Raise(); }
void GameEvents::AvatarUrlUpdated(std::string url) { OnAvatarUrlUpdated.Raise(std::move(url)); }
void GameEvents::ClassAdded() { OnClassAdded.Raise(); }
void GameEvents::SoundChanged(bool soundEnabled) { OnSoundChanged.Raise(soundEnabled); }
void GameEvents::ReflectionSubmitted() { OnReflectionSubmitted.Raise(); }

void GameEvents::ClearOnPlayerShutdown() {
    // RunHooks::Once gets the address of this static as its key; the value 0 plays no part. It
    // must stay static so that repeated calls pass the same address.
    static const int key = 0;
    engine::RunHooks::Once(&key, [](engine::RunHooks& hooks) { hooks.AddShutdownHook([] { RemoveAllHandlers(); }); });
}

// An event added to the class needs its own Clear here, or its handlers would outlive the player.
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
}

}  // namespace ZeltorKorvo::Burstly
