#pragma once

namespace engine::ui {

class RectTransform;

// Runs the layout of UI trees. Changes mark a rectangle (MarkLayoutForRebuild), which
// queues the topmost layout root above it (the highest ancestor reached through parents
// that carry a layout group); the UI frame step rebuilds the queue, visiting only the
// parts of each tree that the marks and the size changes they cause can reach. Marks made
// while a rebuild runs are ignored (the rebuild itself moves rectangles), except that a
// layout root resized by another tree's pass is laid out after it (MarkAfterPass).
class LayoutRebuilder {
public:
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Lays out the whole tree under `rect` now.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // Rebuilds every queued root (the UI frame step calls it).
    static void RebuildDirty();
    // True while a pass runs and `rect` carries a group that will place its children: the
    // rectangle's own update then leaves its children to the pass (SyncChildrenLater), which
    // syncs whichever the group did not place once the group has run.
    static bool PlacesChildrenLater(const RectTransform* rect);
    static void SyncChildrenLater(RectTransform* rect);
    // A rectangle resized while a pass runs: if it is a layout root of its own, it is laid
    // out once the running passes are done.
    static void MarkAfterPass(RectTransform* rect);
    // True while a pass runs.
    static bool isRebuilding() { return rebuilding_; }
    static int pendingCount();
    // Layout passes run so far (tests and the benchmark read it).
    static int rebuildCount();
    static void Reset();

private:
    inline static bool rebuilding_ = false;

    static void Rebuild(RectTransform* rect, bool full);
    static void RebuildQueue();
    static void CalculateInputs(RectTransform* rect, bool horizontal, bool isRoot);
    static void Control(RectTransform* rect, bool horizontal, bool isRoot);
};

}  // namespace engine::ui
