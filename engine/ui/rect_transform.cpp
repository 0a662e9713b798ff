/*
 * Keeps three things in step for each UI rectangle: its anchored position, its Transform local
 * position and its size. Setters first take in any outside write to the local position, then
 * change their field and call Changed, which places the rectangle and, if the size differs,
 * updates the children and informs the layout. Readers such as anchoredPosition and WorldCorners
 * sync on demand, which is why the position state is mutable. The cached size, parent and layout
 * components depend on sizeKnown_ and the UI hierarchy generation being kept right.
 */
#include "engine/ui/rect_transform.h"

#include <typeinfo>

#include "engine/core/game_object.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/ui_pose.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

Rect RectTransform::parentRect() const {
    if (!gameObject()) return Rect();
    const Transform* t = parent();
    std::uint64_t generation = UiSystem::hierarchyGeneration();
    // Only the cast is cached, not the rectangle, so a parent's new size shows at once without a
    // new generation.
    if (t != parentSeen_ || generation != parentGeneration_) {
        parentSeen_ = t;
        parentRect_ = Cast(t);
        parentGeneration_ = generation;
    }
    const RectTransform* p = parentRect_;
    return p ? p->rect() : Rect();
}

Vector2 RectTransform::ComputeSize() const { return SizeIn(parentRect()); }

// A parent 800 wide with anchors 0.25 and 0.75 and a size delta of 20 gives 800 * 0.5 + 20 = 420.
Vector2 RectTransform::SizeIn(const Rect& parent) const {
    return parent.Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
}

// Works in the parent's pivot-relative space: a parent 800 wide with pivot 0.5 starts at x = -400,
// so anchors 0.25 to 0.75 with an own pivot of 0 give -400 + 800 * 0.25 = -200.
Vector2 RectTransform::AnchorReference(const Rect& pr) const {
    Vector2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return pr.Position() + pr.Size() * anchor;
}

void RectTransform::Sync() const {
    if (gameObject()) SyncIn(parentRect());
}

void RectTransform::SyncIn(const Rect& parent) const {
    auto* self = const_cast<RectTransform*>(this);
    Vector3 local = localPosition();
    Vector2 local2(local.x, local.y);
    Vector2 reference = AnchorReference(parent);
    // Before the first sync there is no lastLocal_ to compare with, so any position other than
    // zero counts as written from outside.
    if (synced_ ? local2 != lastLocal_ : local2 != Vector2::Zero()) {
        // Written from outside (tween, world placement): the anchored position follows.
        anchoredPosition_ = local2 - reference;
    }
    Vector2 wanted = reference + anchoredPosition_;
    // Writes only on a real difference and keeps z, which the anchors do not control.
    if (wanted.x != local.x || wanted.y != local.y) self->SetLocalPosition(Vector3(wanted.x, wanted.y, local.z));
    lastLocal_ = wanted;
    syncedParent_ = parent;
    synced_ = true;
}

// Looks only at the object's own move, not at a changed parent rectangle, so it avoids the parent
// lookup when nothing was written.
void RectTransform::SyncIfMoved() const {
    if (synced_) {
        const Vector3& local = localPosition();
        if (local.x == lastLocal_.x && local.y == lastLocal_.y) return;
    }
    Sync();
}

void RectTransform::UpdateChildren() {
    int n = childCount();
    if (n == 0) return;
    // While a layout pass runs, a group here is about to place the children: they are
    // synced once it has, not twice.
    if (LayoutRebuilder::PlacesChildrenLater(this)) {
        LayoutRebuilder::SyncChildrenLater(this);
        return;
    }
    for (int i = 0; i < n; ++i) {
        if (auto* child = Cast(GetChild(i))) child->Changed(true);
    }
}

void RectTransform::SyncChildren() {
    childrenUnsynced_ = false;
    Rect r = rect();
    int n = childCount();
    for (int i = 0; i < n; ++i) {
        auto* child = Cast(GetChild(i));
        // Children already placed against this exact rectangle are skipped, so those the group has
        // placed are not walked a second time.
        if (child && (!child->synced_ || child->syncedParent_ != r)) child->Changed(true);
    }
}

// An unchanged, known size ends the walk here: a plain move does not visit the children, whose
// positions are relative to this rectangle. Clearing sizeKnown_ first forces the full update.
void RectTransform::Changed(bool sizeMayChange) {
    if (!gameObject()) return;
    Rect parent = parentRect();
    SyncIn(parent);
    if (!sizeMayChange) return;
    Vector2 size = SizeIn(parent);
    bool known = sizeKnown_;
    sizeKnown_ = true;
    if (known && size == lastSize_) return;
    // Must be stored before UpdateChildren, because the children read it back through parentRect()
    // and rect().
    lastSize_ = size;
    UpdateChildren();
    if (LayoutRebuilder::isRebuilding()) {
        LayoutRebuilder::MarkAfterPass(this);
    } else {
        LayoutRebuilder::MarkLayoutForRebuild(this);
    }
    UiSystem::NotifyRectChanged();
}

