#pragma once

#include <ostream>
#include <string>

#include "engine/core/component.h"
#include "engine/ui/layout_interfaces.h"

namespace engine::ui {

// Keeps its rectangle at aspectRatio (width / height): one side follows the other, or
// the rectangle fits inside (FitInParent) or covers (EnvelopeParent) the parent's.
// Applied by the layout and at the end of every frame in which its size or settings
// changed.
class AspectRatioFitter : public Component, public ILayoutSelfController {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
    AspectMode aspectMode = AspectMode::None;
    float aspectRatio = 1.0f;

    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override { UpdateRect(); }
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { UpdateRect(); }

    void UpdateRect();
};

std::string ToString(AspectRatioFitter::AspectMode value);
void PrintTo(AspectRatioFitter::AspectMode value, std::ostream* os);

}  // namespace engine::ui
