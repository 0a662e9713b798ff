#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace ZeltorKorvo::Burstly {

// One row of a scoreboard: a name and a score.
class ScoreEntry : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::ui::Text> playerName;
    engine::Ref<engine::ui::Text> scoreValue;

    void Init(const std::string& name, int value);
};

}  // namespace ZeltorKorvo::Burstly
