#pragma once

#include <functional>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {
class Camera;
}

namespace engine::render {

// One thing drawn among a camera's sprites: sorted by order (higher in front), then
// farther (greater depth) first. `draw` runs inside the camera's clip; without one, the
// picture `texture` is drawn (the camera's own sprites and texts, many each frame).
struct LayeredDraw {
    int order = 0;
    float depth = 0.0f;
    std::function<void()> draw;
    TextureDraw texture;
};

// The scene part of a frame: each camera in depth order clears its viewport and draws
// what it sees of the loaded scenes, clipped to its viewport: meshes and (perspective
// cameras') texts through its SceneRasterizer (depth-tested), then sprites, (orthographic
// cameras') texts and what other modules add to the camera's layer (particles,
// camera-space canvases), all sorted together. Then visibility messages go out (see
// Drawable). The modules that draw over the cameras (the UI's canvases) add an overlay.
//
// What other modules add is registered for the current run and forgotten at its end, so
// this module needs nothing of theirs.
class FramePass {
public:
    // What a module adds to a camera's layer.
    struct CameraSource {
        // Once per pass, before the first camera draws (may be empty).
        std::function<void()> begin;
        // Adds what `camera` shows to `out`.
        std::function<void(const Camera& camera, Renderer& renderer, std::vector<LayeredDraw>& out)> collect;
    };
    using Overlay = std::function<void(Renderer& renderer)>;

    // Registers a source for the current run, once per key (later calls with the same key
    // are ignored). Sources add to a camera's layer in rank order (lower first), so items
    // that sort equal keep one fixed order. Ignored outside a run.
    static void AddCameraSource(const void* key, int rank, CameraSource source);
    // Registers what DrawAll draws over the cameras for the current run, once per key, in
    // the order registered. Ignored outside a run.
    static void AddOverlay(const void* key, Overlay overlay);

    // The cameras' part, as the player's render hook runs it.
    static void DrawCameras(Renderer& renderer);
    // Cameras, then every overlay: one whole frame's content (captures, screenshots).
    static void DrawAll(Renderer& renderer);

    // Adds DrawCameras as a render hook of the current run, once per run. Hosts call it
    // right after Boot so the cameras draw before the canvases; the first enabled camera
    // calls it too.
    static void EnsureRegistered();
};

}  // namespace engine::render
