#pragma once

#include "engine/core/component.h"

namespace ZeltorKorvo::Letterhive {

// On a drawn object: notes in the log when it leaves every camera's view; nothing else.
class DieWhenOutOfScreen : public engine::Component {
public:
    void Awake() override;
    void OnBecameInvisible();
};

}  // namespace ZeltorKorvo::Letterhive
