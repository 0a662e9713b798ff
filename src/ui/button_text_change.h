#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/event_interfaces.h"
#include "engine/ui/text.h"
#include "src/ui/label_restyle.h"

// Restyles the first label beneath its object while the object is selected: each aspect
// whose flag is set takes its selected value on select and its default on deselect. The
// defaults are the label's own look, read once (when it starts, or at the first select
// if that comes earlier).
class ButtonTextChange : public engine::Component,
                         public LabelRestyle,
                         public engine::ui::ISelectHandler,
                         public engine::ui::IDeselectHandler {
public:
    // Computed: the first label among the children (the object's own label included).
    engine::Ref<engine::ui::Text> theText;

    void Start() override;
    void OnSelect(engine::ui::BaseEventData& eventData) override;
    void OnDeselect(engine::ui::BaseEventData& eventData) override;

private:
    void TakeLabel();
    void Restyle(bool selected);
    bool taken_ = false;
};
