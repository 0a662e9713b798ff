#include "engine/ui/layout_rebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {
struct State {
    std::vector<Ref<RectTransform>> queue;
    bool rebuilding = false;
    int rebuilds = 0;
};
State& S() {
    static State s;
    return s;
}

void CalculateInputs(RectTransform* rect, bool horizontal) {
    GameObject* go = rect->gameObject();
    if (!go->activeInHierarchy()) return;
    const LayoutParts& parts = rect->layoutParts();
    if (parts.HasEnabledGroup()) {
        int n = rect->childCount();
        for (int i = 0; i < n; ++i) {
            if (auto* child = RectTransform::Cast(rect->GetChild(i))) CalculateInputs(child, horizontal);
        }
    }
    for (const auto& [comp, e] : parts.elements) {
        if (!comp->enabled()) continue;
        if (horizontal) {
            e->CalculateLayoutInputHorizontal();
        } else {
            e->CalculateLayoutInputVertical();
        }
    }
}

void Control(RectTransform* rect, bool horizontal) {
    GameObject* go = rect->gameObject();
    if (!go->activeInHierarchy()) return;
    const LayoutParts& parts = rect->layoutParts();
    bool any = false;
    // Self controllers first, then groups, so a group sees its own final size.
    for (const auto* list : {&parts.selfControllers, &parts.groups}) {
        for (const auto& [comp, controller] : *list) {
            if (!comp->enabled()) continue;
            any = true;
            if (horizontal) {
                controller->SetLayoutHorizontal();
            } else {
                controller->SetLayoutVertical();
            }
        }
    }
    if (!any || !parts.HasEnabledGroup()) return;
    int n = rect->childCount();
    for (int i = 0; i < n; ++i) {
        if (auto* child = RectTransform::Cast(rect->GetChild(i))) Control(child, horizontal);
    }
}
}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    State& s = S();
    if (s.rebuilding || !rect || !rect->gameObject()) return;
    RectTransform* root = rect;
    for (;;) {
        auto* parent = RectTransform::Cast(root->parent());
        if (!parent || !parent->layoutParts().HasEnabledGroup()) break;
        root = parent;
    }
    if (!root->layoutParts().HasEnabledController()) {
        // A plain child of a layout root (its size feeds the parent's group).
        auto* parent = RectTransform::Cast(root->parent());
        if (!parent || !parent->layoutParts().HasEnabledController()) return;
        root = parent;
    }
    for (const auto& r : s.queue) {
        if (r.Get() == root) return;
    }
    s.queue.emplace_back(root);
}

void LayoutRebuilder::Rebuild(RectTransform* rect) {
    State& s = S();
    bool was = s.rebuilding;
    s.rebuilding = true;
    CalculateInputs(rect, true);
    Control(rect, true);
    CalculateInputs(rect, false);
    Control(rect, false);
    ++s.rebuilds;
    s.rebuilding = was;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect || !rect->gameObject()) return;
    Rebuild(rect);
}

void LayoutRebuilder::RebuildDirty() {
    State& s = S();
    if (s.queue.empty()) return;
    auto queue = std::move(s.queue);
    s.queue.clear();
    // Parents before children so nested roots see their final parent size.
    std::vector<RectTransform*> roots;
    for (const auto& r : queue) {
        if (RectTransform* rt = r.Get(); rt && rt->gameObject()->activeInHierarchy()) roots.push_back(rt);
    }
    auto depth = [](const Transform* t) {
        int d = 0;
        for (; t; t = t->parent()) ++d;
        return d;
    };
    std::stable_sort(roots.begin(), roots.end(),
                     [&](const RectTransform* a, const RectTransform* b) { return depth(a) < depth(b); });
    for (RectTransform* rt : roots) Rebuild(rt);
}

int LayoutRebuilder::pendingCount() { return static_cast<int>(S().queue.size()); }
int LayoutRebuilder::rebuildCount() { return S().rebuilds; }

void LayoutRebuilder::Reset() {
    S().queue.clear();
    S().rebuilding = false;
}

}  // namespace engine::ui
