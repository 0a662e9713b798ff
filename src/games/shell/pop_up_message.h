#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

// A game scene's message popup with one button, inactive until shown. It stays up until
// the button's action (bound by the scene) runs; the games show it for an empty resource.
class PopUpMessage : public engine::Component {
public:
    static constexpr const char* kObjectName = "PopUpMessage";
    engine::Ref<engine::ui::Text> message;
    engine::Ref<engine::ui::Text> buttonText;
    // The texts last given to SetMessage.
    std::string messageString;
    std::string buttonString;
    // The single button; the builder makes it, the scene binds its action.
    engine::Ref<engine::ui::Button> button;

    void SetMessage(const std::string& message, const std::string& buttonText);
    void Show();

    // Builds the popup, inactive, under a landscape game canvas (960x540 reference size): a
    // dimmer over the whole screen and a centred panel with "Message" and "Button" (its
    // caption "Button/Text").
    static PopUpMessage* Build(engine::Transform* canvas);
};
