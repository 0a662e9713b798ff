#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace ZeltorKorvo::Tickrush {

// One key of the answer keypad: a digit, or "x" to delete.
class KeyboardButton : public engine::Component {
public:
    std::string keyboardValue;
    engine::Ref<engine::ui::Button> button;

    void OnClick();
};

}  // namespace ZeltorKorvo::Tickrush
