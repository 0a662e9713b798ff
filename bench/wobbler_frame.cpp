// Wobbler in play at 960x540: a busy moment (four answer bubbles, five enemies, a boss on
// stage, bullets and effects flying) stepped frame by frame. The frame's update is measured
// on the null renderer; then frames drawn by the SDL software renderer offscreen (pixels
// written), their drawing and update told apart in the same run. Bounds: update 1.5 ms,
// drawing 1.5 ms (a 2D scene).
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

#include "bench/support/bench_support.h"
#include "bench/support/drawn_frames.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/testing/harness.h"
#include "src/core/localization_manger.h"
#include "src/games/wobbler/controlled_update.h"
#include "src/games/wobbler/game_controller.h"
#include "src/games/wobbler/player_controller.h"
#include "src/games/wobbler/wobbler_scene.h"
#include "tests/screens/screen_player.h"
#include "tests/screens/wobbler_play.h"

namespace {

using ZeltorKorvo::Wobbler::GameController;
using ZeltorKorvo::Wobbler::PlayerController;
using ZeltorKorvo::Wobbler::WobblerScene;

constexpr double kUpdateBoundMs = 1.5;
constexpr double kDrawBoundMs = 1.5;
// Frames of a run (a few in a guard run).
int Frames() { return zkbench::BoundCheck::Guarding() ? 3 : 300; }

// Fills the screen: every bubble, five enemies, a boss, and the player powered up and
// kept out of reach, so that the world keeps moving and shooting for the whole run.
void MakeBusy() {
    auto* game = GameController::Instance;
    auto* player = PlayerController::Instance;
    player->isPoweredUp = true;
    player->HP = 1000000;
    game->ShouldSpawnAnswers = true;
    for (int i = 0; i < 4; ++i) game->AnswerCycle();
    for (auto& item : game->itemTypes) item->SetActive(true);
    for (int i = 0; i < 5; ++i) game->SpawnRunner();
    game->bossMonsters[0]->SetActive(true);
    game->coinEffect[0]->SetActive(true);
    game->smallExplosion[0]->SetActive(true);
    game->iceCubes[0]->SetActive(true);
}

// Keeps the moment busy: what has left the screen comes back.
void KeepBusy(int frame) {
    auto* game = GameController::Instance;
    if (frame % 30 == 0) {
        game->SpawnRunner();
        for (auto& item : game->itemTypes) item->SetActive(true);
    }
}

template <class Step>
zkbench::FrameMs TimeFrames(Step step) {
    const zkbench::Stopwatch start;
    for (int i = 0; i < Frames(); ++i) {
        KeepBusy(i);
        step();
    }
    return zkbench::MsPer(start, Frames());
}

// The update alone, on the harness's null renderer.
zkbench::FrameMs UpdateMs() {
    engine::testing::HarnessOptions options;
    options.frameDelta = 1.0f / 60.0f;
    engine::testing::Harness h(options);
    zkbench::ExpectNoHub(h);
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
    engine::Random::InitState(3);
    WobblerScene::Wiring wiring;
    wiring.loadResourceData = [](int, std::function<void(const ZeltorKorvo::Models::Resource&)> done) {
        done(zeltor_screens::WobblerSums(5));
    };
    wiring.showLeaderboard = [](const ZeltorKorvo::Models::GeneralScore&, std::function<void()>, std::function<void()>) {};
    h.LoadScene(GameController::kSceneName, [wiring](engine::Scene& scene) { WobblerScene::Build(scene, wiring); });
    for (int i = 0; i < 150 && !ZeltorKorvo::Wobbler::ControlledUpdate::_fixedUpdaterRunning; ++i) h.StepFrame();
    MakeBusy();
    h.StepFrames(10);
    return TimeFrames([&h] { h.StepFrame(); });
}

// Frames drawn by the software renderer offscreen (pixels written): each frame's drawing
// and the rest of it, in the same run, and how the renderer drew.
struct Drawn {
    // Left unset when the game did not start.
    bool started = false;
    zkbench::FrameMs draw;
    zkbench::FrameMs update;
    std::string mode;
    bool drew = false;
};
Drawn DrawnFrames() {
    zeltor_screens::ScreenPlayer screen(zeltor_screens::Frames::Drawn);
    zkbench::ExpectNoHub(screen);
    engine::Random::InitState(3);
    Drawn drawn;
    if (!zeltor_screens::PlayWobbler(screen, zeltor_screens::WobblerSums(5))) return drawn;
    MakeBusy();
    screen.StepFrames(10);
    zkbench::FrameMs draw;
    const zkbench::FrameMs whole = TimeFrames([&screen, &draw] {
        screen.StepFrame();
        draw += zkbench::FrameMs{screen.player().lastDrawCpuSeconds() * 1000.0, screen.player().lastDrawSeconds() * 1000.0};
    });
    drawn.started = true;
    drawn.draw = draw / Frames();
    drawn.update = whole - drawn.draw;
    drawn.mode = zkbench::DrawnFrames::Mode(screen.player().renderer(), false, &drawn.drew);
    return drawn;
}

void BM_WobblerFrame(benchmark::State& state) {
    const zkbench::QuietConsole quiet;
    zkbench::FrameMs update;
    Drawn drawn;
    for (auto _ : state) {
        update = UpdateMs();
        drawn = DrawnFrames();
    }
    if (!drawn.started) {
        state.SkipWithError("the game did not start");
        return;
    }
    if (!drawn.drew) state.SkipWithError(("the frames were not drawn: " + drawn.mode).c_str());
    state.SetLabel(zkbench::Figure(update, kUpdateBoundMs, "update") + "; " +
                   zkbench::Figure(drawn.draw, kDrawBoundMs, "drawing") + "; " +
                   zkbench::Figure(drawn.update, kUpdateBoundMs, "update (same run as the drawing)") + "; " + drawn.mode);
}
BENCHMARK(BM_WobblerFrame)->Iterations(zkbench::BoundCheck::Iterations(1))->Unit(benchmark::kMillisecond);

}  // namespace

ZKBENCH_MAIN()
