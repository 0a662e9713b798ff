/*
 * Turns a top-left, y-down rectangle into anchors, pivot, size and offset as the component is
 * enabled or disabled.
 */
#include "src/games/peekaroo/label_dock.h"

namespace ZeltorKorvo::Peekaroo {

void LabelDock::MoveTo(engine::ui::RectTransform& rt, const engine::Rect& place) {
    rt.SetAnchors(engine::Vector2(0.0f, 1.0f), engine::Vector2(0.0f, 1.0f));
    rt.SetPivot(engine::Vector2(0.0f, 1.0f));
    rt.SetSizeDelta(engine::Vector2(place.width, place.height));
    // Anchored y grows upward, so place.y = 20 becomes -20.
    rt.SetAnchoredPosition(engine::Vector2(place.x, -place.y));
}

void LabelDock::OnEnable() {
    if (label) MoveTo(*label, shown);
}

void LabelDock::OnDisable() {
    if (label) MoveTo(*label, hidden);
}

}  // namespace ZeltorKorvo::Peekaroo
