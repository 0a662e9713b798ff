#pragma once

#include "engine/render/camera.h"

namespace ZeltorKorvo::Kartlane {

class GameManager;

// The race's 3D world, built in code into the scene: the pool of road tiles with the
// grass stretch under the grid, the rig with the player's kart, its boost sparks and the
// camera behind it, the intro's seven karts, the tokens, the holder of the computer karts,
// the palettes they draw from, and the intro camera.
class KartlaneWorld {
public:
    static void Build(GameManager* m);

private:
    // The intro scene's camera: first a wide shot of the grid over the player's shoulder,
    // then a flight round to the front of the player's kart, close enough to see its eyes,
    // while it is dressed up. It films with the sky and fog of the rig's camera `game`.
    static void BuildIntroCamera(GameManager* m, const engine::Camera* game);
};

}  // namespace ZeltorKorvo::Kartlane
