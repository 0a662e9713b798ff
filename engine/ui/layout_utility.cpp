#include "engine/ui/layout_utility.h"

#include <climits>

#include "engine/core/game_object.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {
float Property(RectTransform* rect, float (*get)(const ILayoutElement&), float fallback) {
    if (!rect || !rect->gameObject()) return fallback;
    float value = fallback;
    int maxPriority = INT_MIN;
    for (const auto& c : rect->gameObject()->components()) {
        if (!c->enabled()) continue;
        auto* e = dynamic_cast<ILayoutElement*>(c.get());
        if (!e) continue;
        int priority = e->layoutPriority();
        if (priority < maxPriority) continue;
        float v = get(*e);
        if (v < 0.0f) continue;
        if (priority > maxPriority) {
            value = v;
            maxPriority = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}
}  // namespace

float LayoutUtility::GetMinSize(RectTransform* rect, int axis) {
    return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                     : Property(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(RectTransform* rect, int axis) {
    float min = GetMinSize(rect, axis);
    float pref = axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f)
                           : Property(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f);
    return pref > min ? pref : min;
}

float LayoutUtility::GetFlexibleSize(RectTransform* rect, int axis) {
    return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                     : Property(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

}  // namespace engine::ui
