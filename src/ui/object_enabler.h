#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// When it wakes: activates objectsToEnable, then deactivates objectsToDisable.
class ObjectEnabler : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> objectsToEnable;
    std::vector<engine::Ref<engine::GameObject>> objectsToDisable;

    void Awake() override;
};
