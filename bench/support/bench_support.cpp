#include "bench/support/bench_support.h"

namespace zkbench {

std::string Figure(double value, double bound, const std::string& what) { return BoundCheck::Below(what, value, bound); }

double MsPer(std::chrono::steady_clock::time_point start, double count) {
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return count > 0.0 ? ms / count : ms;
}

double MsPerIteration(benchmark::State& state, const std::function<void()>& step) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) step();
    return MsPer(start, static_cast<double>(state.iterations()));
}

engine::PlayerSettings PlayerSettingsIn(const engine::testing::ScopedTempDir& temp, std::uint32_t seed) {
    engine::PlayerSettings settings;
    settings.dataPath = temp.File("data");
    settings.randomSeed = seed;
    return settings;
}

}  // namespace zkbench
