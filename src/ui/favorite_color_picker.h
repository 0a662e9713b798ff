#pragma once

#include <functional>

#include "src/ui/color_toggle.h"

namespace ZeltorKorvo::UI {

// The five background colours of the settings window.
struct FavoriteColorPicker {
    ColorToggle pink;
    ColorToggle green;
    ColorToggle blue;
    ColorToggle red;
    ColorToggle purple;

    // AddAction on pink, green, blue, red and purple, in this order.
    void AddToggleAction(const std::function<void(engine::Transform*)>& toggleAction) const;
};

}  // namespace ZeltorKorvo::UI