void RectTransform::ForceUpdateRectTransforms() {
    sizeKnown_ = false;
    Changed(true);
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(const Vector2& value) {
    // Takes in an outside write first. Otherwise the second Sync would still see that write and
    // replace the new value with it.
    Sync();
    if (value == anchoredPosition_) return;
    anchoredPosition_ = value;
    Sync();
    UiSystem::NotifyRectChanged();
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 a = anchoredPosition();
    return Vector3(a.x, a.y, localPosition().z);
}

void RectTransform::SetAnchoredPosition3D(const Vector3& value) {
    SetAnchoredPosition(Vector2(value.x, value.y));
    Vector3 local = localPosition();
    if (local.z != value.z) SetLocalPosition(Vector3(local.x, local.y, value.z));
}

void RectTransform::SetAnchorMin(const Vector2& value) { SetAnchors(value, anchorMax_); }

void RectTransform::SetAnchorMax(const Vector2& value) { SetAnchors(anchorMin_, value); }

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    // An outside write must be converted with the old anchors, since the reference point moves
    // once they change. The other setters sync before their change for the same reason.
    SyncIfMoved();
    anchorMin_ = min;
    anchorMax_ = max;
    Changed(true);
}

void RectTransform::SetPivot(const Vector2& value) {
    if (value == pivot_) return;
    SyncIfMoved();
    pivot_ = value;
    // The pivot moves the rectangle around its own origin: children follow.
    sizeKnown_ = false;
    Changed(true);
}

void RectTransform::SetSizeDelta(const Vector2& value) {
    if (value == sizeDelta_) return;
    SyncIfMoved();
    sizeDelta_ = value;
    Changed(true);
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }

Vector2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vector2::One() - pivot_); }

// Moves the lower-left corner and keeps the upper-right one. With pivot 0.5, size delta 100 and
// position 0, a change from -50 to -30 gives offset 20, size 80 and position 10, so offsetMax
// stays 10 + 40 = 50.
void RectTransform::SetOffsetMin(const Vector2& value) {
    Vector2 offset = value - offsetMin();
    Vector2 size = sizeDelta_ - offset;
    Vector2 position = anchoredPosition() + offset * (Vector2::One() - pivot_);
    sizeDelta_ = size;
    anchoredPosition_ = position;
    Changed(true);
    UiSystem::NotifyRectChanged();
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    Vector2 offset = value - offsetMax();
    Vector2 size = sizeDelta_ + offset;
    // The lower-left corner stays: with pivot 0.5, size delta 100 and position 0, raising
    // offsetMax from 50 to 70 gives size 120 and position 10, and 10 - 60 is still -50.
    Vector2 position = anchoredPosition() + offset * pivot_;
    sizeDelta_ = size;
    anchoredPosition_ = position;
    Changed(true);
    UiSystem::NotifyRectChanged();
}

void RectTransform::GetLocalCorners(std::array<Vector3, 4>& corners) const {
    Rect r = rect();
    corners[0] = Vector3(r.x, r.y, 0.0f);
    corners[1] = Vector3(r.x, r.y + r.height, 0.0f);
    corners[2] = Vector3(r.x + r.width, r.y + r.height, 0.0f);
    corners[3] = Vector3(r.x + r.width, r.y, 0.0f);
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
    // Brings the local position up to date before the pose is taken from this transform.
    Sync();
    GetLocalCorners(corners);
    UiPose pose = UiPose::Of(this);
    for (auto& c : corners) c = pose.Point(c);
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    std::array<Vector3, 4> corners;
    GetWorldCorners(corners);
    return corners;
}

