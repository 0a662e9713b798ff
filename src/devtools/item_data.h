#pragma once

#include <cstdint>

#include "engine/math/color.h"

namespace ZeltorKorvo::DevTools {

// One entry of the pooled list sample: a colour and its number.
struct ItemData {
    engine::Color Color;
    std::int32_t Number = 0;

    bool operator==(const ItemData& other) const {
        return Number == other.Number && Color.r == other.Color.r && Color.g == other.Color.g &&
               Color.b == other.Color.b && Color.a == other.Color.a;
    }
};

}  // namespace ZeltorKorvo::DevTools
