#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/media/sprite.h"

namespace ZeltorKorvo::Gulpfin {

// The pictures of the tank, painted in code: fish facing left (the way they swim
// unturned), hearts for the lives, bubbles, seaweed and sand.
class GulpfinArt {
public:
    // World sprites are painted at this many pixels per world unit.
    static constexpr float kPixelsPerUnit = 50.0f;

    // A fish facing left: body, tail, fin, stripes and an eye; `big` gives the player's
    // rounder fish with a smile.
    static std::shared_ptr<engine::media::Sprite> Fish(const engine::Color& body, const engine::Color& fin, bool big);
    // A white heart (tinted by the image it sits on).
    static std::shared_ptr<engine::media::Sprite> Heart();
    // A round bubble with a shine, in `colour`.
    static std::shared_ptr<engine::media::Sprite> Bubble(const engine::Color& colour);
    // A white rounded plate behind a fish's answer.
    static std::shared_ptr<engine::media::Sprite> Plate();
    // A strand of seaweed.
    static std::shared_ptr<engine::media::Sprite> Seaweed(const engine::Color& colour);
    // A strip of sand with pebbles.
    static std::shared_ptr<engine::media::Sprite> Sand();
    // A clock face for the timer.
    static std::shared_ptr<engine::media::Sprite> Clock();
};

}  // namespace ZeltorKorvo::Gulpfin
