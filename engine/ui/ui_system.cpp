/*
 * Keeps the lists of canvases and selectables and drives the UI's layout and drawing each frame.
 * Adding a canvas registers the hooks, through which drawing splits in two: canvases with a
 * drawing camera are handed to that camera's pass as layered draws, and the other root canvases
 * are drawn by Render. Both paths run UpdateCanvases first, so drawing uses rebuilt layouts. The
 * lists hold plain pointers, so a canvas or selectable must be removed before it is destroyed.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/run_hooks.h"
#include "engine/render/frame_pass.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

namespace {
struct State {
    std::vector<Canvas*> canvases;
    std::vector<Selectable*> selectables;
    bool updating = false;
    bool drawInHook = true;
};
// One instance whose address never changes, which lets EnsureRegistered use it as the key for its
// hooks.
State& S() {
    static State state;
    return state;
}
}  // namespace

const std::vector<Canvas*>& UiSystem::canvases() { return S().canvases; }
const std::vector<Selectable*>& UiSystem::selectables() { return S().selectables; }

void UiSystem::AddCanvas(Canvas* canvas) {
    EnsureRegistered();
    auto& v = S().canvases;
    if (std::find(v.begin(), v.end(), canvas) == v.end()) v.push_back(canvas);
    // Bumped even when the canvas was already listed, which costs caches a refresh but no
    // correctness.
    NotifyHierarchyChanged();
}

void UiSystem::RemoveCanvas(Canvas* canvas) {
    auto& v = S().canvases;
    v.erase(std::remove(v.begin(), v.end(), canvas), v.end());
    NotifyHierarchyChanged();
}

void UiSystem::AddSelectable(Selectable* selectable) {
    auto& v = S().selectables;
    if (std::find(v.begin(), v.end(), selectable) == v.end()) v.push_back(selectable);
}

void UiSystem::RemoveSelectable(Selectable* selectable) {
    auto& v = S().selectables;
    v.erase(std::remove(v.begin(), v.end(), selectable), v.end());
}


void UiSystem::UpdateCanvases() {
    State& s = S();
    // A layout rebuild can ask for another update; the nested call returns at once and the outer
    // one finishes the work.
    if (s.updating) return;
    s.updating = true;
    // A copy, so a canvas added or removed while scales change does not disturb the loop.
    auto canvases = s.canvases;
    for (Canvas* c : canvases) {
        if (c->isRootCanvas()) c->UpdateScale();
    }
    // Comes after the scaling, so layouts are rebuilt against the new canvas scales.
    LayoutRebuilder::RebuildDirty();
    s.updating = false;
}

void UiSystem::Render(render::Renderer& renderer) {
    UpdateCanvases();
    std::vector<Canvas*> roots;
    for (Canvas* c : S().canvases) {
        // A canvas in camera space is drawn by its camera's pass.
        if (c->isActiveAndEnabled() && c->isRootCanvas() && !c->drawingCamera()) roots.push_back(c);
    }
    // Stable, so canvases with equal sortingOrder keep their order in the list: orders 1, 0, 1
    // draw as the second, the first, the third.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* c : roots) c->Draw(renderer);
}

namespace {
// Camera-space canvases go after the particles among a camera's layer.
constexpr int kCameraLayerRank = 1;

// The canvases a camera draws among its sprites, at their plane distance.
render::FramePass::CameraSource CameraCanvases() {
    // Shared by both callbacks, which outlive this function: begin fills the list and collect
    // reads it, so begin must run first.
    auto canvases = std::make_shared<std::vector<Canvas*>>();
    render::FramePass::CameraSource source;
    source.begin = [canvases] {
        canvases->clear();
        for (Canvas* c : S().canvases) {
            if (c->isActiveAndEnabled() && c->drawingCamera()) canvases->push_back(c);
        }
        // Skipped when no camera draws a canvas; Render does its own update.
        if (!canvases->empty()) UiSystem::UpdateCanvases();
    };
    source.collect = [canvases](const Camera& camera, render::Renderer& r, std::vector<render::LayeredDraw>& out) {
        render::Renderer* renderer = &r;
        for (Canvas* c : *canvases) {
            if (c->drawingCamera() != &camera) continue;
            // Nothing is drawn yet: the lambda holds plain pointers, so the renderer and canvas
            // must live until the pass runs it.
            out.push_back({c->sortingOrder, c->planeDistance, [renderer, c] { c->Draw(*renderer); }, {}});
        }
    };
    return source;
}
}  // namespace

void UiSystem::EnsureRegistered() {
    // Called for every added canvas; Once keeps the hooks from piling up.
    RunHooks::Once(&S(), [](RunHooks& hooks) {
        // The cameras' hook goes first whichever came first into the run, so that a frame is
        // drawn as FramePass::DrawAll draws it: the cameras (each clearing its viewport), then
        // the overlay canvases over them.
        render::FramePass::EnsureRegistered();
        hooks.AddRenderHook([](render::Renderer& renderer) {
            // The flag is read at each draw, so SetDrawInRenderHook works after registration too.
            // The overlay callback below ignores it.
            if (S().drawInHook) UiSystem::Render(renderer);
        });
        hooks.AddShutdownHook([] { UiSystem::Reset(); });
        render::FramePass::AddCameraSource(&S(), kCameraLayerRank, CameraCanvases());
        render::FramePass::AddOverlay(&S(), [](render::Renderer& renderer) { UiSystem::Render(renderer); });
    });
}

void UiSystem::SetDrawInRenderHook(bool draw) { S().drawInHook = draw; }

void UiSystem::Reset() {
    State& s = S();
    s.drawInHook = true;
    s.canvases.clear();
    s.selectables.clear();
    s.updating = false;
    // Counts on instead of restarting at 1, so a draw order cached before the reset cannot match a
    // later generation by chance.
    ++hierarchyGeneration_;
    LayoutRebuilder::Reset();
}

}  // namespace engine::ui
