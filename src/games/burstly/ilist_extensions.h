#pragma once

#include <concepts>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace ZeltorKorvo::Burstly {

// List helpers of the balloon game.
struct IListExtensions {
    // Shuffles in place with the engine's global generator: each position from the first to
    // the one before last swaps with a random position from itself to the end. Lists of
    // fewer than two items are left alone (and draw nothing from the generator).
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i + 1 < count; ++i) {
            const int j = engine::Random::Range(i, count);
            std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
    }

    // The text of every item, each followed by a line break ("" for no items).
    template <class T>
    static std::string ToString(const std::vector<T>& items) {
        std::string out;
        for (const auto& item : items) {
            if constexpr (std::convertible_to<const T&, std::string>) {
                out += std::string(item);
            } else {
                std::ostringstream text;
                text << item;
                out += text.str();
            }
            out += kLineBreak;
        }
        return out;
    }

    static constexpr const char* kLineBreak = "\n";
};

}  // namespace ZeltorKorvo::Burstly
