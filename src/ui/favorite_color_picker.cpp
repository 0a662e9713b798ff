/*
 * Registers one action on all five colour toggles, so each colour runs the same code.
 */
#include "src/ui/favorite_color_picker.h"

namespace ZeltorKorvo::UI {

void FavoriteColorPicker::AddToggleAction(const std::function<void(engine::Transform*)>& toggleAction) const {
    for (const ColorToggle* c : {&pink, &green, &blue, &red, &purple}) c->AddAction(toggleAction);
}

}  // namespace ZeltorKorvo::UI
