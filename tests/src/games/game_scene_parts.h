#pragma once

#include <string>
#include <vector>

namespace game_roads {

// A pointer a part of the live game scene holds, and the hub's own that it should be.
struct Held {
    std::string what;
    const void* held;
    const void* hubs;
};

// The parts of the live scene of the game of that row name ("Burstly", ...) that hold a
// service of the app: its sound, vibration and screen components. A part the scene lacks
// is listed as missing with nothing held.
std::vector<Held> GamesOwnParts(const std::string& game);

}  // namespace game_roads
