/*
 * Merges the sizes reported by an object's enabled layout elements into one minimum, preferred and
 * flexible value for an axis. Every public getter runs the same full pass through Sizes and keeps
 * one of the three results, so a caller that needs several does less work with GetSizes. Nothing
 * is stored between calls; the component list comes from the rectangle's layoutParts.
 */
#include "engine/ui/layout_utility.h"

#include <climits>

#include "engine/core/game_object.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {
// One property by priority (see the class comment).
struct Pick {
    float value;
    int priority = INT_MIN;
    // A negative value is dropped before its priority counts, so it can't block lower ones: 30 at
    // priority 1, -1 at 5, then 50 at 1 ends as 50.
    void Offer(float v, int p) {
        if (v < 0.0f || p < priority) return;
        if (p > priority) {
            value = v;
            priority = p;
        } else if (v > value) {
            value = v;
        }
    }
};

void Sizes(RectTransform* rect, int axis, float& min, float& preferred, float& flexible) {
    Pick pmin{0.0f}, ppref{0.0f}, pflex{0.0f};
    if (rect && rect->gameObject()) {
        for (const auto& [comp, e] : rect->layoutParts().elements) {
            if (!comp->enabled()) continue;
            int p = e->layoutPriority();
            if (axis == 0) {
                pmin.Offer(e->minWidth(), p);
                ppref.Offer(e->preferredWidth(), p);
                pflex.Offer(e->flexibleWidth(), p);
            } else {
                pmin.Offer(e->minHeight(), p);
                ppref.Offer(e->preferredHeight(), p);
                pflex.Offer(e->flexibleHeight(), p);
            }
        }
    }
    min = pmin.value;
    // The two may come from different elements, so a minimum of 40 lifts a preferred 25 to 40.
    preferred = ppref.value > min ? ppref.value : min;
    flexible = pflex.value;
}
}  // namespace

void LayoutUtility::GetSizes(RectTransform* rect, int axis, float& min, float& preferred, float& flexible) {
    Sizes(rect, axis, min, preferred, flexible);
}

float LayoutUtility::GetMinSize(RectTransform* rect, int axis) {
    float min, pref, flex;
    Sizes(rect, axis, min, pref, flex);
    return min;
}

float LayoutUtility::GetPreferredSize(RectTransform* rect, int axis) {
    float min, pref, flex;
    Sizes(rect, axis, min, pref, flex);
    return pref;
}

float LayoutUtility::GetFlexibleSize(RectTransform* rect, int axis) {
    float min, pref, flex;
    Sizes(rect, axis, min, pref, flex);
    return flex;
}

}  // namespace engine::ui
