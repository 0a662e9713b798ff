/*
 * Closes a share of the remaining angle to the target in each LateUpdate, so the turn is fast at
 * first and eases out.
 */
#include "src/games/kartlane/look_at_target.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"

namespace ZeltorKorvo::Kartlane {

void LookAtTarget::LateUpdate() {
    if (!target) return;
    engine::Transform* self = transform();
    const engine::Vector3 to = target->position() - self->position();
    // A direction of almost no length gives no usable rotation, so the object keeps its present
    // one.
    if (to.SqrMagnitude() <= 0.001f * 0.001f) return;
    // At speed 8 and a frame of 1/60 s the share is about 0.13; the clamp stops a long frame from
    // turning past the target.
    const float t = std::clamp(speed * engine::Time::deltaTime(), 0.0f, 1.0f);
    self->SetRotation(engine::Quaternion::Slerp(self->rotation(), engine::Quaternion::LookRotation(to), t));
}

}  // namespace ZeltorKorvo::Kartlane
