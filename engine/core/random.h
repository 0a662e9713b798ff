#pragma once

#include <cstdint>

#include "engine/math/vector2.h"

namespace engine {

// The one global random generator. Seeded by the player at boot (from its settings, or
// from the system when none is given); InitState reseeds it. Same seed, same sequence.
class Random {
public:
    static void InitState(std::uint32_t seed);
    // An integer in [minInclusive, maxExclusive); min when the range is empty. A reversed
    // range gives a value in (maxExclusive, minInclusive].
    static int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive]; both ends can come out.
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1], both ends included.
    static float value();
    // A point inside or on the circle of radius 1.
    static Vector2 insideUnitCircle();

private:
    static std::uint32_t Next();
    static std::uint32_t state_[4];
};

}  // namespace engine
