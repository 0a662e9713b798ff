/*
 * Answers what the canvas groups above an object add up to. All three queries share one upward
 * walk and differ only in what they gather from each group.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

namespace {
// Calls f for the enabled groups from the object upwards until f returns false. An ignoring group
// ends the walk only after its whole object is done, so other groups beside it still count.
template <class F>
void WalkGroups(const GameObject* object, F f) {
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        for (const auto& c : t->gameObject()->components()) {
            auto* g = Object::As<CanvasGroup>(c.get());
            if (!g || !g->enabled()) continue;
            if (!f(*g)) return;
            if (g->ignoreParentGroups) stop = true;
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::AlphaAt(const GameObject* object) {
    // Starts at 1, the result for a null object or one without groups.
    float alpha = 1.0f;
    WalkGroups(object, [&](const CanvasGroup& g) {
        alpha *= g.alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::InteractableAt(const GameObject* object) {
    bool result = true;
    WalkGroups(object, [&](const CanvasGroup& g) {
        if (!g.interactable) result = false;
        // Returning the result ends the walk at the first group that says no.
        return result;
    });
    return result;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject* object) {
    bool result = true;
    WalkGroups(object, [&](const CanvasGroup& g) {
        if (!g.blocksRaycasts) result = false;
        return result;
    });
    return result;
}

void CanvasGroup::OnEnable() { UiSystem::NotifyHierarchyChanged(); }
void CanvasGroup::OnDisable() { UiSystem::NotifyHierarchyChanged(); }

}  // namespace engine::ui
