#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/media/sprite.h"

namespace ZeltorKorvo::Tickrush {

// The game's pictures, drawn in code: the four germs, their splats, the operation signs,
// the ship, the laser, the crosshair, the clock, the edge marker and the button faces.
class TickrushArt {
public:
    // A sprite by name: "germ_bacteria", "germ_virus", "germ_pandemia", "germ_multiply",
    // "splat_<kind>", "sign_add", "sign_subtract", "sign_multiply", "sign_divide", "ship",
    // "laser", "crosshair", "halo", "starburst", "clock", "hand", "marker", "spark",
    // "button_on", "button_off", "mode_on", "mode_off", and "hand_<seconds>" (0 to 60), the
    // clock's hand already turned to where that many seconds left put it. Painted once per
    // run; every call gives a sprite of its own.
    static std::shared_ptr<engine::media::Sprite> Get(const std::string& name);
    // The colour that stands for a germ kind ("bacteria", "virus", "pandemia", "multiply").
    static engine::Color KindColour(const std::string& kind);
};

}  // namespace ZeltorKorvo::Tickrush
