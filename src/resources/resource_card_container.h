#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "src/resources/i_resource_card.h"

namespace ZeltorKorvo {

// The list slot that carries one card: it switches the card's object off while the slot
// is off screen (once the card's picture has arrived) and on again when it comes back.
class ResourceCardContainer : public engine::Component {
public:
    // Set by the list when the card is made; the card is a child of this slot, so it
    // lives exactly as long as the slot.
    IResourceCard* resourceCard = nullptr;
    engine::Ref<engine::GameObject> resourceCardInstance;
    bool CanStart = false;

    void Start() override;
    void Update() override;

    // True when any corner of the slot's rectangle lies on the screen.
    bool IsOnScreen() const;
};

}  // namespace ZeltorKorvo
