#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace ZeltorKorvo::Letterhive {

// Shows or hides its own object (bound to controls in the scene).
class SplashCanvasScript : public engine::Component {
public:
    void Show() { gameObject()->SetActive(true); }
    void Hide() { gameObject()->SetActive(false); }
};

}  // namespace ZeltorKorvo::Letterhive
