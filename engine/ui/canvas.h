#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace engine {
class Camera;
}
namespace engine::render {
class Renderer;
}

namespace engine::ui {

class CanvasGroup;
class Graphic;
class Mask;
class RectMask2D;
class RectTransform;

enum class RenderMode {
    ScreenSpaceOverlay,  // drawn over everything in screen pixels
    ScreenSpaceCamera,   // screen pixels like an overlay, drawn by its camera among the scene
    WorldSpace,          // a canvas the scene places itself; not scaled to the screen
};
std::string ToString(RenderMode mode);
void PrintTo(RenderMode mode, std::ostream* os);

enum class ScaleMode {
    ConstantPixelSize,    // scale = scaleFactor
    ScaleWithScreenSize,  // scale from the screen against referenceResolution
};
std::string ToString(ScaleMode mode);
void PrintTo(ScaleMode mode, std::ostream* os);

// The root of a UI tree. A root canvas in screen space covers the screen: its
// RectTransform is driven to the screen size divided by the scale factor, scaled by it
// and centred, so world units of the canvas are screen pixels and its own units are
// screen pixels / scaleFactor. With ScaleWithScreenSize the factor blends the width and
// height ratios to the reference resolution in log space by matchWidthOrHeight
// (0 = width, 1 = height). Canvases are drawn by sortingOrder (higher in front; equal
// orders: the one enabled later in front). A canvas below another canvas is drawn as part
// of its parent. A ScreenSpaceCamera root canvas whose worldCamera is enabled is drawn by
// that camera instead, among the camera's sprites and particles: by sortingOrder (theirs
// against the canvas's), then farther first with the canvas at planeDistance, so effects
// of a higher order draw over its widgets. Overlay canvases stay above everything.
class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    Vector2 referenceResolution{800.0f, 600.0f};
    float matchWidthOrHeight = 0.0f;
    int sortingOrder = 0;
    // The camera of a ScreenSpaceCamera or WorldSpace canvas (kept for the code that sets
    // and reads it; such canvases are drawn in screen pixels like overlays).
    Ref<Camera> worldCamera;
    // How far in front of its camera a ScreenSpaceCamera canvas sorts (world units).
    float planeDistance = 100.0f;

    // The camera that draws this root canvas in its own pass (a ScreenSpaceCamera canvas
    // with an enabled worldCamera); null when the UI pass draws it.
    Camera* drawingCamera() const;

    // The scale in effect (set by UpdateScale for ScaleWithScreenSize).
    float scaleFactor() const { return scaleFactor_; }
    // The scale of ConstantPixelSize (> 0).
    void SetScaleFactor(float value);

    RectTransform* rectTransform() const;
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;

    // Drives the root canvas's rectangle from the screen size.
    void UpdateScale();
    // Draws the canvas tree (see UiSystem::Render).
    void Draw(render::Renderer& renderer);
    // Enabled graphics below this canvas in draw order (back to front); rebuilt when the
    // UI hierarchy changed. Valid until the next hierarchy change.
    const std::vector<Graphic*>& graphicsInOrder();

    // The active objects below the canvas in hierarchy order (parents first) with what
    // hit tests need of them; rebuilt with graphicsInOrder.
    struct Node {
        Transform* transform = nullptr;
        RectTransform* rect = nullptr;
        int parent = -1;
        CanvasGroup* group = nullptr;
        Mask* mask = nullptr;
        RectMask2D* rectMask = nullptr;
    };
    const std::vector<Node>& nodes();
    // For each entry of graphicsInOrder, the index of its node.
    const std::vector<int>& graphicNodes();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Collect(Transform* t, int parent);
    void Refresh();
    // Draws the nodes in order (parents first), each node's graphics before its children.
    void DrawNodes(render::Renderer& renderer);

    float scaleFactor_ = 1.0f;
    float constantScale_ = 1.0f;
    std::vector<Graphic*> graphics_;
    std::vector<Node> nodes_;
    std::vector<int> graphicNodes_;
    std::uint64_t graphicsGeneration_ = 0;
    // Scratch of DrawNodes, kept to spare the allocations: each node's group alpha, whether
    // it pushed a clip, and the nodes whose subtrees are being drawn.
    std::vector<float> nodeAlphas_;
    std::vector<char> nodeClips_;
    std::vector<int> openNodes_;
};

}  // namespace engine::ui
