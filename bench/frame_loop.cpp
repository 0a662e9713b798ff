// Frame-loop costs of the engine core: each benchmark iteration is one player frame.
#include <benchmark/benchmark.h>

#include "bench/bounds/bound_check.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/host/player.h"
#include "engine/routine/wait.h"
#include "engine/testing/scoped_temp_dir.h"

namespace {

using engine::Component;
using engine::GameObject;

constexpr float kFrame = 1.0f / 60.0f;

struct Spinner : Component {
    float angle = 0.0f;
    void Update() override { angle += 90.0f * engine::Time::deltaTime(); }
};

struct Waiter : Component {
    void Start() override { StartRoutine(Wait()); }
    engine::Routine Wait() {
        // An hour is 216,000 steps of kFrame, far longer than the warm-up step, so the measured
        // frames find the routines suspended and show the cost of waiting, not of resuming.
        for (;;) co_await engine::Wait::Seconds(3600.0f);
    }
};

// Boots a player on a throw-away data folder for one benchmark.
class Bench {
public:
    Bench() : player_(Settings(temp_)) {
        engine::Log::SetConsoleEnabled(false);
        if (!player_.Boot()) std::abort();
    }
    // Shutdown runs before the members are destroyed, while the data folder still exists.
    ~Bench() {
        player_.Shutdown();
        engine::Log::SetConsoleEnabled(true);
    }
    engine::Player& player() { return player_; }

private:
    static engine::PlayerSettings Settings(const engine::testing::ScopedTempDir& temp) {
        engine::PlayerSettings s;
        s.dataPath = temp.File("data");
        s.randomSeed = 1;
        return s;
    }
    // Must stay declared before player_: members are built in this order, and Settings takes its
    // path from temp_ to build the player. Destruction runs in reverse, so the folder outlives the
    // player.
    engine::testing::ScopedTempDir temp_;
    engine::Player player_;
};

void BM_TenThousandUpdates(benchmark::State& state) {
    Bench bench;
    for (int i = 0; i < 10000; ++i) GameObject::Create("spinner")->AddComponent<Spinner>();
    bench.player().Step(kFrame);  // starts them
    for (auto _ : state) bench.player().Step(kFrame);
    state.SetLabel("10,000 components with Update");
}
BENCHMARK(BM_TenThousandUpdates)->Unit(benchmark::kMicrosecond);

void BM_TenThousandWaitingRoutines(benchmark::State& state) {
    Bench bench;
    for (int i = 0; i < 100; ++i) {
        GameObject* go = GameObject::Create("waiters");
        for (int j = 0; j < 100; ++j) go->AddComponent<Waiter>();
    }
    bench.player().Step(kFrame);
    // 100 objects with 100 waiters each. The step above lets Start run; any other count means the
    // label would be untrue, so the program stops.
    if (bench.player().scheduler().Count() != 10000) std::abort();
    for (auto _ : state) bench.player().Step(kFrame);
    state.SetLabel("10,000 routines waiting");
}
BENCHMARK(BM_TenThousandWaitingRoutines)->Unit(benchmark::kMicrosecond);

// Keeps the population level: each Update destroys the 1,000 objects of the Update before and
// makes 1,000 new ones.
struct Churn : Component {
    std::vector<GameObject*> made;
    void Update() override {
        for (GameObject* go : made) Destroy(go);
        // Forgets the destroyed objects, so that the next Update does not destroy them a second
        // time.
        made.clear();
        for (int i = 0; i < 1000; ++i) {
            GameObject* go = GameObject::Create("bullet", transform());
            go->AddComponent<Spinner>();
            made.push_back(go);
        }
    }
};

void BM_ThousandObjectsCreatedAndDestroyed(benchmark::State& state) {
    Bench bench;
    GameObject::Create("spawner")->AddComponent<Churn>();
    // The first Update finds nothing to destroy, so frames are stepped before timing to reach the
    // steady state of destroying and creating.
    bench.player().Step(kFrame);
    bench.player().Step(kFrame);
    for (auto _ : state) bench.player().Step(kFrame);
    state.SetLabel("1,000 objects with a component made and destroyed per frame");
}
BENCHMARK(BM_ThousandObjectsCreatedAndDestroyed)->Unit(benchmark::kMicrosecond);

}  // namespace

ZKBENCH_MAIN()
