/*
 * Checks how Camera picks the main camera and the drawing order, converts points between world,
 * viewport and screen, and decides whether a box is in view. The fixture sets up one tagged camera
 * on a 540x960 screen, and each test changes its projection, pose or viewport before asking. A
 * Sight, read with SightNow, is a snapshot that CanSee, CornersSeen and WorldToScreenPoint accept
 * in place of the camera's present state. It has to be read after the camera is set up, and its
 * answers must match those the camera gives directly.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/testing/harness.h"

namespace engine {
namespace {

using engine::testing::Harness;

// The scene is loaded in the constructor, and the callback stores the camera pointer that the
// tests use. The pointer does not own the camera, which belongs to its game object.
class CameraTest : public ::testing::Test {
protected:
    CameraTest() {
        h.LoadScene("Cameras", [this](Scene&) {
            GameObject* go = GameObject::Create("Main Camera");
            go->tag = Camera::kMainCameraTag;
            // Unrotated, the camera looks along +z, so the world origin lies 10 units in front of
            // it.
            go->transform()->SetPosition({0, 0, -10});
            camera = go->AddComponent<Camera>();
        });
    }
    Harness h;
    Camera* camera = nullptr;
};

TEST_F(CameraTest, TheMainCameraIsFoundByTag) {
    EXPECT_EQ(Camera::main(), camera);
    GameObject* other = GameObject::Create("Other");
    // The lower depth puts this camera before the main one, which is why the main camera is
    // expected at index 1.
    other->AddComponent<Camera>()->depth = -1;
    auto all = Camera::allCameras();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1], camera);  // by depth
    // The other camera is still enabled, but it has no main camera tag and must not step in.
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

// The cameras are kept from one question to the next; each change is seen by the next.
TEST_F(CameraTest, TheMainCameraFollowsTagsSwitchesAndTheHierarchy) {
    GameObject* second = GameObject::Create("Second");
    second->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera);
    second->tag = Camera::kMainCameraTag;
    EXPECT_EQ(Camera::main(), camera) << "the first tagged object in hierarchy order";
    // Both objects carry the tag now, so changing only their order has to change the answer.
    second->transform()->SetAsFirstSibling();
    EXPECT_EQ(Camera::main(), second->GetComponent<Camera>());
    second->SetActive(false);
    EXPECT_EQ(Camera::main(), camera);
    second->SetActive(true);
    // Disabling the first camera does not rule out its object: the search goes on to the next
    // camera on it.
    second->GetComponent<Camera>()->SetEnabled(false);
    Camera* spare = second->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), spare) << "the object's first enabled camera";
    second->tag = "Untagged";
    EXPECT_EQ(Camera::main(), camera);
    camera->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* third = GameObject::Create("Third");
    third->tag = Camera::kMainCameraTag;
    Camera* made = third->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), made) << "a camera made after the last question";
    // The disabled camera on the second object and the one on the inactive object are both left
    // out. The remaining two have equal depth, so they come in hierarchy order.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{spare, made}));
    Object::Destroy(third);
    // The question is asked again after a full frame; by then the destroyed camera must be gone
    // from both answers.
    h.StepFrame();
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{spare}));
}

TEST_F(CameraTest, CamerasDrawByDepthAndEqualDepthsInHierarchyOrder) {
    GameObject* back = GameObject::Create("Back");
    Camera* backCamera = back->AddComponent<Camera>();
    backCamera->depth = -1.0f;
    GameObject* front = GameObject::Create("Front");
    Camera* frontCamera = front->AddComponent<Camera>();
    frontCamera->depth = 2.0f;
    GameObject* level = GameObject::Create("Level");
    Camera* levelCamera = level->AddComponent<Camera>();
    GameObject* off = GameObject::Create("Off");
    off->AddComponent<Camera>()->SetEnabled(false);

    // The main camera and Level keep the default depth, which falls between -1 and 2, so their
    // order comes from the hierarchy. The disabled camera is missing.
    const std::vector<Camera*> expected{backCamera, camera, levelCamera, frontCamera};
    EXPECT_EQ(Camera::allCameras(), expected);
    // SortByDepth keeps the given order for equal depths: Level stands before the main camera here
    // and stays there, although the hierarchy has them the other way round.
    std::vector<Camera*> given{frontCamera, levelCamera, backCamera, camera};
    Camera::SortByDepth(given);
    EXPECT_EQ(given, (std::vector<Camera*>{backCamera, levelCamera, camera, frontCamera}));
}

TEST_F(CameraTest, OrthographicPointsMapToPixels) {
    camera->orthographic = true;
    camera->orthographicSize = 4.8f;  // 960 px high: 100 px per unit
    struct Case {
        Vector3 world;
        Vector3 screen;
    };
    // The view centre is pixel (270, 480). The point (0.5, 0.25, -5) lands 50 px right and 25 px
    // up, at (320, 505). The screen z is the distance in front of the camera in world units: -5
    // seen from -10 gives 5.
    const Case cases[] = {
        {{0, 0, 0}, {270, 480, 10}},   {{1, 0, 0}, {370, 480, 10}},  {{0, -4.8f, 0}, {270, 0, 10}},
        {{-2.7f, 4.8f, 5}, {0, 960, 15}}, {{0.5f, 0.25f, -5}, {320, 505, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.world);
        Vector3 s = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
        EXPECT_NEAR(s.z, c.screen.z, 1e-4f);
        Vector3 back = camera->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
        EXPECT_NEAR(back.z, c.world.z, 1e-4f);
    }
    // Pixel 370 is 100 px right of the centre, or 1 unit. Orthographic rays all run along the view
    // direction, so the offset shows in the origin and not in the direction.
    Ray ray = camera->ScreenPointToRay({370, 480, 0});
    EXPECT_NEAR(ray.direction.z, 1.0f, 1e-5f);
    EXPECT_NEAR(ray.origin.x, 1.0f, 1e-4f);
}

TEST_F(CameraTest, PerspectivePointsRoundTripAndRaysPassThroughThem) {
    camera->fieldOfView = 60.0f;
    // Turning about two axes mixes the coordinates, so a mistake in the rotation cannot cancel out
    // as it might when looking straight ahead.
    camera->transform()->SetEulerAngles({10, 20, 0});
    const Vector3 points[] = {{0, 0, 0}, {1.5f, -2, 3}, {-4, 1, 8}};
    for (const Vector3& p : points) {
        SCOPED_TRACE(::testing::Message() << p);
        Vector3 s = camera->WorldToScreenPoint(p);
        Vector3 back = camera->ScreenToWorldPoint(s);
        EXPECT_NEAR((back - p).Magnitude(), 0.0f, 1e-3f);
        Ray ray = camera->ScreenPointToRay(s);
        Vector3 toPoint = (p - ray.origin).Normalized();
        // The dot product of two unit vectors is 1 only when they point the same way, so the ray
        // has to run through the point and forwards.
        EXPECT_NEAR(Vector3::Dot(toPoint, ray.direction), 1.0f, 1e-5f);
    }
    // The top edge of the view at distance d is d * tan(30 degrees) above the axis.
    camera->transform()->SetRotation(Quaternion::Identity());
    Vector3 top = camera->ViewportToWorldPoint({0.5f, 1.0f, 10.0f});
    // fieldOfView is the full vertical angle, so half of 60 degrees counts: 10 * tan(30 degrees)
    // is about 5.77.
    EXPECT_NEAR(top.y, 10.0f * std::tan(3.14159265f / 6.0f), 1e-3f);
}

TEST_F(CameraTest, TheViewportRectBoxesTheView) {
    camera->rect = Rect(0.0f, 0.25f, 1.0f, 0.5f);
    // The rect is in fractions of the screen: 0.25 * 960 gives y 240 and 0.5 * 960 gives height
    // 480.
    EXPECT_EQ(camera->pixelRect(), Rect(0, 240, 540, 480));
    EXPECT_NEAR(camera->aspect(), 540.0f / 480.0f, 1e-6f);
    Vector3 centre = camera->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 270.0f, 1e-3f);
    // The middle of the band is 240 + 480 / 2 = 480, the same as for the full screen because the
    // band is centred.
    EXPECT_NEAR(centre.y, 480.0f, 1e-3f);
    camera->rect = Rect(-0.5f, 0.5f, 2.0f, 2.0f);  // clamped to the screen
    // Across, -0.5 to 1.5 is cut to 0 to 1; upwards, 0.5 to 2.5 is cut to 0.5 to 1, which leaves
    // the upper 480 pixels.
    EXPECT_EQ(camera->pixelRect(), Rect(0, 480, 540, 480));
    EXPECT_EQ(Camera::main()->pixelWidth(), 540);
}

TEST_F(CameraTest, BoxesInsideOrOutsideTheView) {
    struct Case {
        const char* name;
        bool orthographic;
        Bounds box;
        bool seen;
    };
    // The second value of Bounds is the full size. In the orthographic cases the half width is
    // 0.2, so the box at 2.8 begins at 2.6, inside the edge at 2.7, and the one at 3.0 begins at
    // 2.8, outside it.
    const Case cases[] = {
        {"at the centre", false, Bounds({0, 0, 0}, {1, 1, 1}), true},
        {"far to the side", false, Bounds({50, 0, 0}, {1, 1, 1}), false},
        {"straddling the edge", false, Bounds({3.5f, 0, 0}, {2, 2, 2}), true},
        {"just past the edge", false, Bounds({5.0f, 0, 0}, {2, 2, 2}), false},
        {"behind the camera", false, Bounds({0, 0, -20}, {1, 1, 1}), false},
        {"past the far plane", false, Bounds({0, 0, 2000}, {1, 1, 1}), false},
        {"orthographic, just inside", true, Bounds({2.8f, 0, 0}, {0.4f, 0.4f, 0.4f}), true},
        {"orthographic, just outside", true, Bounds({3.0f, 0, 0}, {0.4f, 0.4f, 0.4f}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        camera->orthographic = c.orthographic;
        camera->orthographicSize = 4.8f;  // 2.7 units either side on 540x960
        EXPECT_EQ(camera->CanSee(c.box), c.seen);
        EXPECT_EQ(camera->CanSee(c.box, camera->SightNow()), c.seen);
    }
}

// CanSee settles most boxes from the ball round them; it must answer as the corners do,
// above all for boxes at the edges of the view, where the two ways are closest.
TEST_F(CameraTest, TheQuickAnswerIsTheCornersAnswer) {
    // A fixed seed repeats the same sequence on each run, so the pose and box numbers in a failure
    // message lead back to the same case.
    std::mt19937 random(20261219);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    int seen = 0, unseen = 0;
    for (int pose = 0; pose < 400; ++pose) {
        camera->orthographic = pose % 3 == 0;
        camera->orthographicSize = uniform(0.5f, 40.0f);
        camera->fieldOfView = uniform(10.0f, 120.0f);
        camera->nearClipPlane = uniform(0.01f, 5.0f);
        // The far plane stays at least 1 unit beyond the near one, so the view always has some
        // depth.
        camera->farClipPlane = camera->nearClipPlane + uniform(1.0f, 500.0f);
        camera->transform()->SetPosition({uniform(-100, 100), uniform(-100, 100), uniform(-100, 100)});
        camera->transform()->SetRotation(Quaternion::Euler(uniform(-180, 180), uniform(-180, 180), uniform(-180, 180)));
        // Read once the pose is complete and then shared by its 250 boxes.
        const Camera::Sight sight = camera->SightNow();
        for (int i = 0; i < 250; ++i) {
            // Half the boxes anywhere near, half on the view's edges and clip planes.
            Vector3 centre;
            if (i % 2 == 0) {
                centre = camera->transform()->position() + Vector3(uniform(-300, 300), uniform(-300, 300), uniform(-300, 300));
            } else {
                // Only odd i gets here, so i % 4 is 1 or 3 and picks the low or the high edge of
                // the viewport.
                const float edge = static_cast<float>(i % 4 < 2 ? 0 : 1);
                // Runs a little past both ends, so that boxes also land at and beyond the corners
                // of the view.
                const float along = uniform(-0.2f, 1.2f);
                // Of the odd values, i % 8 == 1 puts the box on the near plane, 3 on the far
                // plane, and 5 and 7 anywhere up to the far plane.
                const float depth = i % 8 == 1 ? camera->nearClipPlane : i % 8 == 3 ? camera->farClipPlane
                                                                                   : uniform(0.0f, camera->farClipPlane);
                centre = camera->ViewportToWorldPoint(i % 3 == 0 ? Vector3(edge, along, depth) : Vector3(along, edge, depth));
            }
            // One box in five is almost a point; the others range up to 60 units and can be larger
            // than the view itself.
            const float size = i % 5 == 0 ? uniform(0.0f, 0.01f) : uniform(0.0f, 60.0f);
            const Bounds box(centre, {size * uniform(0, 1), size * uniform(0, 1), size * uniform(0, 1)});
            // The corner test is the reference that CanSee has to agree with, box by box.
            const bool corners = camera->CornersSeen(box, sight);
            ASSERT_EQ(camera->CanSee(box, sight), corners)
                << "pose " << pose << " box " << i << " at " << centre.x << "," << centre.y << "," << centre.z;
            (corners ? seen : unseen) += 1;
        }
    }
    // Of 100,000 boxes, more than 10,000 must fall on each side. Otherwise the agreement could
    // come from nearly all boxes having the same answer.
    EXPECT_GT(seen, 10000);
    EXPECT_GT(unseen, 10000);
}

TEST_F(CameraTest, ASightReadAfterAMoveSeesFromTheNewPlace) {
    const Bounds box({50, 0, 0}, {1, 1, 1});
    const Camera::Sight before = camera->SightNow();
    EXPECT_FALSE(camera->CanSee(box, before));
    // The box is now straight ahead at a distance of 10, where before it was 50 units to the side.
    camera->transform()->SetPosition({50, 0, -10});
    EXPECT_TRUE(camera->CanSee(box, camera->SightNow()));
    EXPECT_TRUE(camera->CanSee(box));
    EXPECT_FALSE(camera->CanSee(box, before)) << "a sight keeps the pose it was read at";
}

// Points carried to the screen through a sight land exactly where the camera puts them.
TEST_F(CameraTest, ASightPutsPointsOnTheScreenExactlyAsTheCameraDoes) {
    camera->transform()->SetPosition({1.5f, -2.0f, -7.0f});
    camera->transform()->SetRotation(Quaternion::Euler(10.0f, -25.0f, 5.0f));
    // An off-centre viewport smaller than the screen makes its offset and scale matter as well as
    // the pose.
    camera->rect = Rect(0.1f, 0.2f, 0.7f, 0.6f);
    // The fourth point is the camera's own position, where the depth is zero, and the last one
    // lies behind the camera. Both must still give the same numbers either way.
    const std::vector<Vector3> points = {{0, 0, 0}, {3.25f, 1.5f, 4.0f}, {-8, 2, 30}, {1.5f, -2.0f, -7.0f}, {0, 0, -20}};
    for (bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Camera::Sight sight = camera->SightNow();
        for (const Vector3& p : points) {
            const Vector3 direct = camera->WorldToScreenPoint(p);
            const Vector3 seen = camera->WorldToScreenPoint(p, sight);
            // Exact equality is intended. A tolerance would hide a difference in rounding between
            // the two paths, and a NaN from either one would fail the check.
            EXPECT_EQ(seen.x, direct.x) << p << " orthographic " << orthographic;
            EXPECT_EQ(seen.y, direct.y) << p << " orthographic " << orthographic;
            EXPECT_EQ(seen.z, direct.z) << p << " orthographic " << orthographic;
        }
    }
}

}  // namespace
}  // namespace engine
