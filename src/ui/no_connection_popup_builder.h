#pragma once

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace ZeltorKorvo::UI {

// The "no connection" notice that every scene with a canvas carries: a message (set each
// time it shows), "Try again" (ConfirmButton) and "Close" (CancelButton), on a card in
// the middle of a canvas of width x height. Built inactive.
class NoConnectionPopupBuilder {
public:
    static engine::GameObject* Build(engine::Transform* canvas, float width, float height);
};

}  // namespace ZeltorKorvo::UI
