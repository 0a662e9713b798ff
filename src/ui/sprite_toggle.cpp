#include "src/ui/sprite_toggle.h"

#include "engine/ui/image.h"

void SpriteToggle::Awake() {
    engine::ui::Toggle::Awake();
    if (!listening_) {
        // Persistent, so that windows clearing the run-time listeners of their toggles
        // leave it in place.
        onValueChanged.AddPersistentListener(engine::Ref<SpriteToggle>(this), &SpriteToggle::ShowSprite);
        listening_ = true;
    }
    ShowSprite(isOn());
}

void SpriteToggle::LateUpdate() {
    engine::ui::Toggle::LateUpdate();
    auto* target = image();
    if (target != nullptr && target->sprite() != (isOn() ? spriteOn : spriteOff)) ShowSprite(isOn());
}

void SpriteToggle::ShowSprite(bool on) {
    if (auto* target = image()) target->SetSprite(on ? spriteOn : spriteOff);
}
