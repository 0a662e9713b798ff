#pragma once

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/ui/event_interfaces.h"

namespace ZeltorKorvo::UI {

// Relays a pointer click on its object: raises onClickEvent, then plays the object's
// audio source when it has one.
class OnClick : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    engine::Signal<> onClickEvent;

    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
};

}  // namespace ZeltorKorvo::UI
