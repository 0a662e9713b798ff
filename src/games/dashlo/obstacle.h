#pragma once

#include <vector>

namespace ZeltorKorvo::Dashlo {

// The sides of one item ring that receive an item: a false flag marks such a side. The
// first two patterns of a game and those of the first rings stay full (no items); later
// ones clear one or two random sides.
class Obstacle {
public:
    static constexpr int kSides = 8;
    int bufferAtStart = 6;
    int randomNum = 0;

    // `lastObstacle` is the pattern made two item rings earlier (null for the first two);
    // `num` the count of rings laid out so far.
    Obstacle(const Obstacle* lastObstacle, int num);

    int GetSize() const { return kSides; }
    bool IsActivate(int n) const { return cubes_[static_cast<std::size_t>(n)]; }
    void Activate(int n) { cubes_[static_cast<std::size_t>(n)] = true; }
    void Deactivate(int n) { cubes_[static_cast<std::size_t>(n)] = false; }
    const std::vector<bool>& GetList() const { return cubes_; }
    // Sides that receive an item.
    int Cleared() const;

private:
    std::vector<bool> cubes_;
};

}  // namespace ZeltorKorvo::Dashlo
