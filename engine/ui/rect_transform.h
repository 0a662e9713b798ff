#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/transform.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

class ILayoutController;
class ILayoutElement;
class ILayoutIgnorer;

// The layout components of one object, found once per UI hierarchy change (each paired
// with its Component, whose enabled flag is read at use).
struct LayoutParts {
    std::vector<std::pair<Component*, ILayoutElement*>> elements;
    std::vector<std::pair<Component*, ILayoutController*>> selfControllers;
    std::vector<std::pair<Component*, ILayoutController*>> groups;
    std::vector<std::pair<Component*, ILayoutIgnorer*>> ignorers;
    std::uint64_t generation = 0;
    bool HasEnabledGroup() const;
    bool HasEnabledController() const;
    bool Ignored() const;
};

// The transform of every UI object: a rectangle placed relative to the parent's
// rectangle by anchors (fractions of the parent, min and max), a pivot (fraction of its
// own rectangle), the anchored position (the pivot's offset from the anchor reference
// point) and the size delta (the size beyond the anchored span).
//
// The Transform's local position is kept in step: localPosition.xy = the anchor
// reference point + anchoredPosition. When code writes the local position directly (a
// tween, Transform::SetPosition) the anchored position follows on the next read. A
// rectangle whose size changes moves and resizes its RectTransform children at once.
// A root (or a child of a plain Transform) has a parent rectangle of size zero.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() { isRectTransform_ = true; }
    RectTransform(const RectTransform& other) = default;

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& value);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& value);
    // Both anchors at once (one update).
    void SetAnchors(const Vector2& min, const Vector2& max);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(const Vector2& value);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& value);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& value);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& value);
    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& value);
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& value);

    // The rectangle in local space, relative to the pivot (x, y is the lower-left corner).
    [[gnu::always_inline]] Rect rect() const {
        Vector2 size = sizeKnown_ ? lastSize_ : ComputeSize();
        return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
    }
    // The parent's rectangle (zero when the parent is not a RectTransform).
    Rect parentRect() const;
    // Corners in local space and in world space: bottom-left, top-left, top-right,
    // bottom-right.
    void GetLocalCorners(std::array<Vector3, 4>& corners) const;
    void GetWorldCorners(std::array<Vector3, 4>& corners) const;
    std::array<Vector3, 4> WorldCorners() const;
    // The smallest upright rectangle (x and y of world space) around the world corners.
    Rect WorldRect() const;

    // Makes the size along `axis` equal `size`, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rectangle to one edge of the parent at `inset` from it with `size`.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // True when the screen point (pixels from the bottom-left) lies in the rectangle.
    // World space of screen-space canvases is screen pixels.
    bool ContainsScreenPoint(const Vector2& screenPoint) const;
    // The screen point in this rectangle's local space (relative to the pivot).
    Vector2 ScreenToLocalPoint(const Vector2& screenPoint) const;

    // Brings the local position in line with the anchored position and the parent's
    // rectangle, then the children's.
    void ForceUpdateRectTransforms();

    // `t` as a RectTransform, or nullptr (fast for exact RectTransforms).
    static RectTransform* Cast(Transform* t) {
        return t && t->isRectTransform() ? static_cast<RectTransform*>(t) : nullptr;
    }
    static const RectTransform* Cast(const Transform* t) {
        return t && t->isRectTransform() ? static_cast<const RectTransform*>(t) : nullptr;
    }

    // The object's layout components (cached until the UI hierarchy changes).
    const LayoutParts& layoutParts() const {
        if (parts_.generation == UiSystem::hierarchyGeneration()) return parts_;
        return RefreshLayoutParts();
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;
    void OnTransformChildrenChanged() override;

private:
    friend class LayoutRebuilder;

    const LayoutParts& RefreshLayoutParts() const;
    Vector2 AnchorReference(const Rect& parent) const;
    Vector2 ComputeSize() const;
    Vector2 SizeIn(const Rect& parent) const;
    // Reconciles anchoredPosition and the local position (see the class comment).
    void Sync() const;
    void SyncIn(const Rect& parent) const;
    // Sync, skipped when the local position was not written from outside (the start of
    // a setter, whose own update syncs afterwards).
    void SyncIfMoved() const;
    void Changed(bool sizeMayChange);
    void UpdateChildren();
    // Brings every child placed against an older rectangle of this one up to date.
    void SyncChildren();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchoredPosition_;
    mutable Vector2 lastLocal_;
    mutable bool synced_ = false;
    // The parent's rectangle at the last sync.
    mutable Rect syncedParent_;
    // The size as of the last update (rect() reads it once it is known).
    Vector2 lastSize_{-1.0f, -1.0f};
    bool sizeKnown_ = false;
    mutable LayoutParts parts_;
    // The parent as a RectTransform, as of the UI hierarchy generation `parentGeneration_`.
    mutable const Transform* parentSeen_ = nullptr;
    mutable const RectTransform* parentRect_ = nullptr;
    mutable std::uint64_t parentGeneration_ = 0;
    // Layout bookkeeping (LayoutRebuilder): on the path of a change since the last pass;
    // children left for the running pass to sync; the size each axis had when the layout last placed this object's children; the pass
    // that last placed it horizontally.
    bool layoutDirty_ = false;
    bool childrenUnsynced_ = false;
    float layoutSize_[2] = {-1.0f, -1.0f};
    bool layoutSizeKnown_[2] = {false, false};
    std::uint64_t layoutPassHorizontal_ = 0;
    // The last pass run with this object as its root.
    std::uint64_t layoutRootPass_ = 0;
};

std::string ToString(RectTransform::Axis axis);
void PrintTo(RectTransform::Axis axis, std::ostream* os);
std::string ToString(RectTransform::Edge edge);
void PrintTo(RectTransform::Edge edge, std::ostream* os);

}  // namespace engine::ui
