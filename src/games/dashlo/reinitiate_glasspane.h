#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ZeltorKorvo::Dashlo {

class GameManager;

// Marks the start ring's glass wall, where the wall marker waits before the first
// question. It reacts to nothing.
class ReinitiateGlasspane : public engine::Component {
public:
    // Set when the marker is put on this pane.
    engine::Ref<GameManager> gameManager;
};

}  // namespace ZeltorKorvo::Dashlo
