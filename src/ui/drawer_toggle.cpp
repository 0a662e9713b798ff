/*
 * Keeps a menu entry's toggle, icon look and action in step. Clicks and code changes both arrive
 * through the toggle's listener, which calls Toggle to run the action and then update the look.
 * Methods that need the toggle fetch it on demand, so they also work before Initialize.
 */
#include "src/ui/drawer_toggle.h"

#include "engine/core/game_object.h"
#include "src/core/audio_manager.h"

namespace ZeltorKorvo {

void DrawerToggle::Initialize() {
    gameObject()->SetActive(true);
    toggle = gameObject()->GetComponent<engine::ui::Toggle>();
    TakeDefaultLook();
    if (toggle && toggle->isOn()) ShowLook(true);
}

void DrawerToggle::AddListener(engine::Signal<>& event) {
    // Holds the signal by reference, so the signal must outlive this action; the Drawer passes its
    // own members.
    onToggleAction = [&event] { event.Invoke(); };
    if (!toggle) toggle = gameObject()->GetComponent<engine::ui::Toggle>();
    if (!toggle) return;
    // Clearing first keeps a repeated call from running the action twice per click.
    toggle->onValueChanged.RemoveAllListeners();
    engine::Ref<DrawerToggle> self(this);
    toggle->onValueChanged.AddListener([self](bool isOn) {
        DrawerToggle* entry = self.Get();
        if (entry == nullptr) return;
        entry->Toggle(isOn);
        if (isOn && entry->audioManager != nullptr) entry->audioManager->PlayButtonClick(true);
    });
}

void DrawerToggle::Toggle(bool isOn) {
    if (isOn && onToggleAction) onToggleAction();
    ShowLook(isOn);
}

void DrawerToggle::SetToggle(bool isToggleOn) {
    if (!toggle) toggle = gameObject()->GetComponent<engine::ui::Toggle>();
    if (toggle) toggle->SetIsOn(isToggleOn);
    // Needed even after SetIsOn: an unchanged value, or a toggle without the entry's listener yet,
    // would not update the icon.
    ShowLook(isToggleOn);
}

void DrawerToggle::SetGuestEnabled(bool shouldEnable) {
    if (!toggle) toggle = gameObject()->GetComponent<engine::ui::Toggle>();
    if (toggle) toggle->SetInteractable(shouldEnable);
}

void DrawerToggle::TakeDefaultLook() {
    if (defaultLookTaken_ || !icon) return;
    defaultColor = icon->color();
    defaultIconSprite = icon->sprite();
    defaultLookTaken_ = true;
}

void DrawerToggle::ShowLook(bool selected) {
    if (!icon) return;
    TakeDefaultLook();
    if (doesChangeColor) icon->SetColor(selected ? selectedColor : defaultColor);
    if (doesChangeIcon) icon->SetSprite(selected ? selectedIconSprite : defaultIconSprite);
}

}  // namespace ZeltorKorvo
