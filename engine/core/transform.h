#pragma once

#include <cstdint>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class Scene;

// Which frame a translation or rotation is expressed in.
enum class Space { World, Self };
std::string ToString(Space value);
void PrintTo(Space value, std::ostream* os);

// Position, rotation and scale of a GameObject relative to its parent, and the
// hierarchy: parent, children in sibling order, lookup by child path.
//
// Every GameObject has exactly one Transform, always its first component; it cannot be
// destroyed or disabled on its own. Subclasses (RectTransform) become an object's transform
// either at creation (GameObject::Create<RectTransform>(...)) or by
// AddComponent<RectTransform>(), which replaces the current transform and keeps its local
// position, rotation, scale, sibling place and children. A subclass reacts to hierarchy
// changes by overriding OnTransformParentChanged/OnTransformChildrenChanged.
// World values are computed from the parent chain on request (no shear: the world scale
// is the product of the local scales) and kept until this transform or one above it
// changes.
class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform& other) = default;
    // Plain transforms come from a pool; subclasses use the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size);

    // --- Local pose (relative to the parent) ---
    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p) {
        localPosition_ = p;
        PoseChanged();
    }
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q) {
        localRotation_ = q;
        PoseChanged();
    }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) {
        localScale_ = s;
        PoseChanged();
    }
    // Degrees, each in [0, 360).
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    // --- World pose ---
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The product of the local scales up the chain.
    Vector3 lossyScale() const;
    // position(), rotation() and lossyScale() together.
    void GetWorldPose(Vector3& position, Quaternion& rotation, Vector3& scale) const;
    // Changes each time the world pose is worked out anew and never comes back, in any
    // transform: while it reads the same, so does the pose (for boxes kept from frame to
    // frame).
    std::uint64_t poseStamp() const { return CachedPose().stamp; }
    Vector3 forward() const { return rotation() * Vector3::Forward(); }
    Vector3 right() const { return rotation() * Vector3::Right(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    // Turns forward towards the point.
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3::Up());

    // Local to world and back.
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;

    // --- Hierarchy ---
    // nullptr for a root.
    Transform* parent() const;
    // Moves the object under `newParent` (nullptr: a root of its scene), appended as
    // the last child. worldPositionStays keeps the world pose, otherwise the local pose
    // is kept. Refused (error) when newParent is the object itself or a descendant.
    // Active flags follow the new parent (OnEnable/OnDisable run as needed).
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const;
    // nullptr (with an error) when the index is out of range.
    Transform* GetChild(int index) const;
    // Direct children in sibling order (a copy, safe to walk while changing the hierarchy).
    std::vector<Transform*> children() const;
    // A direct child by name, or a path of names separated by '/' ("Header/Title");
    // inactive children included. nullptr when there is none.
    Transform* Find(const std::string& path) const;
    // True when this is `ancestor` or below it.
    bool IsChildOf(const Transform* ancestor) const;
    // Index among the siblings (root objects: among the scene's roots).
    int GetSiblingIndex() const;
    // Clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Makes every child a root of the scene, keeping world poses.
    void DetachChildren();

    // True for the UI's rectangle transforms; lets the UI tell them apart without RTTI.
    bool isRectTransform() const { return isRectTransform_; }

    // Asks the memory for the cache line of the local pose, which a frame's update about
    // to run is likely to read and write.
    void PrefetchPose() const { __builtin_prefetch(&localPosition_, 1); }

protected:
    bool isRectTransform_ = false;

private:
    friend class GameObject;

    // The world pose as last worked out; it counts only while `worldKnown_` is set.
    struct PoseCache {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        std::uint64_t stamp = 0;
    };
    // Whether `world_` holds the world pose; a copy starts without one. While a transform
    // has none, nothing below it has one either.
    struct PoseKnown {
        bool value = false;
        PoseKnown() = default;
        PoseKnown(const PoseKnown&) {}
        PoseKnown& operator=(const PoseKnown&) {
            value = false;
            return *this;
        }
    };

    static std::vector<std::unique_ptr<GameObject>>* Siblings(GameObject* parent, Scene* scene);
    const PoseCache& CachedPose() const;
    // Forgets the world pose of this transform and of everything below it.
    void PoseChanged();
    void ForgetPosesBelow();

    mutable PoseCache world_;
    Quaternion localRotation_;
    // Last, the scale, the flag and the position: a move writes the position and reads the
    // flag, and in a transform on a cache-line boundary (as the arena places them) the three
    // share the transform's last line.
    Vector3 localScale_ = Vector3::One();
    mutable PoseKnown worldKnown_;
    Vector3 localPosition_;
};

}  // namespace engine
