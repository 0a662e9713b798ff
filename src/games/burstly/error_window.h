#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/games/burstly/ui_element.h"

namespace ZeltorKorvo {
class Persistence;
}

namespace ZeltorKorvo::Burstly {

// An error window made by PopupHandler. Closing a fatal one leaves the scene for the one
// before it in the build order, or for the menu scene when there is none before it.
class ErrorWindow : public engine::Component {
public:
    engine::Ref<UIElement> element;
    engine::Ref<engine::ui::Text> errorText;
    engine::Ref<engine::ui::Button> errorButton;
    engine::Ref<engine::ui::Text> errorButtonText;
    // The stored preferences that name the menu scene, set by whoever makes the window.
    const ZeltorKorvo::Persistence* store = nullptr;

    void Init(const std::string& message, bool fatal);
    // Bound to its button: hides `element`.
    void Button_OnClick();
    void CloseError();
    bool isFatal() const { return isFatal_; }

    // The scene a fatal error leaves for when the active scene is the first one: the menu
    // scene the game was started from, else "Start".
    std::string MenuScene() const;

private:
    bool isFatal_ = false;
};

}  // namespace ZeltorKorvo::Burstly
