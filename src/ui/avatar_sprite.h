#pragma once

#include <memory>
#include <string>

#include "engine/math/color32.h"
#include "engine/media/sprite.h"

namespace ZeltorKorvo {

// The default profile pictures, drawn in code: a head and shoulders in white on a round
// coloured badge, transparent around it.
class AvatarSprite {
public:
    static std::shared_ptr<engine::media::Sprite> Make(const std::string& name, engine::Color32 badge, int size = 128);
};

}  // namespace ZeltorKorvo
