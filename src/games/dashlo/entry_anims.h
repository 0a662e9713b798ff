#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

#include <string>

namespace ZeltorKorvo::Dashlo {

// The entry chamber: its floor door opens and a dummy ball grows out of it; when the
// ball has fully appeared the real one takes its place. At the start of play the front
// door slides up to let the ball roll out.
class EntryAnims : public engine::Component {
public:
    static constexpr float kAppearSeconds = 1.5f;
    static constexpr float kDoorSeconds = 0.8f;

    engine::Ref<engine::GameObject> floorDoor;
    engine::Ref<engine::GameObject> frontDoor;
    engine::Ref<engine::GameObject> dummyBall;
    bool entryAnimIsOver = false;
    // "" before the entry, then "floorDoor", "Finished", "frontDoor".
    std::string state;

    void Awake() override;
    void Update() override;
    void AnimateFloor();
    void AnimateExit();
    void AnimateCamera() {}

private:
    float elapsed_ = 0.0f;
};

}  // namespace ZeltorKorvo::Dashlo
