#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

namespace ZeltorKorvo::Tickrush {

class InstructionController;

// One operation toggle of the set-up menus: "addition", "subtraction", "multiplication"
// or "division".
class OperatorButton : public engine::Component {
public:
    std::string Value;
    engine::Ref<InstructionController> Controller;
    engine::Ref<engine::ui::Image> image;
    bool isOn = false;

    void OnClick();
    void Refresh();
};

}  // namespace ZeltorKorvo::Tickrush
