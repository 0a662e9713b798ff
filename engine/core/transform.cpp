/*
 * Works out world poses from local ones on demand and edits the tree of GameObjects. World reads
 * go through CachedPose, which fills the caches from the root down; each local setter calls
 * PoseChanged, which empties them downwards. World setters convert into the parent's frame and
 * then use the local setters. The children lists and the scene's root list own the objects, so a
 * move in the hierarchy hands a unique_ptr from one list to another before callbacks run and World
 * checks the active flags.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <string_view>

#include "engine/core/block_arena.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace engine {

std::string ToString(Space value) {
    switch (value) {
        case Space::World: return "World";
        case Space::Self: return "Self";
    }
    return "Space(?)";
}

void PrintTo(Space value, std::ostream* os) { *os << ToString(value); }

namespace {
struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::One();
};

// An axis scaled to zero cannot be undone; it yields 0 instead of infinity or NaN.
float SafeDivide(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

Vector3 Unscale(const Vector3& v, const Vector3& s) {
    return {SafeDivide(v.x, s.x), SafeDivide(v.y, s.y), SafeDivide(v.z, s.z)};
}

void NotifyChildrenChanged(GameObject* parent) {
    if (!parent) return;
    const auto& list = parent->components();
    // Indexed, with the size read each round, because a callback may add or remove components and
    // invalidate iterators.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]->isActiveAndEnabled()) list[i]->OnTransformChildrenChanged();
    }
}

void NotifyParentChanged(GameObject* go) {
    const auto& list = go->components();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]->isActiveAndEnabled()) list[i]->OnTransformParentChanged();
    }
    // A new parent changes the ancestors of the whole subtree, so every descendant is told, after
    // the object above it.
    for (Transform* child : go->transform()->children()) NotifyParentChanged(child->gameObject());
}
}  // namespace

// Plain transforms lead the block made after them: the pose a move touches and the start
// of the component made next share one line.
void* Transform::operator new(std::size_t size) {
    // Subclasses inherit this operator, so a different size means a larger type that does not fit
    // the pool's blocks. The delete below makes the same test, so memory goes back to where it
    // came from.
    if (size != sizeof(Transform)) return ::operator new(size);
    return detail::BlockArena::Components().Allocate(size, true);
}

void Transform::operator delete(void* p, std::size_t size) {
    if (size != sizeof(Transform)) {
        ::operator delete(p);
        return;
    }
    detail::BlockArena::Components().Free(p, size, true);
}

Vector3 Transform::position() const { return CachedPose().position; }

void Transform::SetPosition(const Vector3& p) {
    Transform* parentT = parent();
    if (!parentT) {
        SetLocalPosition(p);
        return;
    }
    const PoseCache& pp = parentT->CachedPose();
    // Undoes the parent's pose in reverse order: position, rotation, scale. With an unrotated
    // parent at x = 10 and scale 2, world x = 14 gives (14 - 10) / 2 = 2.
    SetLocalPosition(Unscale(Quaternion::Inverse(pp.rotation) * (p - pp.position), pp.scale));
}

Quaternion Transform::rotation() const { return CachedPose().rotation; }

void Transform::SetRotation(const Quaternion& q) {
    Transform* parentT = parent();
    // World rotation is parent * local, so the parent's inverse goes on the left.
    SetLocalRotation(parentT ? Quaternion::Inverse(parentT->rotation()) * q : q);
}

Vector3 Transform::lossyScale() const { return CachedPose().scale; }

void Transform::GetWorldPose(Vector3& position, Quaternion& rotation, Vector3& scale) const {
    const PoseCache& pose = CachedPose();
    position = pose.position;
    rotation = pose.rotation;
    scale = pose.scale;
}

// The parent's pose, then this transform's own on top of it: root first, as the chain
// composes.
const Transform::PoseCache& Transform::CachedPose() const {
    if (worldKnown_.value) return world_;
    Pose pose;
    if (const Transform* p = parent()) {
        // Filling the parent first is what lets PoseChanged stop early: a known pose implies known
        // poses all the way up.
        const PoseCache& above = p->CachedPose();
        pose = {above.position, above.rotation, above.scale};
    }
    // Scale, then rotation, then the parent's position, the order SetPosition undoes: local x = 2
    // under scale 2 at x = 10 gives 10 + 2 * 2 = 14.
    world_.position = pose.position + pose.rotation * Vector3::Scale(pose.scale, localPosition_);
    world_.rotation = pose.rotation * localRotation_;
    world_.scale = Vector3::Scale(pose.scale, localScale_);
    // Transforms live on the main thread only.
    static std::uint64_t stamps = 0;
    // Incremented before use, so the first pose gets 1 and 0 is left to a cache never filled.
    world_.stamp = ++stamps;
    worldKnown_.value = true;
    return world_;
}

void Transform::PoseChanged() {
    // With this pose unknown there is nothing below to forget, so many moves without a read
    // between them walk the subtree once at most.
    if (!worldKnown_.value) return;
    worldKnown_.value = false;
    ForgetPosesBelow();
}

void Transform::ForgetPosesBelow() {
    GameObject* go = gameObject();
    if (!go) return;
    for (const auto& child : go->children_) child->transform()->PoseChanged();
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    if (relativeTo == Space::Self) {
        // The offset is turned but not scaled: one unit along a local axis is one world unit even
        // in an object of scale 5.
        SetPosition(position() + rotation() * translation);
    } else {
        SetPosition(position() + translation);
    }
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    Quaternion q = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplied on the right, the turn is about the object's own axes; on the left, as below,
        // about the world's.
        SetLocalRotation(localRotation_ * q);
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    Vector3 dir = worldPoint - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
    if (dir.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    const PoseCache& pose = CachedPose();
    return pose.position + pose.rotation * Vector3::Scale(pose.scale, p);
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    const PoseCache& pose = CachedPose();
    return Unscale(Quaternion::Inverse(pose.rotation) * (p - pose.position), pose.scale);
}

// Position and scale play no part, unlike in TransformPoint, so a direction keeps its length.
Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }

Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
    return Quaternion::Inverse(rotation()) * d;
}

// --- Hierarchy ---

Transform* Transform::parent() const {
    GameObject* go = gameObject();
    return go && go->parent_ ? go->parent_->transform() : nullptr;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return const_cast<Transform*>(t);
}

int Transform::childCount() const {
    GameObject* go = gameObject();
    return go ? static_cast<int>(go->children_.size()) : 0;
}

namespace {

// Kept out of line so the common path of GetChild stays small enough to inline.
[[gnu::cold, gnu::noinline]] void LogChildOutOfRange(const Transform& t, int index) {
    Log::Error("Transform::GetChild(" + std::to_string(index) + ") on \"" + t.name() + "\": out of range (" +
               std::to_string(t.childCount()) + " children); check childCount first");
}

}  // namespace

Transform* Transform::GetChild(int index) const {
    GameObject* go = gameObject();
    if (!go || index < 0 || index >= static_cast<int>(go->children_.size())) [[unlikely]] {
        LogChildOutOfRange(*this, index);
        return nullptr;
    }
    return go->children_[static_cast<std::size_t>(index)]->transform();
}

std::vector<Transform*> Transform::children() const {
    std::vector<Transform*> out;
    GameObject* go = gameObject();
    if (!go) return out;
    out.reserve(go->children_.size());
    for (const auto& c : go->children_) out.push_back(c->transform());
    return out;
}

// Takes one name per round and goes down one level. Empty parts are skipped, so "/Header//Title"
// equals "Header/Title", and a path without names gives null. Of equal names the first sibling
// wins and there is no going back: if the first "Header" has no "Title", a second "Header" is not
// tried.
Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    std::string_view rest = path;
    while (!rest.empty()) {
        std::size_t slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        // The npos case is needed because npos + 1 wraps to 0, which would leave the same name in
        // the rest again.
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (const auto& child : current->gameObject()->children_) {
            if (child->name == part) {
                next = child->transform();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    if (!ancestor) return false;
    for (const Transform* t = this; t; t = t->parent()) {
        if (t == ancestor) return true;
    }
    return false;
}

// Picks the list that owns the object: the parent's children, or the scene's roots when there is
// no parent. Null when it has neither.
std::vector<std::unique_ptr<GameObject>>* Transform::Siblings(GameObject* parent, Scene* scene) {
    if (parent) return &parent->children_;
    return scene ? &scene->roots_ : nullptr;
}

int Transform::GetSiblingIndex() const {
    GameObject* go = gameObject();
    auto* list = Siblings(go->parent_, go->scene_);
    if (!list) return 0;
    for (std::size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i].get() == go) return static_cast<int>(i);
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* go = gameObject();
    auto* list = Siblings(go->parent_, go->scene_);
    if (!list || list->empty()) return;
    int from = GetSiblingIndex();
    int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (from == to) return;
    auto owned = std::move((*list)[static_cast<std::size_t>(from)]);
    list->erase(list->begin() + from);
    // The index counts after the removal: moving A to 2 in A B C leaves B C, and inserting at 2
    // gives B C A. The clamp above keeps it at most the shortened list's size, so the insert is
    // valid.
    list->insert(list->begin() + to, std::move(owned));
    World::HierarchyChanged();
    NotifyChildrenChanged(go->parent_);
}

void Transform::SetAsLastSibling() {
    GameObject* go = gameObject();
    auto* list = Siblings(go->parent_, go->scene_);
    if (list) SetSiblingIndex(static_cast<int>(list->size()) - 1);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* go = gameObject();
    if (!go) return;
    GameObject* np = newParent ? newParent->gameObject() : nullptr;
    if (np == go->parent_) return;
    // A cycle would make root(), IsChildOf and the pose walk run forever.
    if (np && newParent->IsChildOf(this)) {
        Log::Error("Transform::SetParent: \"" + np->name + "\" is \"" + go->name +
                   "\" itself or below it; an object cannot be its own ancestor");
        return;
    }
    Vector3 worldPos;
    Quaternion worldRot;
    Vector3 worldScale;
    // Read while the old parent chain is still in place; after the relinking the same call would
    // give a different pose.
    if (worldPositionStays) {
        const PoseCache& pose = CachedPose();
        worldPos = pose.position;
        worldRot = pose.rotation;
        worldScale = pose.scale;
    }
    GameObject* oldParent = go->parent_;
    auto* from = Siblings(oldParent, go->scene_);
    std::unique_ptr<GameObject> owned;
    for (auto it = from->begin(); it != from->end(); ++it) {
        if (it->get() == go) {
            owned = std::move(*it);
            from->erase(it);
            break;
        }
    }
    Scene* scene = np ? np->scene_ : go->scene_;
    go->parent_ = np;
    // The cached poses were built on the old parent and must go before anything reads a world
    // value.
    PoseChanged();
    // Descendants store their scene themselves, so the whole subtree has to be switched to the new
    // parent's scene.
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->scene_ = scene;
        for (auto& c : g->children_) stack.push_back(c.get());
    }
    Siblings(np, scene)->push_back(std::move(owned));
    World::HierarchyChanged();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // World scale 6 under a parent of world scale 2 becomes local 3; an axis on which the
        // parent's scale is 0 becomes 0 and cannot keep its world size.
        SetLocalScale(np ? Unscale(worldScale, np->transform()->lossyScale()) : worldScale);
    }
    NotifyParentChanged(go);
    NotifyChildrenChanged(oldParent);
    NotifyChildrenChanged(np);
    // Comes last, so OnEnable and OnDisable find the object in its new place. The notifications
    // above still went by the old active state.
    if (World* w = World::Current()) w->UpdateActive(go);
}

void Transform::DetachChildren() {
    // Each SetParent takes an entry out of the list being emptied, so the loop needs the copy that
    // children() returns.
    for (Transform* child : children()) child->SetParent(nullptr, true);
}

}  // namespace engine
