#pragma once

#include <vector>

#include "engine/core/component.h"

namespace engine::ui {

class Toggle;

// At most one of its toggles is on. Without allowSwitchOff exactly one is on once any
// has been: the group switches the first one on when it becomes enabled with none on,
// and a toggle that is on cannot be switched off by itself.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    // Enabled member toggles that are on, in joining order.
    std::vector<Toggle*> ActiveToggles() const;
    bool AnyTogglesOn() const;
    // nullptr when none is on.
    Toggle* GetFirstActiveToggle() const;
    // Switches every toggle off, raising their events unless told not to.
    void SetAllTogglesOff(bool sendCallback = true);
    // Switches every other toggle off (`toggle` was just switched on).
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Members in joining order.
    const std::vector<Toggle*>& toggles() const { return toggles_; }
    // Ensures one toggle is on when switching off is not allowed, and only one when
    // several are.
    void EnsureValidState();

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::vector<Toggle*> toggles_;
};

}  // namespace engine::ui
