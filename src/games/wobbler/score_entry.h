#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace ZeltorKorvo::Wobbler {

// One row of a score list: a name and a score.
class ScoreEntry : public engine::Component {
public:
    engine::Ref<engine::ui::Text> playerName;
    engine::Ref<engine::ui::Text> scoreValue;

    void Init(const std::string& name, int value);
};

}  // namespace ZeltorKorvo::Wobbler
