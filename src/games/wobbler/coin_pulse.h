#pragma once

#include "engine/core/component.h"
#include "engine/routine/routine.h"

namespace ZeltorKorvo::Wobbler {

// Makes the coin counter pop briefly each time the coins change.
class CoinPulse : public engine::Component {
public:
    static constexpr float kSeconds = 0.2f;
    static constexpr float kGrowth = 0.15f;

    void Pulse();

private:
    engine::Routine Pop();
    engine::RoutineHandle running_{};
    bool popping_ = false;
};

}  // namespace ZeltorKorvo::Wobbler
