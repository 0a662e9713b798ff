/*
 * Connects one colour toggle to an action and to its own change of size.
 */
#include "src/ui/color_toggle.h"

#include "engine/core/game_object.h"

namespace ZeltorKorvo::UI {

void ColorToggle::AddAction(const std::function<void(engine::Transform*)>& toggleAction) const {
    if (!toggle) return;
    // Switched off before the listeners below are added, so this change does not reach them.
    toggle->SetIsOn(false);
    // The listener holds its own reference, not this struct, which may be gone by the time of a
    // click.
    engine::Ref<engine::Transform> sample = background;
    toggle->onValueChanged.AddListener([toggleAction, sample](bool) {
        if (toggleAction) toggleAction(sample.Get());
    });
    engine::Ref<engine::ui::Toggle> self = toggle;
    toggle->onValueChanged.AddListener([self](bool isOn) {
        if (engine::ui::Toggle* t = self.Get()) t->transform()->SetLocalScale(engine::Vector3::One() * (isOn ? 1.25f : 1.0f));
    });
}

}  // namespace ZeltorKorvo::UI
