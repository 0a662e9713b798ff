/*
 * Turns a Tab press into a move of the event system's selection. Update only watches the key; Pass
 * does the whole move and can be called without a key press. It gives up quietly when there is no
 * event system, no selected object, or no Selectable on that object.
 */
#include "src/games/burstly/tab_handler.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/selectable.h"

namespace ZeltorKorvo::Burstly {

void TabHandler::Start() { system_ = engine::Ref<engine::ui::EventSystem>(engine::ui::EventSystem::current()); }

void TabHandler::Update() {
    if (engine::input::Input::GetKeyDown(engine::input::KeyCode::Tab)) Pass();
}

void TabHandler::Pass() {
    // Looks again when Start found no event system or the one it kept is gone.
    if (!system_) system_ = engine::Ref<engine::ui::EventSystem>(engine::ui::EventSystem::current());
    if (!system_) return;
    engine::GameObject* selectedObject = system_->currentSelectedGameObject();
    if (selectedObject == nullptr) return;
    auto* current = selectedObject->GetComponent<engine::ui::Selectable>();
    if (current == nullptr) return;
    engine::ui::Selectable* next = current->FindSelectableOnDown();
    if (next == nullptr) {
        // Wrap round: the topmost control above the current one.
        next = current;
        // With A above B above C, Tab on C climbs to B, then A, and stops there. The limit of 1000
        // steps ends the climb if the upward links form a loop that never returns to the current
        // control.
        for (int guard = 0; guard < 1000; ++guard) {
            engine::ui::Selectable* up = next->FindSelectableOnUp();
            if (up == nullptr || up == current) break;
            next = up;
        }
    }
    // A control with no neighbour below or above wraps to itself, so the selection stays put.
    if (next == nullptr || next == current) return;
    if (auto* field = dynamic_cast<engine::ui::InputField*>(next)) {
        // Selecting alone is not relied on to start typing; the field gets a made-up click first.
        engine::ui::PointerEventData click(system_.Get());
        field->OnPointerClick(click);
        if (field->placeholder) field->placeholder->SetEnabled(false);
    }
    system_->SetSelectedGameObject(next->gameObject());
}

}  // namespace ZeltorKorvo::Burstly
