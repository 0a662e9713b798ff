/*
 * Builds the item pattern of one ring: every side starts full, and shuffled side indices make sure
 * the sides cleared are distinct.
 */
#include "src/games/dashlo/obstacle.h"

#include "src/games/dashlo/utils.h"

namespace ZeltorKorvo::Dashlo {

Obstacle::Obstacle(const Obstacle* lastObstacle, int num) : cubes_(kSides, true) {
    // With bufferAtStart at 6, counts 0 to 5 keep the full pattern.
    if (lastObstacle == nullptr || num < bufferAtStart) return;
    const int k = Utils::RandomRange(1, 3);
    std::vector<int> sides;
    for (int i = 0; i < kSides; ++i) sides.push_back(i);
    Utils::Shuffle(sides);
    for (int i = 0; i < k; ++i) cubes_[static_cast<std::size_t>(sides[static_cast<std::size_t>(i)])] = false;
}

int Obstacle::Cleared() const {
    int n = 0;
    for (bool full : cubes_) n += full ? 0 : 1;
    return n;
}

}  // namespace ZeltorKorvo::Dashlo
