/*
 * Clears runtime listeners from the controls beneath a root, so that a window wired again
 * afterwards does not answer one click twice.
 */
#include "src/ui/control_listeners.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

namespace ZeltorKorvo::UI {

void RemoveRuntimeControlListeners(engine::GameObject* root) {
    if (root == nullptr) return;
    for (auto* b : root->GetComponentsInChildren<engine::ui::Button>(false)) b->onClick.RemoveAllListeners();
    for (auto* t : root->GetComponentsInChildren<engine::ui::Toggle>(false)) t->onValueChanged.RemoveAllListeners();
}

}  // namespace ZeltorKorvo::UI
