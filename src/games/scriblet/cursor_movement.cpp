/*
 * Moves and turns the bee one step towards the pointer. Update calls OnClick each frame while the
 * pointer is held; OnClick drops the step over an avoided box, then moves, then turns and mirrors.
 * The move and the heading are both measured from the position held before the step.
 */
#include "src/games/scriblet/cursor_movement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/physics/box_collider2d.h"

namespace ZeltorKorvo::Scriblet {

namespace {
constexpr float kRadiansToDegrees = 57.29578f;

bool InsideAvoided(const std::vector<engine::Ref<engine::GameObject>>& avoid, const engine::Vector3& point) {
    for (const auto& object : avoid) {
        if (!object || !object->activeInHierarchy()) continue;
        auto* box = object->GetComponent<engine::physics::BoxCollider2D>();
        if (box == nullptr) continue;
        const engine::Bounds bounds = box->bounds();
        const engine::Vector3 min = bounds.Min();
        const engine::Vector3 max = bounds.Max();
        if (point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y) return true;
    }
    return false;
}
}  // namespace

void CursorMovement::Update() {
    if (steerWhileHeld && (engine::input::Input::GetMouseButton(0) || engine::input::Input::touchCount() > 0)) OnClick();
}

void CursorMovement::OnClick() {
    if (engine::Time::timeScale() != 1.0f) return;
    engine::Transform* bee = transform();
    const engine::Vector3 start = bee->position();
    mousePosition = engine::input::Input::mousePosition();
    // The raw pointer is tested before clamping; on a hit the bee neither moves nor turns.
    if (InsideAvoided(avoidThese, mousePosition)) return;
    mousePosition.x = std::clamp(mousePosition.x, 0.0f, static_cast<float>(engine::Screen::width()));
    mousePosition.y = std::clamp(mousePosition.y, 0.0f, static_cast<float>(engine::Screen::height()));
    mousePosition.z = 0.0f;
    // With moveSpeed 0.2, a bee at x 100 and a pointer at x 600 give 200, then 280: the steps
    // shrink as the gap closes.
    bee->SetPosition(engine::Vector3(start.x + (mousePosition.x - start.x) * moveSpeed,
                                     start.y + (mousePosition.y - start.y) * moveSpeed, 0.0f));

    engine::Vector3 toPointer = engine::input::Input::mousePosition() - start;
    toPointer.z = 0.0f;
    moveDirection = toPointer.Normalized();
    if (moveDirection.x == 0.0f && moveDirection.y == 0.0f) return;
    const float angle = std::atan2(moveDirection.y, moveDirection.x) * kRadiansToDegrees;
    // At 1/60 second a frame the factor is 20/60, so a third of the remaining turn is made.
    const engine::Quaternion turned = engine::Quaternion::Slerp(
        bee->rotation(), engine::Quaternion::AngleAxis(angle, engine::Vector3::Forward()), turnSpeed * engine::Time::deltaTime());
    const float facing = engine::Vector3::Dot(bee->up(), engine::Vector3::Down());
    const engine::Vector3 s = bee->localScale();
    // Heading left turns the bee's up vector downwards, which makes facing positive and mirrors y.
    // The size of y comes from x, and facing from the rotation before this step's turn.
    bee->SetLocalScale(engine::Vector3(s.x, facing <= 0.0f ? s.x : -s.x, s.z));
    bee->SetRotation(turned);
}

}  // namespace ZeltorKorvo::Scriblet
