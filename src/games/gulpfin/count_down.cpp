#include "src/games/gulpfin/count_down.h"

#include <string>

#include "src/core/localization_manger.h"
#include "src/games/gulpfin/gulpfin_rules.h"

namespace ZeltorKorvo::Gulpfin {

namespace {

// A label that already reads `text` is left alone.
void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (label && label->text() != text) label->SetText(text);
}

}  // namespace

void CountDown::Start() {
    running_ = true;
    number_ = 3.0f;
}

void CountDown::Step(float dt, const engine::Ref<engine::ui::Text>& label, const engine::Ref<engine::GameObject>& pauseButton) {
    if (running_ && number_ > 0.0f) {
        number_ -= dt;
        const std::string shown = GulpfinRules::WholeNumber(number_);
        if (shown == "0") {
            number_ = 0.0f;
            return;
        }
        SetText(label, shown);
    } else if (number_ <= 0.0f) {
        number_ -= dt;
        // From -1 on the label is cleared below, in the same step.
        if (number_ > -1.0f) SetText(label, LocalizationManger::Localize("go"));
    }
    if (number_ <= -1.0f) {
        SetText(label, "");
        running_ = false;
        if (pauseButton) pauseButton->SetActive(true);
    }
}

}  // namespace ZeltorKorvo::Gulpfin
