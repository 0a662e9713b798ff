#pragma once

namespace engine::render {

class Renderer;

// The scene part of a frame: each camera in depth order clears its viewport and draws
// what it sees of the loaded scenes, clipped to its viewport: meshes (far to near), then
// sprites, particles and its camera-space canvases (by sortingOrder, then far to near).
// The other UI canvases are drawn after it by the UI's own render hook. Then visibility messages go out (see Drawable).
class FramePass {
public:
    // The cameras' part, as the player's render hook runs it.
    static void DrawCameras(Renderer& renderer);
    // Cameras, then every UI canvas: one whole frame's content (captures, screenshots).
    static void DrawAll(Renderer& renderer);

    // Adds DrawCameras as a render hook of the current run, once per run. Hosts call it
    // right after Boot so the cameras draw before the canvases; the first enabled camera
    // calls it too.
    static void EnsureRegistered();
};

}  // namespace engine::render
