#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/routine/routine.h"

namespace ZeltorKorvo::Wobbler {

// Loads a scene in the background on request, counting the time it takes.
class LoadScene : public engine::Component {
public:
    std::string sceneNameToLoad = "Menu";
    float timeTaken = 0.0f;

    void LoadMenuRequest();

private:
    engine::Routine Load();
};

}  // namespace ZeltorKorvo::Wobbler
