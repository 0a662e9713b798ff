#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace ZeltorKorvo::Tickrush {

// The keyboard as a keypad: the number keys type digits and Backspace deletes, while
// one of the on-screen keypads is shown and no panel in front of it (the pause panel)
// is.
class KeyboardShortcuts : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> keypads;
    std::vector<engine::Ref<engine::GameObject>> blockers;

    void Update() override;
};

}  // namespace ZeltorKorvo::Tickrush
