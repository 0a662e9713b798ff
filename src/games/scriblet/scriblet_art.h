#pragma once

#include <memory>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/media/sprite.h"

namespace ZeltorKorvo::Scriblet {

// The game's pictures, painted in code: the bee (plain, sad and happy faces), a seed, a
// flower, a stone, a direction arrow and the pale outline of a letter to trace.
class ScribletArt {
public:
    enum class Mood { Plain, Sad, Happy };

    // Facing right (+x), 96x72 pixels.
    static std::shared_ptr<engine::media::Sprite> Bee(Mood mood);
    static std::shared_ptr<engine::media::Sprite> Seed();
    static std::shared_ptr<engine::media::Sprite> Flower();
    static std::shared_ptr<engine::media::Sprite> Stone();
    // Pointing right (+x).
    static std::shared_ptr<engine::media::Sprite> Arrow();
    // A loudspeaker with sound waves, or crossed out when the sound is off; 40x40.
    static std::shared_ptr<engine::media::Sprite> Speaker(bool on);
    // The strokes (template units, y up) as a wide pale band over the box min..max,
    // `pixelsPerUnit` pixels per unit.
    static std::shared_ptr<engine::media::Sprite> Outline(const std::vector<std::vector<engine::Vector2>>& strokes,
                                                       const engine::Vector2& min, const engine::Vector2& max,
                                                       float pixelsPerUnit);
};

}  // namespace ZeltorKorvo::Scriblet
