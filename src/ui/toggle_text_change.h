#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "src/ui/label_restyle.h"

// Restyles the first label beneath its object while the object's toggle is on. The scene
// binds OnUpdateToggle to the toggle's change. The defaults are the label's own look,
// read once: when it starts, or at the first change if that comes earlier.
class ToggleTextChange : public engine::Component, public LabelRestyle {
public:
    // Computed: the toggle of the object and the first label among its children.
    engine::Ref<engine::ui::Toggle> theToggle;
    engine::Ref<engine::ui::Text> theText;

    // Shows the selected look at once when the toggle is already on.
    void Start() override;
    void OnUpdateToggle(bool isOn);

private:
    void TakeLabel();
    bool taken_ = false;
};
