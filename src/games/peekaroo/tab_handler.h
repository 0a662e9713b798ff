#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/event_system.h"

namespace ZeltorKorvo::Peekaroo {

// Tab moves the selection to the control below the selected one, or from the lowest to
// the topmost control; an input field so reached takes the keyboard at once.
class TabHandler : public engine::Component {
public:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::ui::EventSystem> system_;
};

}  // namespace ZeltorKorvo::Peekaroo
