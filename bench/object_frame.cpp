// The engine's cost per object: a frame of a headless player whose objects each hold one
// component that moves its transform every frame, at 10,000 and at 100,000 objects. The
// cost of a frame should grow with the objects and not faster: the frame at 100,000 is
// held to at most twelve times the frame at 10,000 (figures beside their bounds).
//
// Run with the object count as its argument for one size alone:
//   bench_object_frame --benchmark_filter='BM_ObjectFrame/100000'
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "bench/support/bench_support.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/host/player.h"
#include "engine/testing/scoped_temp_dir.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Vector3;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrames = 300;
constexpr double kGrowthBound = 12.0;
constexpr int kSmall = 10000;
constexpr int kLarge = 100000;

// One transform update a frame.
struct Mover : Component {
    void Update() override { transform()->SetLocalPosition(transform()->localPosition() + Vector3(1.0f, 0.0f, 0.0f)); }
};

// The median frame of each object count that ran, in milliseconds.
std::map<int, double>& Medians() {
    static std::map<int, double> medians;
    return medians;
}

// The time this thread has run, in milliseconds: a frame is timed by its own work, so the
// moments a busy machine gives to other programs do not count in.
double ThreadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

void BM_ObjectFrame(benchmark::State& state) {
    const zkbench::QuietConsole quiet;
    const int count = static_cast<int>(state.range(0));
    const engine::testing::ScopedTempDir temp;
    engine::Player player(zkbench::PlayerSettingsIn(temp, 1));
    if (!player.Boot()) {
        state.SkipWithError("the player did not boot");
        return;
    }
    std::vector<GameObject*> objects;
    objects.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        GameObject* go = GameObject::Create("mover");
        go->AddComponent<Mover>();
        objects.push_back(go);
    }
    player.Step(kFrame);  // starts them, and their first update
    std::vector<double> frames;
    frames.reserve(static_cast<std::size_t>(kFrames));
    for (auto _ : state) {
        const double t0 = ThreadMs();
        player.Step(kFrame);
        frames.push_back(ThreadMs() - t0);
    }
    // Every object moved once a frame: the frames did their work.
    const float expected = static_cast<float>(state.iterations() + 1);
    int missed = 0;
    for (GameObject* go : objects) missed += go->transform()->localPosition().x != expected ? 1 : 0;
    if (missed > 0) {
        zkbench::BoundCheck::Fail("BM_ObjectFrame/" + std::to_string(count),
                                  std::to_string(missed) + " objects did not move once a frame");
    }
    player.Shutdown();

    const double ms = Median(frames);
    Medians()[count] = ms;
    char figures[160];
    std::snprintf(figures, sizeof figures, "%d objects: %.1f us a frame, %.4f us an object", count, ms * 1000.0,
                  ms * 1000.0 / count);
    std::string label = figures;
    const auto small = Medians().find(kSmall);
    if (count == kLarge && small != Medians().end() && small->second > 0.0) {
        label += "; " + zkbench::BoundCheck::Below("frame at 100,000 objects over frame at 10,000", ms / small->second,
                                                  kGrowthBound, "times");
    }
    state.SetLabel(label);
}
BENCHMARK(BM_ObjectFrame)
    ->Arg(kSmall)
    ->Arg(kLarge)
    ->Iterations(zkbench::BoundCheck::Iterations(kFrames))
    ->Unit(benchmark::kMicrosecond);

}  // namespace

ZKBENCH_MAIN()
