#pragma once

namespace ZeltorKorvo::Tickrush {

// The spawn delay range of one difficulty, in seconds.
struct DificultyMinMax {
    float min = 0.0f;
    float max = 0.0f;
};

}  // namespace ZeltorKorvo::Tickrush
