#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace ZeltorKorvo::Wobbler {

// Several bullets fired as one shot: busy until its last bullet is gone.
class BulletGroup : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> bulletChildren;
    int activeChildren = 0;

    void OnEnable() override;
    // Counts the bullets still flying; with none the group frees itself.
    void UpdateChildren();
};

}  // namespace ZeltorKorvo::Wobbler
