#pragma once

#include <ostream>
#include <string>

#include "engine/core/component.h"
#include "engine/ui/layout_interfaces.h"

namespace engine::ui {

// Sizes its own rectangle to the layout size of its content (the minimum or the
// preferred size its layout components report), per axis. Setting changes are noticed at
// the end of the frame.
class ContentSizeFitter : public Component, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Fit(int axis);
    void MarkDirty();
    FitMode lastH_ = FitMode::Unconstrained;
    FitMode lastV_ = FitMode::Unconstrained;
};

std::string ToString(ContentSizeFitter::FitMode value);
void PrintTo(ContentSizeFitter::FitMode value, std::ostream* os);

}  // namespace engine::ui
