#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/sprite.h"

namespace ZeltorKorvo::Tickrush {

// The pictures the scene is drawn with, fetched once from the game's art.
struct SceneSprites {
    using SpritePtr = std::shared_ptr<engine::media::Sprite>;

    std::vector<SpritePtr> bodies;  // bacteria, virus, pandemia, multiply
    SpritePtr halo, star, cross, plus, minus, times, divide, ship, laser, marker, spark;
    std::vector<SpritePtr> splats;  // bacteria, virus, pandemia, multiply

    static SceneSprites Load();
    // The germs', signs' and splats' pictures under the names the round's UI asks for.
    std::map<std::string, SpritePtr> Table() const;
};

}  // namespace ZeltorKorvo::Tickrush
