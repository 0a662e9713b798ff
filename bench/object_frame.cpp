// The engine's cost per object: a frame of a headless player whose objects each hold one
// component that moves its transform every frame, at 10,000 and at 100,000 objects. The
// cost of a frame should grow with the objects and not faster: the frame at 100,000 is
// held to at most twelve times the frame at 10,000 (figures beside their bounds).
//
// BM_ObjectFrame/<count> times one count. BM_ObjectFrameGrowth holds the bound: it runs
// the two counts one after the other, five times, and takes the median of the five
// ratios, so both sides of each ratio ran on the machine as it was in the same second
// (a virtual machine's cores run faster or slower from one run to the next).
//
// Run with the object count as its argument for one size alone:
//   bench_object_frame --benchmark_filter='BM_ObjectFrame/100000'
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/support/bench_support.h"
#include "bench/support/stopwatch.h"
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
constexpr int kPairs = 5;

// One transform update a frame.
struct Mover : Component {
    void Update() override { transform()->SetLocalPosition(transform()->localPosition() + Vector3(1.0f, 0.0f, 0.0f)); }
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// A booted player with `count` moving objects, started and moved once.
class MovingObjects {
public:
    explicit MovingObjects(int count) : player_(zkbench::PlayerSettingsIn(temp_, 1)) {
        if (!player_.Boot()) return;
        booted_ = true;
        objects_.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            GameObject* go = GameObject::Create("mover");
            go->AddComponent<Mover>();
            objects_.push_back(go);
        }
        player_.Step(kFrame);  // starts them, and their first update
        ++steps_;
    }
    ~MovingObjects() {
        if (booted_) player_.Shutdown();
    }

    bool booted() const { return booted_; }

    // One frame, in milliseconds of this thread's processor time: the moments a busy
    // machine gives to other programs do not count in.
    double Frame() {
        const zkbench::Stopwatch watch;
        player_.Step(kFrame);
        ++steps_;
        return watch.MsPer(1).cpu;
    }

    // A failed check of `bench` when an object did not move once a frame.
    void CheckMoved(const std::string& bench) const {
        const auto expected = static_cast<float>(steps_);
        int missed = 0;
        for (GameObject* go : objects_) missed += go->transform()->localPosition().x != expected ? 1 : 0;
        if (missed > 0) zkbench::BoundCheck::Fail(bench, std::to_string(missed) + " objects did not move once a frame");
    }

private:
    engine::testing::ScopedTempDir temp_;
    engine::Player player_;
    bool booted_ = false;
    std::vector<GameObject*> objects_;
    int steps_ = 0;
};

// How much of the process's memory lies in huge pages, in MiB (-1 where the system does
// not tell): the objects' memory asks for them, and a frame of many objects is dearer
// where the system could not give them.
double HugePagesMiB() {
    std::FILE* f = std::fopen("/proc/self/smaps_rollup", "r");
    if (!f) return -1.0;
    double kib = -1.0;
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
        if (std::sscanf(line, "AnonHugePages: %lf kB", &kib) == 1) break;
    }
    std::fclose(f);
    return kib < 0.0 ? -1.0 : kib / 1024.0;
}

// The median of `frames` frames of `count` objects in a player of their own, in
// milliseconds; a failed check when the player did not boot or an object did not move.
// `hugePages` takes the MiB in huge pages while they lived (when asked for).
double MedianFrame(const std::string& bench, int count, int frames, double* hugePages = nullptr) {
    MovingObjects moving(count);
    if (!moving.booted()) {
        zkbench::BoundCheck::Fail(bench, "the player did not boot");
        return 0.0;
    }
    if (hugePages) *hugePages = HugePagesMiB();
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) times.push_back(moving.Frame());
    moving.CheckMoved(bench);
    return Median(times);
}

std::string PerObject(int count, double ms) {
    char figures[120];
    std::snprintf(figures, sizeof figures, "%d objects: %.1f us a frame, %.4f us an object", count, ms * 1000.0,
                  ms * 1000.0 / count);
    return figures;
}

void BM_ObjectFrame(benchmark::State& state) {
    const zkbench::QuietConsole quiet;
    const int count = static_cast<int>(state.range(0));
    MovingObjects moving(count);
    if (!moving.booted()) {
        state.SkipWithError("the player did not boot");
        return;
    }
    std::vector<double> frames;
    frames.reserve(static_cast<std::size_t>(kFrames));
    for (auto _ : state) frames.push_back(moving.Frame());
    moving.CheckMoved("BM_ObjectFrame/" + std::to_string(count));
    state.SetLabel(PerObject(count, Median(frames)));
}
BENCHMARK(BM_ObjectFrame)
    ->Arg(kSmall)
    ->Arg(kLarge)
    ->Iterations(zkbench::BoundCheck::Iterations(kFrames))
    ->Unit(benchmark::kMicrosecond);

// One iteration is one pair: the small count, then the large one.
void BM_ObjectFrameGrowth(benchmark::State& state) {
    const zkbench::QuietConsole quiet;
    const std::string bench = "BM_ObjectFrameGrowth";
    const int frames = zkbench::BoundCheck::Guarding() ? 3 : kFrames;
    std::vector<double> small, large, ratios;
    double fewestHuge = -1.0;
    for (auto _ : state) {
        double huge = -1.0;
        small.push_back(MedianFrame(bench, kSmall, frames));
        large.push_back(MedianFrame(bench, kLarge, frames, &huge));
        if (small.back() > 0.0) ratios.push_back(large.back() / small.back());
        if (huge >= 0.0) fewestHuge = fewestHuge < 0.0 ? huge : std::min(fewestHuge, huge);
    }
    std::string label = PerObject(kSmall, Median(small)) + ", " + PerObject(kLarge, Median(large)) + "; ";
    if (fewestHuge >= 0.0) {
        char huge[96];
        std::snprintf(huge, sizeof huge, "in huge pages at 100,000 objects: %.0f MiB (the fewest of the pairs); ",
                      fewestHuge);
        label += huge;
    }
    label += zkbench::BoundCheck::Below("frame at 100,000 objects over frame at 10,000 (median of " +
                                            std::to_string(ratios.size()) + " pairs)",
                                        Median(ratios), kGrowthBound, "times");
    state.SetLabel(label);
}
BENCHMARK(BM_ObjectFrameGrowth)
    ->Iterations(zkbench::BoundCheck::Iterations(kPairs))
    ->Unit(benchmark::kMillisecond);

}  // namespace

ZKBENCH_MAIN()
