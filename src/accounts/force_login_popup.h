#pragma once

#include "engine/core/component.h"

namespace ZeltorKorvo {
class ZeltorLib;
}

namespace ZeltorKorvo::Panels {

// A prompt that leads a guest to the login or the sign-up windows (leaving a game scene
// first when it is shown there). Its buttons are bound to the three operations.
class ForceLoginPopup : public engine::Component {
public:
    // The hub, which opens the login and sign-up roads; given by the scene builder. Without
    // it the prompt only closes.
    ZeltorLib* hub = nullptr;

    void Login();
    void Register();
    void Close();
};

}  // namespace ZeltorKorvo::Panels
