#pragma once

// What the frame benchmarks share: the figure each prints beside its bound, the timing of
// a run of frames, a quiet console, and the set-up of a game scene without the app's hub.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <string>

#include "bench/bounds/bound_check.h"
#include "bench/support/stopwatch.h"
#include "engine/core/log.h"
#include "engine/host/player.h"
#include "engine/testing/scoped_temp_dir.h"

namespace zkbench {

// The error a game scene logs when it runs without the app's hub, as the benchmarks run it.
inline constexpr const char* kNoHubError = "GameUIDatabaseLinker: no hub";

// "<what> 1.234 ms a frame, bound 1.5 ms: within (wall 1.456 ms)" ("OVER" from the bound on);
// an empty `what` leaves the name out. The processor time is held to its bound (see
// BoundCheck); the wall time is beside it.
std::string Figure(const FrameMs& ms, double bound, const std::string& what = {});

// The time since `start`, shared out over `count` frames.
FrameMs MsPer(const Stopwatch& start, double count);
// The time per pass of the benchmark's loop, each pass running `step` once.
FrameMs MsPerIteration(benchmark::State& state, const std::function<void()>& step);

// Settings of a headless player (null renderer) with its data in `temp` and a fixed seed.
engine::PlayerSettings PlayerSettingsIn(const engine::testing::ScopedTempDir& temp, std::uint32_t seed);

// Declares the no-hub error on a harness or a screen player, which fail on an undeclared one.
template <class Fixture>
void ExpectNoHub(Fixture& fixture) {
    fixture.ExpectLog(engine::LogLevel::Error, kNoHubError);
}

// Keeps the console quiet while it lives: the benchmarks print their figures in labels.
class QuietConsole {
public:
    QuietConsole() { engine::Log::SetConsoleEnabled(false); }
    ~QuietConsole() { engine::Log::SetConsoleEnabled(true); }
    QuietConsole(const QuietConsole&) = delete;
    QuietConsole& operator=(const QuietConsole&) = delete;
};

}  // namespace zkbench
