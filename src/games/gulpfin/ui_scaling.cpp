/*
 * Moves scale or height back and forth each frame, with scale winning when both flags are set.
 */
#include "src/games/gulpfin/ui_scaling.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace ZeltorKorvo::Gulpfin {

void UIScaling::Update() {
    const float step = speed * engine::Time::deltaTime();
    // The test includes 0, so even a zero delay uses up one frame.
    if (delay >= 0.0f) {
        delay -= step;
        return;
    }
    engine::Transform* t = transform();
    if (scale) {
        const engine::Vector3 s = t->localScale();
        // Only x decides the turn; y and z follow by the same amount.
        if (s.x >= vectMax.x) scaleUp_ = false;
        if (s.x <= vectMin.x) scaleUp_ = true;
        const float d = scaleUp_ ? step : -step;
        t->SetLocalScale(engine::Vector3(s.x + d, s.y + d, s.z + d));
    } else if (move) {
        const engine::Vector3 p = t->localPosition();
        if (p.y >= vectMax.y) moveUp_ = false;
        if (p.y <= vectMin.y) moveUp_ = true;
        t->SetLocalPosition(engine::Vector3(p.x, p.y + (moveUp_ ? step : -step), p.z));
    }
}

}  // namespace ZeltorKorvo::Gulpfin
