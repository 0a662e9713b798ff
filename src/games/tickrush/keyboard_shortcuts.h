#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace ZeltorKorvo::Tickrush {

// The keyboard as a keypad: the number keys type digits and Backspace deletes, while
// one of the on-screen keypads is shown.
class KeyboardShortcuts : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> keypads;

    void Update() override;
};

}  // namespace ZeltorKorvo::Tickrush
