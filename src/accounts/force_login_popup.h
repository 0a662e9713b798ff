#pragma once

#include "engine/core/component.h"

namespace ZeltorKorvo::Panels {

// A prompt that leads a guest to the login or the sign-up windows (leaving a game scene
// first when it is shown there). Its buttons are bound to the three operations.
class ForceLoginPopup : public engine::Component {
public:
    void Login();
    void Register();
    void Close();
};

}  // namespace ZeltorKorvo::Panels
