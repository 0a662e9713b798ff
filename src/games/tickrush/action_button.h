#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ZeltorKorvo::Tickrush {

class SelectorButton;

// The All and Clear buttons of one operand's numbers.
class ActionButton : public engine::Component {
public:
    int operandType = 1;  // 1 the first operand, 2 the second
    std::vector<engine::Ref<SelectorButton>> numbersList;

    void OnAllClick();
    void All();
    void OnClearClick();
    void Clear();
    void OnNumberClearButton();

private:
    void SelectAllStep();
    void SetAll(bool on);
};

}  // namespace ZeltorKorvo::Tickrush
