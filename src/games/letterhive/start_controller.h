#pragma once

#include <string>

#include "engine/core/component.h"

namespace ZeltorKorvo::Letterhive {

// A start button's target: loads the scene named gameScene.
class StartController : public engine::Component {
public:
    std::string gameScene = "Game";

    void Start_OnClick();
};

}  // namespace ZeltorKorvo::Letterhive
