/*
 * Keeps one box collider along one edge of the camera's view, chosen by direction. Each update
 * converts the screen corners to world units for the size, then moves the object to the middle of
 * its edge. It runs at start and again whenever the aspect ratio event is raised.
 */
#include "src/games/wobbler/boundary.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/camera.h"
#include "src/games/wobbler/game_events.h"

namespace ZeltorKorvo::Wobbler {

// Registering and also calling once covers both start orders: an event raised before this point is
// made up for by the direct call, and a later one arrives through the handler.
void Boundary::Start() {
    GameEvents::OnAspectRatioModified.Add(this, &Boundary::ModifyBounds);
    ModifyBounds();
}

// Without this the event would keep calling a destroyed component.
void Boundary::OnDestroy() { GameEvents::OnAspectRatioModified.Remove(this, &Boundary::ModifyBounds); }

void Boundary::ModifyBounds() {
    engine::Log::Info("Modify bounds!");
    auto* camera = engine::Camera::main();
    auto* barrier = gameObject()->GetComponent<engine::physics::BoxCollider2D>();
    if (camera == nullptr || barrier == nullptr) return;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    const auto topLeft = camera->ScreenToWorldPoint(engine::Vector3(0.0f, h, 1.0f));
    const auto topRight = camera->ScreenToWorldPoint(engine::Vector3(w, h, 1.0f));
    const auto bottomLeft = camera->ScreenToWorldPoint(engine::Vector3(0.0f, 0.0f, 1.0f));
    const auto bottomRight = camera->ScreenToWorldPoint(engine::Vector3(w, 0.0f, 1.0f));
    // Adding absolute values gives the view's size when the world origin lies between the edges:
    // -8 and 8 make 16.
    const float width = std::fabs(topLeft.x) + std::fabs(topRight.x);
    const float height = std::fabs(bottomLeft.y) + std::fabs(bottomRight.y);
    const float halfW = static_cast<float>(engine::Screen::width() / 2);
    const float halfH = static_cast<float>(engine::Screen::height() / 2);
    engine::Vector3 at;
    switch (direction) {
        case BoundaryLocation::TOP:
            barrier->size = engine::Vector2(width + overhang, boundaryWidth);
            // Shifts the box outwards by half its thickness, so its inner face lies on the screen
            // edge. With a thickness of 2 and no scaling, its centre sits 1 unit outside.
            barrier->offset = engine::Vector2(0.0f, boundaryWidth * 0.5f);
            at = engine::Vector3(halfW, h, 1.0f);
            break;
        case BoundaryLocation::BOTTOM:
            barrier->size = engine::Vector2(width + overhang, boundaryWidth);
            barrier->offset = engine::Vector2(0.0f, -boundaryWidth * 0.5f);
            at = engine::Vector3(halfW, 0.0f, 1.0f);
            break;
        case BoundaryLocation::LEFT:
            barrier->size = engine::Vector2(boundaryWidth, height + overhang);
            barrier->offset = engine::Vector2(-boundaryWidth * 0.5f, 0.0f);
            at = engine::Vector3(0.0f, halfH, 1.0f);
            break;
        case BoundaryLocation::RIGHT:
            barrier->size = engine::Vector2(boundaryWidth, height + overhang);
            barrier->offset = engine::Vector2(boundaryWidth * 0.5f, 0.0f);
            at = engine::Vector3(w, halfH, 1.0f);
            break;
    }
    auto world = camera->ScreenToWorldPoint(at);
    // The conversion used a depth of 1, so z is put back to the plane at zero.
    world.z = 0.0f;
    transform()->SetPosition(world);
}

}  // namespace ZeltorKorvo::Wobbler
