/*
 * Maps Escape (GoBack) and Enter (Submit) to presses of the dialog's own buttons, found by name
 * through BackNavigation. The boolean each returns says whether the key was used up. SubmitPresses
 * links a field's submit event to a button in the same way, separately from the component's own
 * settings.
 */
#include "src/ui/dialog_keys.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "src/ui/back_navigation.h"

namespace ZeltorKorvo::UI {

DialogKeys* DialogKeys::Ensure(engine::GameObject* object) {
    if (object == nullptr) return nullptr;
    if (auto* keys = object->GetComponent<DialogKeys>()) return keys;
    return object->AddComponent<DialogKeys>();
}

void DialogKeys::SubmitPresses(engine::ui::InputField* field, engine::ui::Button* button) {
    if (field == nullptr || button == nullptr) return;
    field->onSubmit.AddPersistentListener(engine::Ref<engine::ui::Button>(button),
                                          [](engine::ui::Button* b, const std::string&) { BackNavigation::Press(b); });
}

bool DialogKeys::GoBack() {
    // Returning false here leaves Escape unused, so a form that is not modal does not swallow it.
    if (!modal) return false;
    if (BackNavigation::PressNamed(gameObject(), {"CloseButton", "CancelButton", "BackButton", "NoButton", "OkButton",
                                                  "ExitButton"})) {
        return true;
    }
    if (hidesOnEscape) gameObject()->SetActive(false);
    // Escape counts as used even when hidesOnEscape is off and nothing happened.
    return true;
}

bool DialogKeys::Submit() {
    if (engine::ui::Button* button = defaultButton.Get()) return BackNavigation::Press(button);
    if (BackNavigation::PressNamed(gameObject(), {"OkButton", "ConfirmButton", "YesButton", "SubmitButton",
                                                "SendButton", "SaveButton", "AssignButton"})) {
        return true;
    }
    // A popup with one button only (a notice and its close) has that one as its default.
    engine::ui::Button* only = nullptr;
    for (engine::ui::Button* button : gameObject()->GetComponentsInChildren<engine::ui::Button>(false)) {
        if (!button->isActiveAndEnabled() || !button->IsInteractable()) continue;
        // A second pressable button makes the choice ambiguous, so Enter presses neither.
        if (only != nullptr) return false;
        only = button;
    }
    return BackNavigation::Press(only);
}

}  // namespace ZeltorKorvo::UI
