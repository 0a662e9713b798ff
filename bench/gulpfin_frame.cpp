// Gulpfin in play with fish coming three times as often as the scene sends them, so that
// the tank is fuller than in ordinary play: what one frame's update costs (the null
// renderer draws nothing), and frames drawn with the SDL software renderer at 960x540
// (pixels written), their drawing and update told apart in the same run. Each figure is
// printed beside its bound in the benchmark's label.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

#include "bench/support/bench_support.h"
#include "bench/support/drawn_frames.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/testing/harness.h"
#include "src/core/localization_manger.h"
#include "src/games/gulpfin/gulpfin_game_controller.h"
#include "src/games/gulpfin/gulpfin_scene.h"
#include "tests/screens/gulpfin_play.h"
#include "tests/screens/screen_player.h"

namespace {

using ZeltorKorvo::Gulpfin::GulpfinGameController;
using ZeltorKorvo::Gulpfin::GulpfinScene;

constexpr double kUpdateBoundMs = 1.5;
constexpr double kDrawBoundMs = 1.5;
constexpr float kWarmUpSeconds = 6.0f;
constexpr int kFrames = 300;
constexpr float kBusyRespawnSeconds = 0.5f;

int Swimming() {
    int n = 0;
    for (auto* t : engine::GameObject::Find("Tank/Fishes")->transform()->children()) n += t->gameObject()->activeSelf() ? 1 : 0;
    return n;
}

// The scene on the test harness (null renderer), started and played for a while.
void BM_GulpfinUpdate(benchmark::State& state) {
    const zkbench::QuietConsole quiet;
    {
        engine::testing::Harness h;
        zkbench::ExpectNoHub(h);
        engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
        const auto resource = zeltor_screens::GulpfinSums(5);
        GulpfinScene::Wiring wiring;
        wiring.loadResourceData = [resource](int, std::function<void(const ZeltorKorvo::Models::Resource&)> done) {
            done(resource);
        };
        h.LoadScene(GulpfinGameController::kSceneName, [wiring](engine::Scene& scene) {
            engine::GameObject::Create("Localization")->AddComponent<LocalizationManger>();
            GulpfinScene::Build(scene, wiring);
        });
        h.StepFrames(3);
        auto* game = GulpfinGameController::Instance();
        game->fishRespawnRate = kBusyRespawnSeconds;
        game->ShowTutorial();
        game->ShowInstructions();
        game->StartGame();
        // The player's fish waits at the bottom, out of the fish's way.
        engine::GameObject::Find("Tank/Player")->transform()->SetPosition(engine::Vector3(0.0f, -4.5f, 0.0f));
        h.StepSeconds(kWarmUpSeconds);
        const int fish = Swimming();
        const zkbench::FrameMs updateMs = zkbench::MsPerIteration(state, [&h] { h.StepFrame(); });
        state.SetLabel(zkbench::Figure(updateMs, kUpdateBoundMs, "update") + ", " + std::to_string(fish) + " fish");
    }
}
BENCHMARK(BM_GulpfinUpdate)->Iterations(zkbench::BoundCheck::Iterations(kFrames))->Unit(benchmark::kMillisecond);

// The scene drawn offscreen with the SDL software renderer, reached by clicks.
void BM_GulpfinFrameDrawn(benchmark::State& state) {
    const zkbench::QuietConsole quiet;
    {
        zeltor_screens::ScreenPlayer screen(zeltor_screens::Frames::Drawn);
        zkbench::ExpectNoHub(screen);
        if (!zeltor_screens::LoadGulpfin(screen, zeltor_screens::GulpfinSums(5))) {
            state.SkipWithError("the scene did not load");
            return;
        }
        GulpfinGameController::Instance()->fishRespawnRate = kBusyRespawnSeconds;
        if (!zeltor_screens::PlayGulpfin(screen, 1.0f)) {
            state.SkipWithError("the scene did not reach play");
            return;
        }
        engine::GameObject::Find("Tank/Player")->transform()->SetPosition(engine::Vector3(0.0f, -4.5f, 0.0f));
        screen.StepSeconds(kWarmUpSeconds);
        const int fish = Swimming();
        const auto split = zkbench::DrawnFrames::Time(state, screen.player(), [&screen] { screen.StepFrame(); });
        state.SetLabel(zkbench::DrawnFrames::Label(state, screen.player().renderer(), split, kUpdateBoundMs, kDrawBoundMs, false) +
                       ", " + std::to_string(fish) + " fish");
    }
}
BENCHMARK(BM_GulpfinFrameDrawn)->Iterations(zkbench::BoundCheck::Iterations(kFrames))->Unit(benchmark::kMillisecond);

}  // namespace

ZKBENCH_MAIN()
