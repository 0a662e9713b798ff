/*
 * Composes world poses down a transform chain and maps points in and out of them. Of collects the
 * ancestors, then applies Child from the outermost one down to the transform itself. The
 * identityRotation flag travels with the pose so that unrotated chains skip the quaternion maths.
 */
#include "engine/ui/ui_pose.h"

#include "engine/core/transform.h"

namespace engine::ui {

namespace {
float SafeDivide(float a, float b) { return b == 0.0f ? 0.0f : a / b; }
bool IsIdentity(const Quaternion& q) { return q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && q.w == 1.0f; }
}  // namespace

UiPose UiPose::Child(const Transform* child) const {
    UiPose p;
    // The parent's scale applies before its rotation: with scale 2 and position (10, 0, 0),
    // unrotated, a child at (3, 0, 0) lands at (16, 0, 0).
    Vector3 local = Vector3::Scale(scale, child->localPosition());
    p.position = position + (identityRotation ? local : rotation * local);
    const Quaternion& lr = child->localRotation();
    bool localIdentity = IsIdentity(lr);
    if (identityRotation && localIdentity) {
        p.rotation = Quaternion::Identity();
        p.identityRotation = true;
    } else {
        p.rotation = identityRotation ? lr : (localIdentity ? rotation : rotation * lr);
        p.identityRotation = false;
    }
    p.scale = Vector3::Scale(scale, child->localScale());
    return p;
}

UiPose UiPose::Of(const Transform* t) {
    // A stack array, filled from the transform upwards and read backwards below. A null transform
    // leaves it empty and gives the identity pose.
    const Transform* chain[64];
    int n = 0;
    for (const Transform* p = t; p && n < 64; p = p->parent()) chain[n++] = p;
    UiPose pose;
    for (int i = n - 1; i >= 0; --i) pose = pose.Child(chain[i]);
    return pose;
}

Vector3 UiPose::Point(const Vector3& local) const {
    Vector3 s = Vector3::Scale(scale, local);
    return position + (identityRotation ? s : rotation * s);
}

// Undoes Point in reverse order: position, rotation, then scale. An axis with zero scale yields 0
// instead of infinity or NaN.
Vector3 UiPose::InversePoint(const Vector3& world) const {
    Vector3 d = world - position;
    if (!identityRotation) d = Quaternion::Inverse(rotation) * d;
    return Vector3(SafeDivide(d.x, scale.x), SafeDivide(d.y, scale.y), SafeDivide(d.z, scale.z));
}

}  // namespace engine::ui
