/*
 * Keeps a list of toggles in joining order and holds them to at most one on. The group writes no
 * toggle state itself: it calls the toggles' setters, and Toggle::Set calls back NotifyToggleOn
 * when one goes on. Since the setters may refuse to switch off, the group raises allowSwitchOff
 * for the length of its own sweeps and restores it afterwards.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/ui/toggle.h"

namespace engine::ui {

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles_) {
        if (t->isOn()) out.push_back(t);
    }
    return out;
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : toggles_) {
        if (t->isOn()) return t;
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool old = allowSwitchOff;
    // Without this the last toggle still on would refuse to go off.
    allowSwitchOff = true;
    auto members = toggles_;
    for (Toggle* t : members) {
        if (sendCallback) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff = old;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Event handlers may make toggles join or leave during the sweep, which would invalidate
    // iterators into toggles_, so a copy is walked.
    auto members = toggles_;
    bool old = allowSwitchOff;
    allowSwitchOff = true;
    for (Toggle* t : members) {
        if (t == toggle) continue;
        // Skips a toggle that an earlier handler made leave the group.
        if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) continue;
        if (sendCallback) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff = old;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
}

// Switches no other toggle on when the one leaving was on; that waits for EnsureValidState.
void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), toggle), toggles_.end());
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) {
        toggles_.front()->SetIsOn(true);
        NotifyToggleOn(toggles_.front());
    }
    auto on = ActiveToggles();
    if (on.size() > 1) {
        Toggle* first = GetFirstActiveToggle();
        for (Toggle* t : on) {
            // The first toggle in joining order stays on, so Set lets the rest go off even when
            // allowSwitchOff is false.
            if (t != first) t->SetIsOn(false);
        }
    }
}

void ToggleGroup::Start() { EnsureValidState(); }

void ToggleGroup::OnEnable() { EnsureValidState(); }

void ToggleGroup::OnDestroy() {
    auto members = toggles_;
    for (Toggle* t : members) {
        // Clears the reference directly, as SetGroup would call back into UnregisterToggle.
        if (t->group_.Get() == this) t->group_ = nullptr;
    }
    toggles_.clear();
}

}  // namespace engine::ui
