#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace ZeltorKorvo::Dashlo {

// The life icons: icon i is lit exactly when i < the lives left.
class HealthContainer : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> healthIcons;
    // Values outside 0..3 change nothing.
    void SetHealth(int val);
    int Lit() const;
};

}  // namespace ZeltorKorvo::Dashlo
