/*
 * Waits out a delay, then moves one value up and down between two limits, frame by frame. If both
 * modes are set, scale wins and move is ignored.
 */
#include "src/games/burstly/ui_scaling.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace ZeltorKorvo::Burstly {

engine::Transform* UIScaling::Target() const {
    if (rectTransform) return rectTransform.Get();
    return transform();
}

void UIScaling::Update() {
    const float dt = engine::Time::deltaTime();
    if (delay >= 0.0f) {
        // With delay 1 and speed 2 the wait lasts half a second. A delay of 0 still costs one
        // frame, after which it is negative and stays so.
        delay -= speed * dt;
        return;
    }
    engine::Transform* target = Target();
    if (scale) {
        const float x = target->localScale().x;
        // Direction changes only at a limit, so the value can pass it by up to one step before
        // turning back.
        if (x >= vectMax.x) scaleUp = false;
        if (x <= vectMin.x) scaleUp = true;
        const float step = (scaleUp ? 1.0f : -1.0f) * speed * dt;
        const engine::Vector3 s = target->localScale();
        // All three axes get the same step, though only x is tested against the limits.
        target->SetLocalScale(engine::Vector3(s.x + step, s.y + step, s.z + step));
    } else if (move) {
        engine::Vector3 p = target->localPosition();
        if (p.y >= vectMax.y) moveUp = false;
        if (p.y <= vectMin.y) moveUp = true;
        p.y += (moveUp ? 1.0f : -1.0f) * speed * dt;
        target->SetLocalPosition(p);
    }
}

}  // namespace ZeltorKorvo::Burstly
