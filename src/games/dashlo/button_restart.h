#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ZeltorKorvo::Dashlo {

class GameManager;

// The pause menu's restart control: the game starts over in a fresh scene.
class ButtonRestart : public engine::Component {
public:
    engine::Ref<GameManager> gameManager;

    // Bound. Through the game manager's reload (which shows the loading widget); with no
    // manager the active scene is loaded again in the background.
    void OnClicked();
};

}  // namespace ZeltorKorvo::Dashlo
