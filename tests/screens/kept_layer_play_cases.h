#pragma once

// Every game reached in play as a person reaches it, for the tests that look at play frame
// after frame; compiled once, apart from the tests, with the scenes of all the games.

#include <functional>
#include <iosfwd>
#include <vector>

#include "tests/screens/screen_player.h"

namespace zeltor_screens {

struct GameCase {
    const char* name;
    // Reaches play the way a person does; false when a step did not happen.
    std::function<bool(ScreenPlayer&)> play;
};

void PrintTo(const GameCase& c, std::ostream* os);

// The games, 2D and 3D, by name.
std::vector<GameCase> KeptLayerPlayCases();

}  // namespace zeltor_screens
