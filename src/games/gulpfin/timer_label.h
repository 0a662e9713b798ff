#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/games/gulpfin/ui_scaling.h"

namespace ZeltorKorvo::Gulpfin {

// What the question timer's label needs every physics step, kept so that the step neither
// looks up the label's pulse nor formats the time again while nothing has changed.
class TimerLabel {
public:
    // The pulse of `label`, looked up again when the label changes or the pulse has gone.
    UIScaling* Pulse(const engine::Ref<engine::ui::Text>& label);
    // The time in the format "00", formatted again only when the shown number changes.
    const std::string& Digits(float seconds);

private:
    engine::Ref<engine::ui::Text> pulseOf_;
    engine::Ref<UIScaling> pulse_;
    bool digitsSet_ = false;
    long digitsOf_ = 0;
    std::string digits_;
};

}  // namespace ZeltorKorvo::Gulpfin
