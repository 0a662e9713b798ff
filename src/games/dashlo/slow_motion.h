#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

namespace ZeltorKorvo::Dashlo {

// Slow motion for a limited span: SetSpeed slows the game's time (and the physics step
// with it); five seconds of it are available, counted in real seconds, and they come
// back at half speed while the game runs normally. Releasing the second fire button
// ends it early. The scene keeps its bar hidden and nothing in play slows the game.
class SlowMotion : public engine::Component {
public:
    static constexpr float kNormalFixedStep = 0.02f;

    float sloSpeed = 0.1f;
    float totalTime = 5.0f;
    float recoveryRate = 0.5f;
    float elapsed = 0.0f;
    bool isSlow = false;
    engine::Ref<engine::ui::Image> SlowmotionBar;

    void SetSpeed(float speed);
    void Update() override;
    // What the bar shows: the share of slow motion left.
    float Left() const { return (totalTime - elapsed) / totalTime; }

private:
    void Normal();
    void Recover(float dt);
};

}  // namespace ZeltorKorvo::Dashlo
