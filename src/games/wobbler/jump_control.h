#pragma once

#include "engine/core/component.h"
#include "engine/ui/event_interfaces.h"

namespace ZeltorKorvo::Wobbler {

// The touch jump control over the play field: holding the pointer down (or Space on the
// desktop) flies the player.
class JumpControl : public engine::Component,
                    public engine::ui::IPointerDownHandler,
                    public engine::ui::IPointerUpHandler {
public:
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;

private:
    bool pointerHeld_ = false;
    bool keyHeld_ = false;
};

}  // namespace ZeltorKorvo::Wobbler
