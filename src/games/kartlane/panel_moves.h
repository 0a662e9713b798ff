#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace ZeltorKorvo::Kartlane {

// The race's panels and buttons come and go through their SlidingPanel when they have one
// and are switched on or off at once otherwise; a reference the scene left empty is skipped.
class PanelMoves {
public:
    static void Show(const engine::Ref<engine::GameObject>& panel, const char* state);
    // Switched off `delay` seconds of game time later when it slides; at once otherwise.
    static void Hide(const engine::Ref<engine::GameObject>& panel, const char* state, float delay);
    // Plays a state of the object's animator, if it has one.
    static void Play(const engine::Ref<engine::GameObject>& object, const char* state);
    static void SetActive(const engine::Ref<engine::GameObject>& object, bool active);
    static void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value);
};

}  // namespace ZeltorKorvo::Kartlane
