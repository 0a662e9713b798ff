#pragma once

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle_group.h"

namespace engine::ui {

class ToggleGroup;

// An on/off control. A click flips it; setting isOn from code does the same, and both
// raise onValueChanged with the new value (SetIsOnWithoutNotify does not). In a group,
// switching one on switches the others off first (their events come first). A toggle
// that the group does not allow to go off stays on and raises nothing.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    enum class ToggleTransition { None, Fade };

    Signal<bool> onValueChanged;
    // Shown while on (the check mark).
    Ref<Graphic> graphic;
    ToggleTransition toggleTransition = ToggleTransition::Fade;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const { return group_.Get(); }
    // Leaves the old group and joins the new one (nullptr: none).
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void PlayEffect();
    void InternalToggle();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace engine::ui
