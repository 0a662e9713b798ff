#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace ZeltorKorvo::Quizmore {

// Hides objectToEnableOnEnd when the scene starts; nothing shows it again.
class GameInit : public engine::Component {
public:
    engine::Ref<engine::GameObject> objectToEnableOnEnd;

    void Start() override;
};

}  // namespace ZeltorKorvo::Quizmore
