/*
 * Gives the race's code one null-tolerant way to show, hide, animate and relabel interface
 * objects, so callers need not test their references first.
 */
#include "src/games/kartlane/panel_moves.h"

#include "engine/anim/animator.h"
#include "src/games/kartlane/sliding_panel.h"

namespace ZeltorKorvo::Kartlane {

void PanelMoves::Show(const engine::Ref<engine::GameObject>& panel, const char* state) {
    if (!panel) return;
    // The state name matters only to a SlidingPanel; a plain panel is switched on whatever name is
    // passed.
    if (auto* sliding = panel->GetComponent<SlidingPanel>()) sliding->Show(state);
    else panel->SetActive(true);
}

void PanelMoves::Hide(const engine::Ref<engine::GameObject>& panel, const char* state, float delay) {
    if (!panel) return;
    // A plain panel drops the delay as well, so code that relies on the wait needs a SlidingPanel
    // here.
    if (auto* sliding = panel->GetComponent<SlidingPanel>()) sliding->Hide(state, delay);
    else panel->SetActive(false);
}

void PanelMoves::Play(const engine::Ref<engine::GameObject>& object, const char* state) {
    if (!object) return;
    if (auto* animator = object->GetComponent<engine::anim::Animator>()) animator->Play(state);
}

void PanelMoves::SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void PanelMoves::SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace ZeltorKorvo::Kartlane
