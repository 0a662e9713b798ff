#pragma once

#include "engine/core/component.h"
#include "engine/ui/layout_interfaces.h"

namespace engine::ui {

// Sizes given by hand for the layout (values below 0 are "not given"), and the switch
// that leaves the object out of its parent's layout group. Each setter marks the layout
// for the next UI frame step.
class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    void SetIgnoreLayout(bool v) { ignoreLayout_ = v; Dirty(); }
    void SetMinWidth(float v) { minWidth_ = v; Dirty(); }
    void SetMinHeight(float v) { minHeight_ = v; Dirty(); }
    void SetPreferredWidth(float v) { preferredWidth_ = v; Dirty(); }
    void SetPreferredHeight(float v) { preferredHeight_ = v; Dirty(); }
    void SetFlexibleWidth(float v) { flexibleWidth_ = v; Dirty(); }
    void SetFlexibleHeight(float v) { flexibleHeight_ = v; Dirty(); }
    void SetLayoutPriority(int v) { layoutPriority_ = v; Dirty(); }

    bool ignoreLayout() const override { return ignoreLayout_; }
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return minWidth_; }
    float preferredWidth() const override { return preferredWidth_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    int layoutPriority() const override { return layoutPriority_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Dirty();

    bool ignoreLayout_ = false;
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
    int layoutPriority_ = 1;
};

}  // namespace engine::ui
