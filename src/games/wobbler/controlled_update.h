#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace ZeltorKorvo::Wobbler {

// The scene's one dispatcher of the actors' per-step work: each physics step it runs
// FixedUpdater (in subscription order) only while fixedUpdaterRunning(), so the whole
// world stands still before the player has appeared and after it has died. The lists
// and flags are emptied when the player shuts down.
class ControlledUpdate : public engine::Component {
public:
    static inline engine::Event<> FixedUpdater;
    static inline engine::Event<> Updater;
    static inline bool _fixedUpdaterRunning = false;
    static inline bool _updaterRunning = true;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;

private:
    void BogusDelegateCall() {}
    void BogusDelegateCall2() {}
};

}  // namespace ZeltorKorvo::Wobbler
