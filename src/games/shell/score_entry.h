#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace ZeltorKorvo {

// One row of the end-of-game scoreboard: a player's name and best score.
class ScoreEntry : public engine::Component {
public:
    engine::Ref<engine::ui::Text> playerName;
    engine::Ref<engine::ui::Text> scoreValue;

    // The score is shown as a decimal number.
    void Init(const std::string& name, int value);
};

}  // namespace ZeltorKorvo
