#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace ZeltorKorvo::Dashlo {

// The glass wall across the tube at the end of a question. The ball breaks it: the whole
// pane hides and its broken pieces show, flying apart for a moment (ShardFlight).
class ShatterGlasspane : public engine::Component {
public:
    engine::Ref<engine::GameObject> shatteredPane;
    engine::Ref<engine::GameObject> wholePane;
    bool doShatter = false;

    void BeginShatterAnimation();
    // Whole again, for the ring's next layout as a wall ring.
    void Restore();
};

}  // namespace ZeltorKorvo::Dashlo
