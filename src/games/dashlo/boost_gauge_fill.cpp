/*
 * Shows the gauge by disabling the image at exactly zero and otherwise setting its fill amount and
 * a colour chosen through ScoreRules; the value is kept even while no image is set.
 */
#include "src/games/dashlo/boost_gauge_fill.h"

#include "src/games/dashlo/score_rules.h"

namespace ZeltorKorvo::Dashlo {

void BoostGaugeFill::SetValue(float v) {
    value = v;
    UpdateFill();
}

void BoostGaugeFill::UpdateFill() {
    if (!thisImage) return;
    if (value == 0.0f) {
        thisImage->SetEnabled(false);
        return;
    }
    thisImage->SetEnabled(true);
    thisImage->SetFillAmount(value);
    if (!fillColours.empty()) {
        const int i = ScoreRules::FillSpriteIndex(value, static_cast<int>(fillColours.size()));
        thisImage->SetColor(fillColours[static_cast<std::size_t>(i)]);
    }
}

}  // namespace ZeltorKorvo::Dashlo
