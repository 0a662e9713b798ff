/*
 * Draws from one shared generator, so a single Seed call fixes the sequence behind both ranges.
 */
#include "src/games/dashlo/utils.h"

#include <chrono>

namespace ZeltorKorvo::Dashlo {

std::mt19937& Utils::Random() {
    static std::mt19937 generator(
        static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return generator;
}

void Utils::Seed(std::uint32_t seed) { Random().seed(seed); }

float Utils::RandomRange(float min, float max) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    float u = unit(Random());
    // Some standard libraries can round a draw up to 1, which would let max through.
    if (u >= 1.0f) u = 0.0f;
    return min + (max - min) * u;
}

int Utils::RandomRange(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both ends: (0, 3) draws 0, 1 or 2.
    std::uniform_int_distribution<int> pick(min, max - 1);
    return pick(Random());
}

}  // namespace ZeltorKorvo::Dashlo
