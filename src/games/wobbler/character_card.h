#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "src/games/wobbler/title_controller.h"

namespace ZeltorKorvo::Wobbler {

// A shop card's button: passes the card's price, which names the character.
class CharacterCard : public engine::Component {
public:
    int price = 0;
    engine::Ref<TitleController> title;

    void OnClick() {
        if (title) title->BuyCharacterBtn_Onclick(price);
    }
};

}  // namespace ZeltorKorvo::Wobbler
