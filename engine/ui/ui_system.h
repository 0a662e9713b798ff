#pragma once

#include <cstdint>
#include <vector>

namespace engine::render {
class Renderer;
}

namespace engine::ui {

class Canvas;
class Selectable;

// The UI's per-player bookkeeping and its frame step.
//
// The frame step (UpdateCanvases) scales every root canvas to the screen and rebuilds the
// layouts marked dirty. It runs at the start of the EventSystem's Update (so hit tests
// see this frame's layout), in the player's render hook before the canvases are drawn,
// and from LayoutRebuilder::ForceRebuildLayoutImmediate. The first canvas that wakes
// registers the render hook and a shutdown hook with the current player; the shutdown
// hook forgets every list, so the next player starts clean.
class UiSystem {
public:
    // Scales the canvases and rebuilds dirty layouts.
    static void UpdateCanvases();
    // Draws every enabled root canvas, lowest sort order first (equal orders keep
    // hierarchy order). Runs UpdateCanvases first.
    static void Render(render::Renderer& renderer);

    // Enabled canvases and selectables, in the order they were enabled.
    static const std::vector<Canvas*>& canvases();
    static const std::vector<Selectable*>& selectables();
    static void AddCanvas(Canvas* canvas);
    static void RemoveCanvas(Canvas* canvas);
    static void AddSelectable(Selectable* selectable);
    static void RemoveSelectable(Selectable* selectable);

    // Bumped by every change of UI hierarchy, activation or draw order; caches of draw
    // order compare it.
    static std::uint64_t hierarchyGeneration() { return hierarchyGeneration_; }
    static void NotifyHierarchyChanged() { ++hierarchyGeneration_; }
    // Bumped by every move or resize of a rectangle.
    static std::uint64_t rectGeneration() { return rectGeneration_; }
    static void NotifyRectChanged() { ++rectGeneration_; }

    // Registers the render and shutdown hooks with the current player once.
    static void EnsureRegistered();
    // Whether the render hook draws the canvases (on by default, back on at every
    // shutdown). A frame pass that draws cameras and then the UI itself (Render) switches
    // it off for its player, so the overlay is drawn once and over the cameras whatever
    // order the hooks were registered in.
    static void SetDrawInRenderHook(bool draw);
    // Forgets every list (the player's shutdown does it).
    static void Reset();

private:
    // Read on every layout and pose lookup, so kept out of the function-local state.
    inline static std::uint64_t hierarchyGeneration_ = 1;
    inline static std::uint64_t rectGeneration_ = 1;
};

}  // namespace engine::ui
