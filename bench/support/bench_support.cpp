/*
 * Turns stopwatch readings into per-frame figures and labels; both timing helpers end in
 * Stopwatch::MsPer, so a count of zero gives the undivided total.
 */
#include "bench/support/bench_support.h"

namespace zkbench {

std::string Figure(const FrameMs& ms, double bound, const std::string& what) {
    return BoundCheck::Below(what, ms.cpu, bound) + ms.WallNote();
}

FrameMs MsPer(const Stopwatch& start, double count) { return start.MsPer(count); }

FrameMs MsPerIteration(benchmark::State& state, const std::function<void()>& step) {
    const Stopwatch start;
    for (auto _ : state) step();
    // The count is read after the loop, since it is complete only then.
    return MsPer(start, static_cast<double>(state.iterations()));
}

engine::PlayerSettings PlayerSettingsIn(const engine::testing::ScopedTempDir& temp, std::uint32_t seed) {
    engine::PlayerSettings settings;
    settings.dataPath = temp.File("data");
    settings.randomSeed = seed;
    return settings;
}

}  // namespace zkbench
