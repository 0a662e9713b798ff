#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/toggle.h"

namespace ZeltorKorvo::UI {

// One favourite colour: its toggle and a sample laid out like the window background (a
// colour ramp on it or beneath it, the icon layer as its second child).
struct ColorToggle {
    engine::Ref<engine::ui::Toggle> toggle;
    engine::Ref<engine::Transform> background;

    // Switches the toggle off, then on every change, on or off, calls
    // toggleAction(background) and grows the toggle to 1.25 while it is on.
    void AddAction(const std::function<void(engine::Transform*)>& toggleAction) const;
};

}  // namespace ZeltorKorvo::UI
