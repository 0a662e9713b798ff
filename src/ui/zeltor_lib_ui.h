#pragma once

#include "engine/core/ref.h"

namespace ZeltorKorvo::UI {
class WindowManager;
class LoadingWidget;
}  // namespace ZeltorKorvo::UI

namespace ZeltorKorvo {

class PopupManager;

// The window UI's part of the static hub: the menus' window manager and popup manager as
// the app publishes them at the first hub's wake, and the current scene's loading widget.
// Like the hub's own statics they are cleared when the player that set them shuts down.
class ZeltorLibUI {
public:
    static inline UI::WindowManager* WindowManager = nullptr;
    static inline PopupManager* Popups = nullptr;
    // The current scene's, replaced on every scene load.
    static inline engine::Ref<UI::LoadingWidget> loadingWidget;

    // The current scene's loading widget while the hub is up; null otherwise.
    static UI::LoadingWidget* LoadingWidget();
    // Clears this part when the current player shuts down (once per player).
    static void ClearAtEnd();
};

}  // namespace ZeltorKorvo