Rect RectTransform::WorldRect() const {
    const std::array<Vector3, 4> c = WorldCorners();
    // Compares all four corners rather than relying on their order, so the bounds hold whichever
    // corner ends up outermost.
    Vector2 lo(c[0].x, c[0].y), hi = lo;
    for (const auto& p : c) {
        lo = Vector2::Min(lo, Vector2(p.x, p.y));
        hi = Vector2::Max(hi, Vector2(p.x, p.y));
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = axis == Axis::Horizontal ? 0 : 1;
    Vector2 parentSize = parentRect().Size();
    Vector2 delta = sizeDelta_;
    // Solves SizeIn for the size delta: size 500 in a parent 800 wide with anchors 0.25 and 0.75
    // needs 500 - 400 = 100.
    delta[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchorValue = end ? 1.0f : 0.0f;
    SyncIfMoved();
    // Distance from the edge to the pivot. For Right with inset 10, size 100 and pivot 0.5 it is
    // 60, so the position is -60 and the rectangle spans -110 to -10 from that edge.
    float p = end ? inset + size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    float position = end ? -p : p;
    // Layout groups place every child on every pass; a child whose anchors, size and
    // position already match is left alone, so its subtree is not walked again (when its
    // parent was resized, the pass syncs it with the parent's other children).
    if (sizeKnown_ && synced_ && anchorMin_[axis] == anchorValue && anchorMax_[axis] == anchorValue &&
        sizeDelta_[axis] == size && anchoredPosition_[axis] == position) {
        return;
    }
    anchorMin_[axis] = anchorValue;
    anchorMax_[axis] = anchorValue;
    sizeDelta_[axis] = size;
    anchoredPosition_[axis] = position;
    Changed(true);
    UiSystem::NotifyRectChanged();
}

Vector2 RectTransform::ScreenToLocalPoint(const Vector2& screenPoint) const {
    Sync();
    Vector3 local = UiPose::Of(this).InversePoint(Vector3(screenPoint.x, screenPoint.y, 0.0f));
    return Vector2(local.x, local.y);
}

bool RectTransform::ContainsScreenPoint(const Vector2& screenPoint) const {
    Rect r = rect();
    Vector2 p = ScreenToLocalPoint(screenPoint);
    // All four borders are inclusive, so a point on the shared border of two touching rectangles
    // lies in both.
    return p.x >= r.x && p.y >= r.y && p.x <= r.x + r.width && p.y <= r.y + r.height;
}

bool LayoutParts::HasEnabledGroup() const {
    for (const auto& g : groups) {
        if (g.first->enabled()) return true;
    }
    return false;
}

bool LayoutParts::HasEnabledController() const {
    for (const auto& g : selfControllers) {
        if (g.first->enabled()) return true;
    }
    return HasEnabledGroup();
}

bool LayoutParts::Ignored() const {
    for (const auto& i : ignorers) {
        if (i.first->enabled() && i.second->ignoreLayout()) return true;
    }
    return false;
}

// Rebuilds the lists from the object's components. They hold raw pointers, so adding or removing a
// component must advance the hierarchy generation, or layoutParts() keeps returning the old ones.
const LayoutParts& RectTransform::RefreshLayoutParts() const {
    std::uint64_t generation = UiSystem::hierarchyGeneration();
    if (!gameObject()) return parts_;
    parts_ = LayoutParts();
    parts_.generation = generation;
    for (const auto& c : gameObject()->components()) {
        Component* comp = c.get();
        if (comp == this) continue;
        if (auto* e = Object::As<ILayoutElement>(comp)) parts_.elements.emplace_back(comp, e);
        if (auto* k = Object::As<ILayoutController>(comp)) {
            // A group goes into groups only, so that HasEnabledGroup can tell it from a controller
            // of the object's own size. The same component may also be listed as an element or an
            // ignorer.
            if (Object::As<ILayoutGroup>(comp)) {
                parts_.groups.emplace_back(comp, k);
            } else {
                parts_.selfControllers.emplace_back(comp, k);
            }
        }
        if (auto* i = Object::As<ILayoutIgnorer>(comp)) parts_.ignorers.emplace_back(comp, i);
    }
    return parts_;
}

void RectTransform::Awake() { Changed(true); }

void RectTransform::OnEnable() {
    UiSystem::NotifyHierarchyChanged();
    LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::OnDisable() {
    UiSystem::NotifyHierarchyChanged();
    LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::OnTransformParentChanged() {
    // The new parent may give the same size, which would end Changed early; forgetting the size
    // makes the children and the layout update anyway.
    sizeKnown_ = false;
    Changed(true);
    UiSystem::NotifyHierarchyChanged();
}

void RectTransform::OnTransformChildrenChanged() {
    UiSystem::NotifyHierarchyChanged();
    LayoutRebuilder::MarkLayoutForRebuild(this);
}

std::string ToString(RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? "Horizontal" : "Vertical";
}
void PrintTo(RectTransform::Axis axis, std::ostream* os) { *os << ToString(axis); }

std::string ToString(RectTransform::Edge edge) {
    switch (edge) {
        case RectTransform::Edge::Left: return "Left";
        case RectTransform::Edge::Right: return "Right";
        case RectTransform::Edge::Top: return "Top";
        case RectTransform::Edge::Bottom: return "Bottom";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Edge(?)";
}
void PrintTo(RectTransform::Edge edge, std::ostream* os) { *os << ToString(edge); }

}  // namespace engine::ui
