#pragma once

#include "engine/core/component.h"

namespace ZeltorKorvo::Wobbler {

// Switches its own object off (the end of an effect's animation calls it).
class TurnOff : public engine::Component {
public:
    void Off();
};

}  // namespace ZeltorKorvo::Wobbler
