/*
 * Relays the engine's physics and frame callbacks to two static events, each behind its own
 * running flag.
 */
#include "src/games/wobbler/controlled_update.h"

#include "engine/core/run_hooks.h"

namespace ZeltorKorvo::Wobbler {

void ControlledUpdate::Awake() {
    static const int key = 0;
    engine::RunHooks::Once(&key, [](engine::RunHooks& hooks) {
        // The events and flags are static and outlive the scene, so they are put back to their
        // starting values here.
        hooks.AddShutdownHook([] {
            FixedUpdater.Clear();
            Updater.Clear();
            _fixedUpdaterRunning = false;
            _updaterRunning = true;
        });
    });
}

void ControlledUpdate::OnEnable() {
    FixedUpdater.Add(this, &ControlledUpdate::BogusDelegateCall);
    Updater.Add(this, &ControlledUpdate::BogusDelegateCall2);
}

void ControlledUpdate::OnDisable() {
    FixedUpdater.Remove(this, &ControlledUpdate::BogusDelegateCall);
    Updater.Remove(this, &ControlledUpdate::BogusDelegateCall2);
}

void ControlledUpdate::FixedUpdate() {
    // Stopping the flag keeps the subscriptions, so work resumes without anyone subscribing again.
    if (_fixedUpdaterRunning) FixedUpdater.Raise();
}

void ControlledUpdate::Update() {
    if (_updaterRunning) Updater.Raise();
}

}  // namespace ZeltorKorvo::Wobbler
