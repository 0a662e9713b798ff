/*
 * Moves the selection on when Tab is pressed, by asking the selected control for its neighbour
 * below. Where there is none, it climbs through the upper neighbours to the top. Without an event
 * system or a selected control, Tab does nothing.
 */
#include "src/games/peekaroo/tab_handler.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"

namespace ZeltorKorvo::Peekaroo {

void TabHandler::Start() { system_ = engine::ui::EventSystem::current(); }

void TabHandler::Update() {
    if (!engine::input::Input::GetKeyDown(engine::input::KeyCode::Tab) || !system_) return;
    engine::GameObject* selected = system_->currentSelectedGameObject();
    auto* current = selected != nullptr ? selected->GetComponent<engine::ui::Selectable>() : nullptr;
    if (current == nullptr) return;
    engine::ui::Selectable* next = current->FindSelectableOnDown();
    if (next == nullptr) {
        // Back to the top; the bound keeps a cycle of neighbours from looping.
        next = current;
        // With A above B above C and C selected, the walk goes to B, then A, and stops because A
        // has nothing above it.
        for (std::size_t steps = engine::ui::Selectable::allSelectables().size(); steps > 0; --steps) {
            engine::ui::Selectable* up = next->FindSelectableOnUp();
            if (up == nullptr || up == current) break;
            next = up;
        }
    }
    // A control with no neighbour below or above leaves next unchanged, so the selection stays
    // put.
    if (next == current) return;
    next->Select();
    if (auto* field = dynamic_cast<engine::ui::InputField*>(next)) {
        field->ActivateInputField();
        if (field->placeholder) field->placeholder->gameObject()->SetActive(false);
    }
}

}  // namespace ZeltorKorvo::Peekaroo
