#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace ZeltorKorvo::Peekaroo {

// List helpers of the game.
class IListExtensions {
public:
    // For each index i below the count minus 1, swaps item i with an item picked uniformly
    // from i up to the end (the engine's global generator).
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count - 1; ++i) {
            const int j = engine::Random::Range(i, count);
            std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
    }

    // Each item followed by a line break.
    static std::string ToString(const std::vector<std::string>& items);
};

}  // namespace ZeltorKorvo::Peekaroo
