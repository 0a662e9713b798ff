#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"

namespace ZeltorKorvo::Dashlo {

class GameManager;

// The marker of the glass wall that closes the current question: a question mark that
// sits on the next wall ahead and turns with the ball around the tube, so it always
// stands upright in the player's view. It moves from wall to wall as the walls are laid.
class WallManager : public engine::Component {
public:
    // The scene's marker: the first one started (a dead one is replaced).
    static inline engine::Ref<WallManager> instance;

    engine::Ref<GameManager> gm;

    void Start() override;
    void Update() override;

    // Puts the marker on `wall`'s pane; with no wall, on the start ring's pane.
    void SetupWall(engine::Transform* wall);
    // The marker's rotation: the x and y parts of its current rotation read as degrees,
    // and the roll of the ball's pivot.
    static engine::Quaternion MarkerRotation(const engine::Quaternion& current, float pivotRoll);
};

}  // namespace ZeltorKorvo::Dashlo
