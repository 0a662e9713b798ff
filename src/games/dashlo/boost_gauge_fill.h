#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"

namespace ZeltorKorvo::Dashlo {

// The boost gauge's bar: its fill follows the value and its colour steps from the first
// of `fillColours` (nearly empty) to the last (full); an empty gauge hides the fill.
class BoostGaugeFill : public engine::Component {
public:
    std::vector<engine::Color> fillColours;
    engine::Ref<engine::ui::Image> thisImage;
    float value = 0.0f;

    void SetValue(float v);
    void UpdateFill();
};

}  // namespace ZeltorKorvo::Dashlo
