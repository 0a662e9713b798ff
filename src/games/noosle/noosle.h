#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace ZeltorKorvo::Noosle {

// The figure drawn one part per wrong key; the question is lost once all six parts show.
class Noosle : public engine::Component {
public:
    static constexpr int BODY_PARTS_COUNT = 6;
    // Set in the scene: the parts in drawing order.
    std::vector<engine::Ref<engine::GameObject>> bodyPartsInOrder;
    // Parts shown now.
    int showingParts = 0;

    // Hides every part.
    void RestartNoosle();
    // Shows the next part while fewer than six show; beyond that nothing.
    void DrawNextPart();
    bool IsManHanged() const { return showingParts > BODY_PARTS_COUNT - 1; }
};

}  // namespace ZeltorKorvo::Noosle
