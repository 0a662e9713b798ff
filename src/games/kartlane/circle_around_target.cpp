/*
 * Works out the object's position afresh on each update from the target's current position and a
 * growing angle, so it follows a moving target and keeps its distance.
 */
#include "src/games/kartlane/circle_around_target.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"

namespace ZeltorKorvo::Kartlane {

void CircleAroundTarget::Update() {
    if (!target) return;
    angle += speed * engine::Time::deltaTime();
    const engine::Vector3 around = engine::Quaternion::AngleAxis(angle, engine::Vector3::Up()) * engine::Vector3::Forward();
    transform()->SetPosition(target->position() + engine::Vector3::Up() * height + around * distance);
}

}  // namespace ZeltorKorvo::Kartlane
