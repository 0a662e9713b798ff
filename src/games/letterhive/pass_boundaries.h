#pragma once

#include "engine/core/component.h"

namespace ZeltorKorvo::Letterhive {

// On a drawn child: when it leaves every camera's view, its parent wraps to the other
// side (the parent's x is mirrored).
class PassBoundaries : public engine::Component {
public:
    void Awake() override;
    void OnBecameInvisible();
};

}  // namespace ZeltorKorvo::Letterhive
