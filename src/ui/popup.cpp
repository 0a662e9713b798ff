/*
 * Wires a popup's controls when it is initialised and answers the back and submit actions by
 * pressing a button found by its object name.
 */
#include "src/ui/popup.h"

#include "engine/core/game_object.h"
#include "src/core/audio_manager.h"
#include "src/ui/back_navigation.h"
#include "src/ui/control_listeners.h"

namespace ZeltorKorvo {

void Popup::Initialize() {
    RefreshListeners();
}

void Popup::RefreshListeners() {
    // Clearing comes first so that repeated showings do not stack listeners; AddEventListeners
    // runs last, because listeners added before the clearing would be lost.
    RemoveAllListeners();
    if (audioManager != nullptr) audioManager->AddAudioListeners(gameObject());
    AddEventListeners();
}

bool Popup::GoBack() {
    if (!UI::BackNavigation::PressNamed(gameObject(), {"CloseButton", "CancelButton", "BackButton", "OkButton", "ExitButton"})) {
        gameObject()->SetActive(false);
    }
    return true;
}

bool Popup::Submit() {
    return UI::BackNavigation::PressNamed(gameObject(), {"OkButton", "ConfirmButton", "YesButton", "SubmitButton",
                                                         "SendButton", "SaveButton", "AssignButton"});
}

void Popup::RemoveAllListeners() { UI::RemoveRuntimeControlListeners(gameObject()); }

}  // namespace ZeltorKorvo
