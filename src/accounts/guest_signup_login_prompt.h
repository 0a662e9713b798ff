#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace ZeltorKorvo::Panels {

// Shows the dimmer with the forced sign-in prompt when a guest reaches something that
// needs an account.
class GuestSignupLoginPrompt : public engine::Component {
public:
    engine::Ref<engine::GameObject> dimmerWithForcedPrompt;

    void SummonDimmerWithForcedPrompt();
};

}  // namespace ZeltorKorvo::Panels
