#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace ZeltorKorvo::Dashlo {

// The game's random draws. The generator is seeded from the clock when first used; tests
// seed it to replay a game.
class Utils {
public:
    static std::mt19937& Random();
    static void Seed(std::uint32_t seed);

    // Fisher-Yates from the end: for n from the count down to 2, swaps item n-1 with a
    // uniform pick among the first n.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (std::size_t n = list.size(); n > 1; --n) {
            const auto k = static_cast<std::size_t>(RandomRange(0, static_cast<int>(n)));
            std::swap(list[k], list[n - 1]);
        }
    }
    // min + (max - min) * u with u uniform in [0, 1).
    static float RandomRange(float min, float max);
    // A uniform integer from min to max - 1 (min when the range is empty).
    static int RandomRange(int min, int max);
};

}  // namespace ZeltorKorvo::Dashlo
