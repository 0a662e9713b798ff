#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "engine/media/sprite.h"
#include "engine/ui/toggle.h"

namespace ZeltorKorvo {

class AudioManager;

// One entry of the side menu: a toggle whose icon takes another colour and picture while
// it is selected, and which runs its action when it is switched on, by a click or by code.
class DrawerToggle : public engine::Component {
public:
    // --- Set by the scene builder ---
    engine::Ref<engine::ui::Image> icon;
    bool doesChangeColor = false;
    engine::Color selectedColor = engine::Color::White();
    bool doesChangeIcon = false;
    std::shared_ptr<engine::media::Sprite> selectedIconSprite;
    // The hub's: clicks when the entry is switched on.
    AudioManager* audioManager = nullptr;

    // --- Taken by Initialize ---
    engine::Color defaultColor = engine::Color::White();
    std::shared_ptr<engine::media::Sprite> defaultIconSprite;
    engine::Ref<engine::ui::Toggle> toggle;
    std::function<void()> onToggleAction;

    // Shows the entry, takes its toggle and the icon's own look, and shows the selected
    // look when the toggle is already on.
    void Initialize();
    // The action becomes raising `event`; the toggle's runtime listeners are replaced by
    // the entry's own (Toggle, and a click sound when switched on).
    void AddListener(engine::Signal<>& event);
    void Toggle(bool isOn);
    // Sets the toggle (a change runs its listeners, so switching on raises the entry's
    // event), then the look.
    void SetToggle(bool isToggleOn);
    void SetGuestEnabled(bool shouldEnable);

private:
    // The icon's own look, taken once, before any selected look can replace it: the menu
    // may set an entry's state before the entry has been initialised.
    void TakeDefaultLook();
    void ShowLook(bool selected);

    bool defaultLookTaken_ = false;
};

}  // namespace ZeltorKorvo
