#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace engine::ui {

// An outline around the label on the same object: the text drawn in effectColor at the
// four diagonal offsets of effectDistance (canvas units) under the text itself.
class Outline : public Component {
public:
    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance{1.0f, -1.0f};
};

}  // namespace engine::ui
