/*
 * Draws all numbers from one shared state, so a result depends on the seed and on every draw made
 * before it. A float takes one step of the generator, a non-empty integer range two, and a circle
 * point a varying number.
 */
#include "engine/core/random.h"

namespace engine {

// xoshiro128** seeded through splitmix32.
std::uint32_t Random::state_[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x85A308D3u};

namespace {
std::uint32_t SplitMix(std::uint32_t& x) {
    x += 0x9E3779B9u;
    std::uint32_t z = x;
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
}  // namespace

void Random::InitState(std::uint32_t seed) {
    std::uint32_t x = seed;
    for (auto& s : state_) s = SplitMix(x);
    // From an all-zero state the generator would give zeros forever.
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;
}

std::uint32_t Random::Next() {
    std::uint32_t result = Rotl(state_[1] * 5u, 7) * 9u;
    std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 11);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    // Returns without a draw, and keeps the span below from being zero.
    if (minInclusive == maxExclusive) return minInclusive;
    std::uint64_t r = (static_cast<std::uint64_t>(Next()) << 32) | Next();
    if (maxExclusive > minInclusive) {
        // Widened first, since the full int range spans 4294967295, too much for an int.
        auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
        return static_cast<int>(minInclusive + static_cast<std::int64_t>(r % span));
    }
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(minInclusive) - maxExclusive);
    // Range(5, 2) has span 3, so it gives 5, 4 or 3.
    return static_cast<int>(minInclusive - static_cast<std::int64_t>(r % span));
}

// The top 24 bits fit a float exactly; all set, they make 16777215, which scales to 1.
float Random::value() { return static_cast<float>(Next() >> 8) * (1.0f / 16777215.0f); }

float Random::Range(float minInclusive, float maxInclusive) {
    float u = value();
    if (u >= 1.0f) return maxInclusive;
    return minInclusive + (maxInclusive - minInclusive) * u;
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        float x = Range(-1.0f, 1.0f);
        float y = Range(-1.0f, 1.0f);
        // Points in the square's corners are redrawn: (0.9, 0.9) gives 1.62.
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

}  // namespace engine
