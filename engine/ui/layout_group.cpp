/*
 * Gathers the children to place, keeps the size totals handed in per axis, and turns alignment and
 * padding into positions for them. CalculateLayoutInputHorizontal has to run before the child list
 * is read, as it refills that list. Changes become marks in two ways: enabling, disabling and a
 * changed child list mark at once, while LateUpdate finds changed settings or a changed number of
 * active children by comparison.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

RectTransform* LayoutGroup::rectTransform() const { return RectTransform::Cast(transform()); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    Transform* t = transform();
    int n = t->childCount();
    for (int i = 0; i < n; ++i) {
        auto* child = RectTransform::Cast(t->GetChild(i));
        if (!child || !child->gameObject()->activeInHierarchy()) continue;
        if (!child->layoutParts().Ignored()) rectChildren_.push_back(child);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    float available = rectTransform()->rect().Size()[axis];
    // The alignment shares out the room left over: width 200, padding 10 on each side and content
    // 100 leave 80, so an alignment of 0.5 starts at 10 + 40 = 50. Content that is too large makes
    // this negative, and an alignment above 0 then starts it before the padding.
    float surplus = available - required;
    float alignment = AlignmentOnAxis(childAlignment, axis);
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * alignment;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) {
    if (!rect) return;
    rect->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos) {
    if (!rect) return;
    float size = rect->sizeDelta()[axis];
    rect->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::Settings(std::vector<float>& out) const {
    out.assign({static_cast<float>(padding.left), static_cast<float>(padding.right), static_cast<float>(padding.top),
                static_cast<float>(padding.bottom), static_cast<float>(childAlignment)});
    AppendSettings(out);
}

void LayoutGroup::MarkDirty() {
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void LayoutGroup::OnEnable() {
    UiSystem::NotifyHierarchyChanged();
    // Notes the current settings as already seen, so that they alone do not make the next
    // LateUpdate mark again.
    Settings(lastSettings_);
    MarkDirty();
}

void LayoutGroup::OnDisable() {
    UiSystem::NotifyHierarchyChanged();
    MarkDirty();
}

void LayoutGroup::OnTransformChildrenChanged() { MarkDirty(); }

void LayoutGroup::LateUpdate() {
    Settings(settingsScratch_);
    int active = 0;
    Transform* t = transform();
    int n = t->childCount();
    for (int i = 0; i < n; ++i) {
        if (t->GetChild(i)->gameObject()->activeSelf()) ++active;
    }
    // The stored count starts at -1, so the first check marks the layout whatever the settings.
    if (settingsScratch_ != lastSettings_ || active != lastActiveChildren_) {
        lastSettings_.swap(settingsScratch_);
        lastActiveChildren_ = active;
        MarkDirty();
    }
}

}  // namespace engine::ui
