/*
 * Finds and orders the enabled cameras, converts points between spaces, and tests whether boxes
 * are in view. A world point becomes camera-local, then viewport (0 to 1 across the camera's
 * rectangle), then screen pixels; the reverse functions undo those steps. Through the chain z
 * stays the distance along the camera's forward axis, not the distance from the eye. Visibility
 * tests work on a Sight, a snapshot of pose, lens and pixel rectangle, trying a cheap bounding
 * ball before the eight corners.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/core/hierarchy_kept.h"
#include "engine/render/frame_pass.h"

namespace engine {

std::string ToString(CameraClearFlags flags) {
    switch (flags) {
        case CameraClearFlags::SolidColor: return "SolidColor";
        case CameraClearFlags::Depth: return "Depth";
        case CameraClearFlags::Nothing: return "Nothing";
    }
    // Reached by a value outside the enumerators, such as one cast from an integer.
    return "CameraClearFlags(?)";
}
void PrintTo(CameraClearFlags flags, std::ostream* os) { *os << ToString(flags); }

namespace {

// The cameras of the active objects in hierarchy order, walked for again only when the
// hierarchy has changed since: games ask for the main camera every frame.
const std::vector<Camera*>& CamerasOfActiveObjects() {
    static HierarchyKept<std::vector<Camera*>> cameras;
    return cameras.Get([] { return Object::FindObjectsOfType<Camera>(); });
}

}  // namespace

Camera* Camera::main() {
    // The first tagged object's first enabled camera: tags and switches are read now.
    for (Camera* c : CamerasOfActiveObjects()) {
        if (c->isActiveAndEnabled() && c->gameObject()->tag == kMainCameraTag) return c;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    for (Camera* c : CamerasOfActiveObjects()) {
        if (c->isActiveAndEnabled()) cameras.push_back(c);
    }
    SortByDepth(cameras);
    return cameras;
}

void Camera::SortByDepth(std::vector<Camera*>& cameras) {
    // The sort is stable, so cameras of equal depth keep their hierarchy order.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

void Camera::OnEnable() { render::FramePass::EnsureRegistered(); }

bool Camera::DrawsLayerOf(const GameObject* object) const {
    // A null object gets layer -1, which the range check below turns into false. The range check
    // also keeps the shift within the 32 bits; layer 5 tests the bit worth 32.
    const int layer = object ? object->layer : -1;
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(cullingMask) >> layer) & 1u) != 0;
}

Rect Camera::pixelRect() const {
    // Cuts the normalized rectangle to the screen. On a screen 800 wide, an x range of -0.25 to
    // 0.5 becomes 0 to 0.5, so 0 to 400 pixels.
    float x0 = std::clamp(rect.XMin(), 0.0f, 1.0f), x1 = std::clamp(rect.XMax(), 0.0f, 1.0f);
    float y0 = std::clamp(rect.YMin(), 0.0f, 1.0f), y1 = std::clamp(rect.YMax(), 0.0f, 1.0f);
    auto w = static_cast<float>(Screen::width());
    auto h = static_cast<float>(Screen::height());
    return Rect::MinMaxRect(x0 * w, y0 * h, x1 * w, y1 * h);
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    Rect r = pixelRect();
    // A rectangle without height gives 1 instead of a division by zero.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Vector2 Camera::HalfExtentsAt(float distance) const { return HalfExtentsAt(distance, Lens()); }

Camera::LensValues Camera::Lens() const {
    LensValues lens;
    // Half the angle, in radians. At 60 degrees the tangent is about 0.577, so 10 units ahead the
    // view reaches about 5.77 up, and at aspect 2 about 11.55 sideways.
    if (!orthographic) lens.tanHalfFov = std::tan(fieldOfView * 0.5f * 3.14159265358979f / 180.0f);
    lens.aspect = aspect();
    return lens;
}

// Takes a ready lens so that loops over many points need not compute the tangent and aspect again.
// In an orthographic view the distance has no effect.
Vector2 Camera::HalfExtentsAt(float distance, const LensValues& lens) const {
    float halfH = orthographic ? orthographicSize : lens.tanHalfFov * distance;
    return {halfH * lens.aspect, halfH};
}

Vector3 Camera::WorldToCameraPoint(const Vector3& world) const {
    Transform* t = transform();
    // Undoes the position first, then the rotation; the other order would turn the point about the
    // world origin. The transform's scale plays no part.
    return Quaternion::Inverse(t->rotation()) * (world - t->position());
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    return CameraToViewportPoint(WorldToCameraPoint(world));
}

Vector3 Camera::CameraToViewportPoint(const Vector3& local) const { return CameraToViewportPoint(local, Lens()); }

Vector3 Camera::CameraToViewportPoint(const Vector3& local, const LensValues& lens) const {
    Vector2 half = HalfExtentsAt(local.z, lens);
    // Almost level with the eye the half extents shrink to nearly zero and the divisions below
    // would blow up, so the point is put at the centre.
    if (!orthographic && std::fabs(local.z) < 1e-6f) return {0.5f, 0.5f, local.z};
    // Behind the eye the half extents are negative, which mirrors the result: a point to the right
    // of the axis lands left of the centre. Callers tell such points by their negative z.
    if (!orthographic && local.z < 0.0f) half = HalfExtentsAt(-local.z, lens) * -1.0f;
    // Gives -1 to 1 across the view, mapped below to 0 to 1: local x 5 with half width 10 is 0.5,
    // hence viewport 0.75.
    float vx = half.x != 0.0f ? local.x / half.x : 0.0f;
    float vy = half.y != 0.0f ? local.y / half.y : 0.0f;
    return {(vx + 1.0f) * 0.5f, (vy + 1.0f) * 0.5f, local.z};
}

// viewport.z chooses the distance ahead at which to place the point. In perspective a z of 0 has
// no extent, so whatever x and y are, the result is the camera's position.
Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    Vector2 half = HalfExtentsAt(viewport.z);
    Vector3 local((viewport.x * 2.0f - 1.0f) * half.x, (viewport.y * 2.0f - 1.0f) * half.y, viewport.z);
    Transform* t = transform();
    return t->position() + t->rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    // Screen points count from the screen's corner, so the rectangle's own offset is taken off
    // first. An axis without size gives 0.
    Rect r = pixelRect();
    return {r.width > 0.0f ? (screen.x - r.x) / r.width : 0.0f, r.height > 0.0f ? (screen.y - r.y) / r.height : 0.0f,
            screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    // The ray starts on the near clip plane, not at the eye.
    Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic) return Ray(nearPoint, transform()->forward());
    // In perspective the direction differs across the view, so it is taken from a second point at
    // the same viewport position, one unit deeper.
    Vector3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane + 1.0f});
    return Ray(nearPoint, farPoint - nearPoint);
}

bool Camera::CanSee(const Bounds& b) const { return CanSee(b, SightNow()); }

// A Sight does not follow the camera. Take a new one after the pose, lens, rectangle or screen
// size changes.
Camera::Sight Camera::SightNow() const {
    // The camera's pose and lens, read once for the eight corners of many boxes (as
    // WorldToCameraPoint reads them).
    const Transform* t = transform();
    Sight sight;
    sight.eye = t->position();
    sight.toCamera = Quaternion::Inverse(t->rotation());
    sight.lens = Lens();
    sight.pixels = pixelRect();
    const float tx = sight.lens.tanHalfFov * sight.lens.aspect, ty = sight.lens.tanHalfFov;
    // Turns a sideways offset from a slanted side plane into the perpendicular distance to it.
    // With a slope of 0.75 the factor is 1 / 1.25 = 0.8, so an offset of 5 is a distance of 4.
    sight.sideScaleX = 1.0f / std::sqrt(1.0f + tx * tx);
    sight.sideScaleY = 1.0f / std::sqrt(1.0f + ty * ty);
    return sight;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world, const Sight& sight) const {
    // WorldToCameraPoint, CameraToViewportPoint and ViewportToScreenPoint, step by step.
    const Vector3 v = CameraToViewportPoint(sight.toCamera * (world - sight.eye), sight.lens);
    const Rect& r = sight.pixels;
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

bool Camera::CanSee(const Bounds& b, const Sight& sight) const {
    const int settled = BallSettles(b, sight);
    return settled != 0 ? settled > 0 : CornersSeen(b, sight);
}

// Tests the ball around the box: 1 means surely seen, -1 surely not, and 0 that the corners must
// decide.
int Camera::BallSettles(const Bounds& b, const Sight& sight) const {
    const LensValues& lens = sight.lens;
    const bool lensUsable = orthographic ? orthographicSize > 0.0f && lens.aspect > 0.0f
                                         : lens.tanHalfFov > 0.0f && lens.aspect > 0.0f;
    // Points almost at the eye project to the view's centre whatever their side; leave
    // such a near plane to the corners.
    if (!lensUsable || !(nearClipPlane >= 1e-5f) || !(nearClipPlane < farClipPlane)) return 0;
    const Vector3 c = sight.toCamera * (b.center - sight.eye);
    const float r = b.extents.Magnitude();
    // Well clear of the rounding in the corners' own sums, so that both ways agree.
    const float margin = 1e-3f * (r + std::fabs(c.x) + std::fabs(c.y) + std::fabs(c.z) + 1.0f);
    // A NaN or infinite box or pose would make the comparisons below meaningless, so it is left to
    // the corners.
    if (!std::isfinite(margin)) return 0;
    if (c.z + r < nearClipPlane - margin || c.z - r > farClipPlane + margin) return -1;
    // How far the centre lies outside the nearer side plane on each axis (negative: inside).
    float outX = 0.0f, outY = 0.0f;
    if (orthographic) {
        outX = std::fabs(c.x) - orthographicSize * lens.aspect;
        outY = std::fabs(c.y) - orthographicSize;
    } else {
        // With a horizontal slope of 0.75, a centre at x 10, z 8 is 10 - 6 = 4 past the side
        // plane, or 3.2 after scaling. A ball of radius 2 there is wholly outside.
        outX = (std::fabs(c.x) - c.z * lens.tanHalfFov * lens.aspect) * sight.sideScaleX;
        outY = (std::fabs(c.y) - c.z * lens.tanHalfFov) * sight.sideScaleY;
    }
    if (outX > r + margin || outY > r + margin) return -1;
    // The ball must clear the side, near and far planes by the margin. A ball that touches one
    // stays undecided.
    const bool inside = outX < -r - margin && outY < -r - margin && c.z - r > nearClipPlane + margin &&
                        c.z + r < farClipPlane - margin;
    return inside ? 1 : 0;
}

bool Camera::CornersSeen(const Bounds& b, const Sight& sight) const {
    const Vector3& eye = sight.eye;
    const Quaternion& toCamera = sight.toCamera;
    const LensValues& lens = sight.lens;
    Vector3 mn = b.Min(), mx = b.Max();
    // Starts inside out, so that the first corner counted sets all four limits.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    bool inFront = false;
    for (int i = 0; i < 8; ++i) {
        // The three bits of i choose the maximum or minimum per axis: i = 5 takes the largest x,
        // smallest y and largest z.
        Vector3 corner((i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z);
        Vector3 v = CameraToViewportPoint(toCamera * (corner - eye), lens);
        if (v.z < nearClipPlane || v.z > farClipPlane) continue;
        // A corner inside the view settles it, whatever the others give.
        if (v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f) return true;
        inFront = true;
        x0 = std::min(x0, v.x);
        y0 = std::min(y0, v.y);
        x1 = std::max(x1, v.x);
        y1 = std::max(y1, v.y);
    }
    // Catches a box that spans the view with no corner in it, such as one from -0.5 to 1.5 on both
    // axes. It compares the rectangle around the corners, so a box passing diagonally near a
    // corner of the view can count as seen.
    return inFront && x1 >= 0.0f && x0 <= 1.0f && y1 >= 0.0f && y0 <= 1.0f;
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

}  // namespace engine
