#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace ZeltorKorvo::Gulpfin {

// Switches between five screens: each Activate step hides every screen, then shows one.
// Its steps are for buttons; the Gulpfin scene switches its panels through the controller.
class MangerUI : public engine::Component {
public:
    engine::Ref<engine::GameObject> introObject;
    engine::Ref<engine::GameObject> tutsObject;
    engine::Ref<engine::GameObject> instrucObject;
    engine::Ref<engine::GameObject> gameUIObject;
    engine::Ref<engine::GameObject> scoreObject;

    void ResetUI();
    void ActivateTuts();
    void ActivateInstruct();
    void ActivateGameUI();
    void ActivateScore();

private:
    void Activate(const engine::Ref<engine::GameObject>& screen);
};

}  // namespace ZeltorKorvo::Gulpfin
