/*
 * Fetches the scene's pictures by their art names in Load and offers some of them again under the
 * UI's names in Table. Load has to come first, since Table reads four bodies and four splats
 * without checking the size.
 */
#include "src/games/tickrush/scene_sprites.h"

#include "src/games/tickrush/tickrush_art.h"

namespace ZeltorKorvo::Tickrush {

SceneSprites SceneSprites::Load() {
    SceneSprites a;
    // The order is a contract: Table and the title screen pick these pictures by index, so 1 must
    // stay the virus in both lists. Bodies and splats grow together and keep matching indices.
    for (const char* kind : {"bacteria", "virus", "pandemia", "multiply"}) {
        a.bodies.push_back(TickrushArt::Get(std::string("germ_") + kind));
        a.splats.push_back(TickrushArt::Get(std::string("splat_") + kind));
    }
    a.halo = TickrushArt::Get("halo");
    a.star = TickrushArt::Get("starburst");
    a.cross = TickrushArt::Get("crosshair");
    a.plus = TickrushArt::Get("sign_add");
    a.minus = TickrushArt::Get("sign_subtract");
    a.times = TickrushArt::Get("sign_multiply");
    a.divide = TickrushArt::Get("sign_divide");
    a.ship = TickrushArt::Get("ship");
    a.laser = TickrushArt::Get("laser");
    a.marker = TickrushArt::Get("marker");
    a.spark = TickrushArt::Get("spark");
    return a;
}

std::map<std::string, SceneSprites::SpritePtr> SceneSprites::Table() const {
    return {{"SPRITE_GERMBACTERIA", bodies[0]}, {"SPRITE_GERMVIRUS", bodies[1]}, {"SPRITE_GERMPANDEMIA", bodies[2]},
            {"SPRITE_GERMMULTIPLY", bodies[3]}, {"SPRITE_ADD", plus},           {"SPRITE_SUBTRACT", minus},
            {"SPRITE_MULTIPLY", times},         {"SPRITE_DIVIDE", divide},      {"SPRITE_SPLATBACTERIA", splats[0]},
            {"SPRITE_SPLATVIRUS", splats[1]},   {"SPRITE_SPLATPANDEMIA", splats[2]}, {"SPRITE_SPLATMULTIPLY", splats[3]}};
}

}  // namespace ZeltorKorvo::Tickrush
