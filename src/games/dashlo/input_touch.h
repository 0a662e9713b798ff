#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "src/games/dashlo/touch_direction.h"

namespace ZeltorKorvo::Dashlo {

class GameManager;
class PauseMenu;
class Player;

// The steering input: a finger (or the mouse button) held on the left or right half of
// the screen steps the ball that way on every frame it is down, except in the pause
// corner at the right end of the bottom edge; the arrow keys raise the held direction.
// Rectangles are in pixels from the bottom-left corner.
class InputTouch : public engine::Component {
public:
    using OnTouch = std::function<void(TouchDirection)>;

    engine::Rect leftSide, rightSide, pauseButton, boostButton;
    engine::Ref<PauseMenu> pauseMenu;
    engine::Ref<Player> player;
    engine::Ref<GameManager> gameManager;

    // Listeners of the steering event (the ball).
    static std::vector<OnTouch>& OnTouched();
    static void Raise(TouchDirection direction);

    void SetTouchControls();
    void Update() override;
    void OnDestroy() override;
};

}  // namespace ZeltorKorvo::Dashlo
