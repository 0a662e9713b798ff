#include "src/games/dashlo/slow_motion.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input.h"

namespace ZeltorKorvo::Dashlo {

void SlowMotion::SetSpeed(float speed) {
    engine::Time::SetTimeScale(speed);
    engine::Time::SetFixedDeltaTime(speed * kNormalFixedStep);
    isSlow = speed < 1.0f;
}

void SlowMotion::Normal() {
    engine::Time::SetTimeScale(1.0f);
    engine::Time::SetFixedDeltaTime(kNormalFixedStep);
    isSlow = false;
}

void SlowMotion::Recover(float dt) { elapsed = std::clamp(elapsed - dt * recoveryRate, 0.0f, totalTime); }

void SlowMotion::Update() {
    const float dt = engine::Time::deltaTime();
    // Only a slow motion under way is ended by the button, so that a release while the
    // game is paused does not set its time running again.
    if (isSlow && engine::input::Input::GetButtonUp("Fire2")) {
        Normal();
        Recover(dt);
    } else if (isSlow) {
        elapsed += dt / sloSpeed;
        if (elapsed >= totalTime) Normal();
    } else {
        Recover(dt);
    }
    if (SlowmotionBar) SlowmotionBar->SetFillAmount(Left());
}

}  // namespace ZeltorKorvo::Dashlo
