#include "src/ui/dialog_keys.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "src/ui/back_navigation.h"

namespace ZeltorKorvo::UI {

DialogKeys* DialogKeys::Ensure(engine::GameObject* object) {
    if (object == nullptr) return nullptr;
    if (auto* keys = object->GetComponent<DialogKeys>()) return keys;
    return object->AddComponent<DialogKeys>();
}

bool DialogKeys::GoBack() {
    if (BackNavigation::PressNamed(gameObject(), {"CloseButton", "CancelButton", "BackButton", "NoButton", "OkButton", "ExitButton"})) return true;
    if (!modal) return false;
    if (hidesOnEscape) gameObject()->SetActive(false);
    return true;
}

bool DialogKeys::Submit() {
    if (engine::ui::Button* button = defaultButton.Get()) return BackNavigation::Press(button);
    return BackNavigation::PressNamed(gameObject(), {"OkButton", "ConfirmButton", "YesButton", "SubmitButton",
                                                   "SendButton", "SaveButton", "AssignButton"});
}

}  // namespace ZeltorKorvo::UI
