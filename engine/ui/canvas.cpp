/*
 * Fits a canvas to the screen, flattens the tree below it into lists and draws from those lists.
 * Collect writes nodes and graphics in depth-first order, and Refresh runs it again only when
 * UiSystem's hierarchy generation has moved on. DrawNodes then makes one pass over the flat lists,
 * with a stack of open nodes standing in for recursion. Enabling and disabling only register the
 * canvas with UiSystem or remove it.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

std::string ToString(RenderMode mode) {
    switch (mode) {
        case RenderMode::ScreenSpaceOverlay: return "ScreenSpaceOverlay";
        case RenderMode::ScreenSpaceCamera: return "ScreenSpaceCamera";
        case RenderMode::WorldSpace: return "WorldSpace";
    }
    return "RenderMode(?)";
}
void PrintTo(RenderMode mode, std::ostream* os) { *os << ToString(mode); }

std::string ToString(ScaleMode mode) {
    return mode == ScaleMode::ConstantPixelSize ? "ConstantPixelSize" : "ScaleWithScreenSize";
}
void PrintTo(ScaleMode mode, std::ostream* os) { *os << ToString(mode); }

void Canvas::SetScaleFactor(float value) {
    // Written as a negated test so that NaN is refused along with zero and negatives; UpdateScale
    // divides by this factor.
    if (!(value > 0.0f)) {
        Log::Error("Canvas.scaleFactor: " + std::to_string(value) + " refused; use a value above 0");
        return;
    }
    // Kept in either mode, because ScaleWithScreenSize falls back to it when the reference
    // resolution or the screen has no size.
    constantScale_ = value;
    if (uiScaleMode == ScaleMode::ConstantPixelSize) scaleFactor_ = value;
}

RectTransform* Canvas::rectTransform() const { return RectTransform::Cast(transform()); }

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform() ? transform()->parent() : nullptr; t; t = t->parent()) {
        if (t->gameObject()->GetComponent<Canvas>()) return false;
    }
    return true;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (Transform* t = transform() ? transform()->parent() : nullptr; t; t = t->parent()) {
        // No early exit: each canvas found higher up replaces the last, so the topmost one wins.
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    }
    return const_cast<Canvas*>(root);
}

void Canvas::UpdateScale() {
    if (renderMode == RenderMode::WorldSpace) return;
    float w = static_cast<float>(Screen::width());
    float h = static_cast<float>(Screen::height());
    if (uiScaleMode == ScaleMode::ScaleWithScreenSize && referenceResolution.x > 0 && referenceResolution.y > 0 &&
        w > 0 && h > 0) {
        // Blending logarithms makes doubling on one axis and halving on the other cancel out at
        // 0.5. A 1600x600 screen against 800x600 gives logW 1 and logH 0; a match of 0.5 yields
        // 2^0.5, about 1.41, and a match of 0 yields 2.
        float logW = std::log2(w / referenceResolution.x);
        float logH = std::log2(h / referenceResolution.y);
        float m = matchWidthOrHeight < 0.0f ? 0.0f : (matchWidthOrHeight > 1.0f ? 1.0f : matchWidthOrHeight);
        scaleFactor_ = std::pow(2.0f, logW + (logH - logW) * m);
    } else {
        scaleFactor_ = constantScale_;
    }
    RectTransform* rt = rectTransform();
    if (!rt) return;
    rt->SetAnchors(Vector2::Zero(), Vector2::Zero());
    rt->SetPivot(Vector2(0.5f, 0.5f));
    // The size is divided by the factor that the local scale multiplies back, so the canvas still
    // covers the screen: 1600x1200 at factor 2 becomes 800x600 units scaled by 2.
    rt->SetSizeDelta(Vector2(w / scaleFactor_, h / scaleFactor_));
    Vector3 scale(scaleFactor_, scaleFactor_, 1.0f);
    if (rt->localScale() != scale) rt->SetLocalScale(scale);
    Vector3 centre(w * 0.5f, h * 0.5f, 0.0f);
    // Only a real move is written and announced, so an unchanged screen does not raise a rect
    // change on each call.
    if (rt->position() != centre) {
        rt->SetPosition(centre);
        UiSystem::NotifyRectChanged();
    }
    if (rt->rotation() != Quaternion::Identity()) rt->SetRotation(Quaternion::Identity());
}

// Appends the active subtree of t, parents before children. Nested canvases are not treated
// specially, so their graphics join this canvas's lists.
void Canvas::Collect(Transform* t, int parent) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    Node node;
    node.transform = t;
    node.rect = RectTransform::Cast(t);
    node.parent = parent;
    // The node's index is its position once pushed. It is taken before the components are walked,
    // so that graphics can refer to it, and the children receive it as their parent.
    int index = static_cast<int>(nodes_.size());
    for (const auto& c : go->components()) {
        Component* comp = c.get();
        if (auto* g = Object::As<Graphic>(comp)) {
            if (g->isActiveAndEnabled()) {
                graphics_.push_back(g);
                graphicNodes_.push_back(index);
            }
        } else if (auto* group = Object::As<CanvasGroup>(comp)) {
            if (!node.group) node.group = group;
        } else if (auto* mask = Object::As<Mask>(comp)) {
            node.mask = mask;
        } else if (auto* rectMask = Object::As<RectMask2D>(comp)) {
            node.rectMask = rectMask;
        }
    }
    nodes_.push_back(node);
    int n = t->childCount();
    for (int i = 0; i < n; ++i) Collect(t->GetChild(i), index);
}

void Canvas::Refresh() {
    if (graphicsGeneration_ == UiSystem::hierarchyGeneration()) return;
    graphics_.clear();
    nodes_.clear();
    graphicNodes_.clear();
    if (transform()) Collect(transform(), -1);
    // The pointers in the lists hold only for this generation, so a change to the tree must move
    // the generation on before the lists are read again.
    graphicsGeneration_ = UiSystem::hierarchyGeneration();
}

const std::vector<Graphic*>& Canvas::graphicsInOrder() {
    Refresh();
    return graphics_;
}

const std::vector<Canvas::Node>& Canvas::nodes() {
    Refresh();
    return nodes_;
}

const std::vector<int>& Canvas::graphicNodes() {
    Refresh();
    return graphicNodes_;
}

void Canvas::DrawNodes(render::Renderer& renderer) {
    Refresh();
    const int count = static_cast<int>(nodes_.size());
    nodeAlphas_.resize(nodes_.size());
    // Cleared on each draw, since a mark left from the last one would pop a clip that was never
    // pushed.
    nodeClips_.assign(nodes_.size(), 0);
    openNodes_.clear();
    // nodeClips_: whether the node pushed a clip, or that it is not drawn.
    constexpr char kClipped = 1, kHidden = 2;
    auto close = [&](int node) {
        if (nodeClips_[static_cast<std::size_t>(node)] == kClipped) renderer.PopClipRect();
    };
    std::size_t next = 0;  // the first graphic of the node at hand
    for (int i = 0; i < count; ++i) {
        const Node& node = nodes_[static_cast<std::size_t>(i)];
        // The subtrees that end before this node are done: their clips go.
        while (!openNodes_.empty() && openNodes_.back() != node.parent) {
            // With nodes A, B and C, where B and C are children of A, reaching C finds B on top of
            // the stack. B is closed, and A stays open because it is C's parent.
            close(openNodes_.back());
            openNodes_.pop_back();
        }
        GameObject* go = node.transform->gameObject();
        // A node switched off since the list was made hides its subtree.
        const bool parentHidden = node.parent >= 0 && nodeClips_[static_cast<std::size_t>(node.parent)] == kHidden;
        if (parentHidden || !go->activeInHierarchy()) {
            nodeClips_[static_cast<std::size_t>(i)] = kHidden;
            while (next < graphics_.size() && graphicNodes_[next] == i) ++next;
            // Hidden nodes are pushed too: the loop above looks for the parent on the stack, and a
            // missing one would close clips that are still in use.
            openNodes_.push_back(i);
            continue;
        }
        float alpha = node.parent >= 0 ? nodeAlphas_[static_cast<std::size_t>(node.parent)] : 1.0f;
        if (node.group) {
            // Walks the components again so that several groups on one object all count, with
            // their present enabled state. Parent alpha 0.5 and group alpha 0.5 give 0.25, or 0.5
            // if the group ignores its parents.
            for (const auto& c : go->components()) {
                if (auto* g = Object::As<CanvasGroup>(c.get())) {
                    if (g->enabled()) alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
                }
            }
        }
        nodeAlphas_[static_cast<std::size_t>(i)] = alpha;
        // The stored pointer serves only as a hint that a mask was there; the component is fetched
        // afresh before use.
        Mask* mask = node.mask ? go->GetComponent<Mask>() : nullptr;
        const bool hideGraphic = mask && mask->MaskEnabled() && !mask->showMaskGraphic;
        // Graphics that are not drawn still advance next; otherwise the following nodes would lose
        // step with their own graphics.
        for (; next < graphics_.size() && graphicNodes_[next] == i; ++next) {
            Graphic* g = graphics_[next];
            if (g->isActiveAndEnabled() && !hideGraphic) g->Draw(renderer, alpha);
        }
        if (node.rect) {
            RectMask2D* rectMask = node.rectMask ? go->GetComponent<RectMask2D>() : nullptr;
            if ((mask && mask->MaskEnabled()) || (rectMask && rectMask->isActiveAndEnabled())) {
                // Pushed after the node's own graphics, so the clip applies to its children and
                // not to the node itself.
                renderer.PushClipRect(node.rect->WorldRect());
                nodeClips_[static_cast<std::size_t>(i)] = kClipped;
            }
        }
        openNodes_.push_back(i);
    }
    // Nodes still open at the end hold clips that must be popped, or they would outlast this
    // canvas.
    while (!openNodes_.empty()) {
        close(openNodes_.back());
        openNodes_.pop_back();
    }
}

void Canvas::Draw(render::Renderer& renderer) {
    if (!transform() || !isActiveAndEnabled()) return;
    DrawNodes(renderer);
}

Camera* Canvas::drawingCamera() const {
    if (renderMode != RenderMode::ScreenSpaceCamera || !isRootCanvas()) return nullptr;
    Camera* camera = worldCamera.Get();
    return camera && camera->isActiveAndEnabled() ? camera : nullptr;
}

void Canvas::OnEnable() { UiSystem::AddCanvas(this); }

void Canvas::OnDisable() { UiSystem::RemoveCanvas(this); }

}  // namespace engine::ui
