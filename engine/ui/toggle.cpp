/*
 * Flips an on/off state on a left click or submit and keeps it in step with an optional group.
 * Input and the public setters both end in Set, which checks the group's rule, stores the state,
 * has the group switch the others off, starts the fade and raises the event last. A toggle is
 * registered with its group only while enabled.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/graphic.h"
#include "engine/ui/toggle_group.h"

namespace engine::ui {

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get(); old && old != group) old->UnregisterToggle(this);
    group_ = group;
    // A disabled toggle just remembers the group here; OnEnable registers it later.
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    ToggleGroup* g = group_.Get();
    bool inGroup = g && g->isActiveAndEnabled() && isActiveAndEnabled();
    if (inGroup && !value && !g->allowSwitchOff) {
        // The only toggle on in a group that must keep one: it stays on.
        bool otherOn = false;
        for (Toggle* t : g->toggles()) {
            if (t != this && t->isOn_) otherOn = true;
        }
        // Refused without a fade or event. The group raises allowSwitchOff around its own calls,
        // so those do not stop here.
        if (!otherOn) return;
    }
    // Stored before the group is told, so handlers of the toggles going off already see this one
    // on.
    isOn_ = value;
    if (inGroup && isOn_) g->NotifyToggleOn(this, notify);
    PlayEffect();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::PlayEffect() {
    if (Graphic* g = graphic.Get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, 0.1f, true);
}

void Toggle::InternalToggle() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.Get()) {
        g->RegisterToggle(this);
        // Passes false, so members that were on go off without events when this toggle comes back.
        if (isOn_ && g->isActiveAndEnabled()) g->NotifyToggleOn(this, false);
    }
    PlayEffect();
}

// Keeps isOn_ and group_, so enabling again rejoins the same group, at the end of its joining
// order.
void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::Start() { PlayEffect(); }

}  // namespace engine::ui
