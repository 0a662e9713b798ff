#include "engine/ui/layout_rebuilder.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {
struct State {
    std::vector<Ref<RectTransform>> queue;
    // Objects flagged on the path of a change since the last pass.
    std::vector<Ref<RectTransform>> dirty;
    // Objects whose children the running pass still has to sync.
    std::vector<Ref<RectTransform>> unsynced;
    // Layout roots a pass resized from outside their own tree, with that pass.
    std::vector<std::pair<Ref<RectTransform>, std::uint64_t>> resizedRoots;
    // The running pass lays out everything (a forced rebuild), not only what changed.
    bool full = false;
    // The running pass, and the last one given out.
    std::uint64_t pass = 0;
    std::uint64_t lastPass = 0;
    int rebuilds = 0;
};
State state;
State& S() { return state; }
}  // namespace

// A pass visits only what can have changed: the objects on the path of a mark (their
// inputs changed) and, when placing, the objects whose size differs from the size at
// which the layout last placed their children. Vertical inputs can follow from widths
// (wrapped text, grids), so the vertical pass also asks again whatever the horizontal
// placing visited. Everything else keeps the values and places of the pass before.
void LayoutRebuilder::CalculateInputs(RectTransform* rect, bool horizontal, bool isRoot) {
    const State& s = S();
    if (!isRoot && !s.full && !rect->layoutDirty_ && (horizontal || rect->layoutPassHorizontal_ != s.pass)) return;
    GameObject* go = rect->gameObject();
    if (!go->activeInHierarchy()) return;
    const LayoutParts& parts = rect->layoutParts();
    if (parts.HasEnabledGroup()) {
        int n = rect->childCount();
        for (int i = 0; i < n; ++i) {
            if (auto* child = RectTransform::Cast(rect->GetChild(i))) CalculateInputs(child, horizontal, false);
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

void LayoutRebuilder::Control(RectTransform* rect, bool horizontal, bool isRoot) {
    const State& s = S();
    int axis = horizontal ? 0 : 1;
    float size = rect->rect().Size()[axis];
    if (!isRoot && !s.full && !rect->layoutDirty_ && rect->layoutSizeKnown_[axis] && rect->layoutSize_[axis] == size) {
        return;
    }
    GameObject* go = rect->gameObject();
    if (!go->activeInHierarchy()) return;
    if (horizontal) rect->layoutPassHorizontal_ = s.pass;
    rect->layoutSizeKnown_[axis] = true;
    const LayoutParts& parts = rect->layoutParts();
    if (parts.selfControllers.empty() && parts.groups.empty()) {
        // Nothing here places anything: only its size is noted.
        rect->layoutSize_[axis] = size;
        return;
    }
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
    if (rect->childrenUnsynced_) rect->SyncChildren();
    rect->layoutSize_[axis] = rect->rect().Size()[axis];
    if (!any || !parts.HasEnabledGroup()) return;
    int n = rect->childCount();
    for (int i = 0; i < n; ++i) {
        if (auto* child = RectTransform::Cast(rect->GetChild(i))) Control(child, horizontal, false);
    }
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    State& s = S();
    if (rebuilding_ || !rect || !rect->gameObject()) return;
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
    for (RectTransform* t = rect;; t = RectTransform::Cast(t->parent())) {
        if (!t->layoutDirty_) {
            t->layoutDirty_ = true;
            s.dirty.emplace_back(t);
        }
        if (t == root) break;
    }
    for (const auto& r : s.queue) {
        if (r.Get() == root) return;
    }
    s.queue.emplace_back(root);
}

void LayoutRebuilder::Rebuild(RectTransform* rect, bool full) {
    State& s = S();
    bool wasRebuilding = rebuilding_;
    bool wasFull = s.full;
    std::uint64_t outerPass = s.pass;
    rebuilding_ = true;
    s.full = full;
    s.pass = ++s.lastPass;
    rect->layoutRootPass_ = s.pass;
    CalculateInputs(rect, true, true);
    Control(rect, true, true);
    CalculateInputs(rect, false, true);
    Control(rect, false, true);
    // Children a group did not place after all (a size that changed back, a pass cut
    // short) still follow their parent.
    for (std::size_t i = 0; i < s.unsynced.size(); ++i) {
        RectTransform* rt = s.unsynced[i].Get();
        if (rt && rt->childrenUnsynced_) rt->SyncChildren();
    }
    s.unsynced.clear();
    ++s.rebuilds;
    rebuilding_ = wasRebuilding;
    s.full = wasFull;
    s.pass = outerPass;
}

bool LayoutRebuilder::PlacesChildrenLater(const RectTransform* rect) {
    return rebuilding_ && rect->layoutParts().HasEnabledGroup();
}

void LayoutRebuilder::SyncChildrenLater(RectTransform* rect) {
    if (rect->childrenUnsynced_) return;
    rect->childrenUnsynced_ = true;
    S().unsynced.emplace_back(rect);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect || !rect->gameObject()) return;
    Rebuild(rect, true);
}

void LayoutRebuilder::MarkAfterPass(RectTransform* rect) {
    const LayoutParts& parts = rect->layoutParts();
    if ((parts.selfControllers.empty() && parts.groups.empty()) || !parts.HasEnabledController()) return;
    // Inside a parent's group it belongs to the running tree, which places it anyway.
    auto* parent = RectTransform::Cast(rect->parent());
    if (parent && parent->layoutParts().HasEnabledGroup()) return;
    S().resizedRoots.emplace_back(rect, S().pass);
}

void LayoutRebuilder::RebuildQueue() {
    State& s = S();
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
    for (RectTransform* rt : roots) Rebuild(rt, false);
}

void LayoutRebuilder::RebuildDirty() {
    State& s = S();
    // A layout inside a plain child of a group is a tree of its own: when a pass resizes
    // it, it gets a pass of its own in the same step, unless a later pass covered it.
    // Nested that way more deeply than the rounds allow, it waits for the next step.
    constexpr int kRounds = 4;
    for (int round = 0; round < kRounds; ++round) {
        auto resized = std::move(s.resizedRoots);
        s.resizedRoots.clear();
        for (const auto& [ref, pass] : resized) {
            if (RectTransform* rt = ref.Get(); rt && rt->layoutRootPass_ <= pass) MarkLayoutForRebuild(rt);
        }
        if (s.queue.empty()) break;
        RebuildQueue();
    }
    if (!s.queue.empty()) return;  // the flags stay for the roots still queued
    for (const auto& r : s.dirty) {
        if (RectTransform* rt = r.Get()) rt->layoutDirty_ = false;
    }
    s.dirty.clear();
}

int LayoutRebuilder::pendingCount() { return static_cast<int>(S().queue.size()); }
int LayoutRebuilder::rebuildCount() { return S().rebuilds; }

void LayoutRebuilder::Reset() {
    S().queue.clear();
    S().dirty.clear();
    S().unsynced.clear();
    S().resizedRoots.clear();
    S().full = false;
    rebuilding_ = false;
}

}  // namespace engine::ui
