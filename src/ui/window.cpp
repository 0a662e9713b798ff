/*
 * Prepares a window each time it is shown and turns Back and Enter into button presses. Initialize
 * takes the shared managers, lets the subclass assign its assets, then rebuilds the listeners.
 */
#include "src/ui/window.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "src/core/audio_manager.h"
#include "src/ui/back_navigation.h"
#include "src/ui/control_listeners.h"
#include "src/ui/loading_widget.h"
#include "src/ui/zeltor_lib_ui.h"

namespace ZeltorKorvo::Panels {

void Window::Initialize() {
    // Replaces the manager given through SetWindowManager with the one ZeltorLibUI holds.
    windowManager = ZeltorLibUI::WindowManager;
    popupManager = ZeltorLibUI::Popups;
    if (assetDatabase != nullptr) {
        AssignAssets();
    } else {
        // Only AssignAssets is skipped; the listeners are still wired below.
        engine::Log::Error("No asset database object was found: create one under the assets loaded by name "
                           "(\"Asset Database\") and assign the appropriate assets");
    }
    RefreshListeners();
}

void Window::RefreshListeners() {
    // Must come first, since it would also strip the listeners added by the next two steps.
    RemoveAllListeners();
    if (audioManager != nullptr) audioManager->AddAudioListeners(gameObject());
    AddEventListeners();
}

bool Window::GoBack() { return UI::BackNavigation::PressNamed(gameObject(), {"BackButton", "CloseButton"}); }

bool Window::Submit() { return UI::BackNavigation::Press(defaultButton.Get()); }

void Window::SetLoadingWidget(UI::LoadingWidget* widget) { loadingWidget = widget; }

void Window::RemoveAllListeners() { UI::RemoveRuntimeControlListeners(gameObject()); }

}  // namespace ZeltorKorvo::Panels
