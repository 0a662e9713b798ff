#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/event_system.h"

namespace ZeltorKorvo::Burstly {

// The Tab key moves the selection to the control below the selected one, wrapping round
// to the topmost; an input field reached this way takes the keyboard and hides its
// placeholder.
class TabHandler : public engine::Component {
public:
    void Start() override;
    void Update() override;
    void Pass();

private:
    engine::Ref<engine::ui::EventSystem> system_;
};

}  // namespace ZeltorKorvo::Burstly
