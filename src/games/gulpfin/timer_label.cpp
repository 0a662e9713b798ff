/*
 * Caches the timer label's pulse component and its formatted time between calls.
 */
#include "src/games/gulpfin/timer_label.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "src/games/gulpfin/gulpfin_rules.h"

namespace ZeltorKorvo::Gulpfin {

UIScaling* TimerLabel::Pulse(const engine::Ref<engine::ui::Text>& label) {
    if (!label) return nullptr;
    if (pulseOf_.Get() != label.Get() || !pulse_) {
        pulseOf_ = label;
        pulse_ = engine::Ref<UIScaling>(label->gameObject()->GetComponent<UIScaling>());
    }
    return pulse_.Get();
}

const std::string& TimerLabel::Digits(float seconds) {
    const long shown = std::lrint(seconds);
    // The number is rounded, so 9.4 and 9.3 share one string; digitsSet_ makes a first time of 0
    // format too, though digitsOf_ starts at 0.
    if (!digitsSet_ || shown != digitsOf_) {
        digitsSet_ = true;
        digitsOf_ = shown;
        digits_ = GulpfinRules::TwoDigits(seconds);
    }
    return digits_;
}

}  // namespace ZeltorKorvo::Gulpfin
