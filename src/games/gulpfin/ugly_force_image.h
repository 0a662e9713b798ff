#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/media/sprite.h"

namespace ZeltorKorvo::Gulpfin {

// Puts its sprite on the Image of its object whenever it is enabled.
class UglyForceImage : public engine::Component {
public:
    std::shared_ptr<engine::media::Sprite> im;

    void OnEnable() override;
};

}  // namespace ZeltorKorvo::Gulpfin
