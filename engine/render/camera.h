#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/ray.h"

namespace engine {

namespace render {
class SceneRasterizer;
}

// What a camera does with its viewport before drawing.
enum class CameraClearFlags {
    SolidColor,  // fills the viewport with backgroundColor (opaque)
    Depth,       // keeps what earlier cameras drew
    Nothing,     // keeps what earlier cameras drew
};
std::string ToString(CameraClearFlags flags);
void PrintTo(CameraClearFlags flags, std::ostream* os);

// A view of the scene onto a part of the screen. It looks along its transform's forward
// (+z), up along its up (+y), right along +x. Screen points are pixels from the
// bottom-left of the screen; their z is the distance in front of the camera along its
// forward. Viewport points are 0..1 across the camera's rect. Cameras draw in order of
// depth (lower first; equal depths in hierarchy order), then the UI canvases on top.
class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    bool orthographic = false;
    // Vertical field of view in degrees (perspective).
    float fieldOfView = 60.0f;
    // Half the viewport height in world units (orthographic).
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    float depth = 0.0f;
    // The viewport in normalised screen coordinates (letter- and pillar-boxing).
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    // Layers drawn: bit n for GameObject::layer n.
    int cullingMask = ~0;
    // Meshes fade linearly into fogColor from fogStart to fogEnd (distance along forward).
    bool fog = false;
    Color fogColor = Color::White();
    float fogStart = 20.0f;
    float fogEnd = 80.0f;

    // The first enabled camera on an active object tagged "MainCamera", or nullptr.
    static Camera* main();
    // Enabled cameras on active objects in draw order.
    static std::vector<Camera*> allCameras();
    // Puts cameras in draw order: by depth, keeping the given order among equal depths.
    static void SortByDepth(std::vector<Camera*>& cameras);

    // The viewport in screen pixels (rect clamped to 0..1 times the screen size).
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // pixelWidth / pixelHeight.
    float aspect() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the screen point.
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

    // The point in camera space (x right, y up, z forward).
    Vector3 WorldToCameraPoint(const Vector3& world) const;
    // Half the view's width and height at `distance` in front of the camera.
    Vector2 HalfExtentsAt(float distance) const;
    // Whether any part of the box lies inside the view (between the clip planes).
    bool CanSee(const Bounds& box) const;
    // What CanSee reads of the camera, its transform and the screen.
    struct Sight;
    // Read once for many boxes: valid until the camera, its transform or the screen changes.
    Sight SightNow() const;
    bool CanSee(const Bounds& box, const Sight& sight) const;
    // CanSee's answer from the box's eight corners alone: the corners inside the clip planes,
    // carried to the viewport, must touch it. CanSee gives the same answer, settling most
    // boxes first from the ball round them.
    bool CornersSeen(const Bounds& box, const Sight& sight) const;
    // WorldToScreenPoint from a sight read before: the same numbers for many points.
    Vector3 WorldToScreenPoint(const Vector3& world, const Sight& sight) const;
    // Whether the object's layer is one this camera draws (see cullingMask).
    bool DrawsLayerOf(const GameObject* object) const;

    void OnEnable() override;

    // The picture of this camera's meshes, kept from frame to frame (the frame pass's).
    std::shared_ptr<render::SceneRasterizer>& sceneRasterizer() { return sceneRasterizer_; }

private:
    // What the view's size at a distance is made of, worked out once for many points.
    struct LensValues {
        float tanHalfFov = 0.0f;  // perspective only
        float aspect = 1.0f;
    };
    LensValues Lens() const;
    // -1 when the ball round the box lies wholly outside the view, 1 when wholly inside, 0
    // when the corners must decide.
    int BallSettles(const Bounds& box, const Sight& sight) const;
    Vector2 HalfExtentsAt(float distance, const LensValues& lens) const;
    // A point in camera space (WorldToCameraPoint) to the viewport.
    Vector3 CameraToViewportPoint(const Vector3& local) const;
    Vector3 CameraToViewportPoint(const Vector3& local, const LensValues& lens) const;

    std::shared_ptr<render::SceneRasterizer> sceneRasterizer_;
};

struct Camera::Sight {
    Vector3 eye;
    Quaternion toCamera;
    LensValues lens;
    Rect pixels;
    // 1 / length of the side planes' normals (x = z * tan * aspect, y = z * tan).
    float sideScaleX = 1.0f;
    float sideScaleY = 1.0f;
};

}  // namespace engine
