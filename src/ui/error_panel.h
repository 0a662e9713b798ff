#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/ui/window.h"

namespace ZeltorKorvo::Panels {

// A scene-made error window: its text, isFatal and the bindings of its button are set by
// the scene builder; no code opens or fills it.
class ErrorPanel : public Window {
public:
    engine::Ref<engine::GameObject> element;
    engine::Ref<engine::ui::Text> errorText;
    engine::Ref<engine::ui::Button> errorButton;
    engine::Ref<engine::ui::Text> errorButtonText;
    bool isFatal = false;

    // Hides `element`.
    void Button_OnClick();
    // Destroys the panel's object at the end of the frame; a fatal error also reloads the
    // first scene of the build (index 0).
    void CloseError();
};

}  // namespace ZeltorKorvo::Panels
