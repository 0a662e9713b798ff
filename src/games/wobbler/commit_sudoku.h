#pragma once

#include "engine/core/component.h"

namespace ZeltorKorvo::Wobbler {

// Removes its own object (the end of a one-off effect's animation calls it).
class CommitSudoku : public engine::Component {
public:
    void DeathByDestruction();
};

}  // namespace ZeltorKorvo::Wobbler
