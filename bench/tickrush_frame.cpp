// A frame of Tickrush in play, a full field of germs on the move: the update alone on the
// headless test player, and frames drawn by the SDL software renderer at the phone's
// landscape size (960x540; pixels written), their drawing and update told apart in the
// same run. Each figure is printed beside its bound.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/support/bench_support.h"
#include "bench/support/drawn_frames.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/testing/harness.h"
#include "src/games/tickrush/game_controller.h"
#include "src/games/tickrush/game_ui.h"
#include "src/games/tickrush/germ.h"
#include "src/games/tickrush/instruction_controller.h"
#include "src/games/tickrush/operator_button.h"
#include "src/games/tickrush/object_spawner.h"
#include "src/games/tickrush/tickrush_scene.h"
#include "tests/screens/screen_player.h"
#include "tests/screens/tickrush_play.h"

namespace {

using namespace ZeltorKorvo::Tickrush;

constexpr double kUpdateBoundMs = 1.5;
constexpr double kDrawBoundMs = 1.5;
constexpr int kGerms = 8;

// Keeps the field full and the clock from running out.
void Refill() {
    auto* generator = engine::GameObject::Find("GermGenerator");
    auto* ui = engine::GameObject::Find("GameController")->GetComponent<GameUI>();
    ui->Timer = 60;
    if (generator == nullptr) return;
    auto* spawner = generator->GetComponent<ObjectSpawner>();
    int live = 0;
    for (auto* object : engine::GameObject::FindGameObjectsWithTag(GameController::TAG_ENEMY)) live += object->destroyPending() ? 0 : 1;
    while (live++ < kGerms) {
        auto* germ = spawner->SpawnGerm();
        if (germ == nullptr) return;
        const float y = 100.0f + static_cast<float>(live * 60 % 500);
        germ->transform()->SetLocalPosition(engine::Vector3(static_cast<float>(live * 83 % 600) - 300.0f, y, 0.0f));
    }
}

template <class Player>
zkbench::FrameMs TimeFrames(benchmark::State& state, Player& player) {
    zkbench::FrameMs total;
    for (auto _ : state) {
        state.PauseTiming();
        Refill();
        state.ResumeTiming();
        const zkbench::Stopwatch t0;
        player.StepFrame();
        total += zkbench::MsPer(t0, 1.0);
    }
    return total / static_cast<double>(state.iterations());
}

// The update of a frame: the scene on the headless player (no drawing).
void BM_TickrushUpdate(benchmark::State& state) {
    const zkbench::QuietConsole quiet;
    {
        engine::testing::Harness h;
        zkbench::ExpectNoHub(h);
        TickrushScene::Wiring wiring;
        wiring.showLeaderboard = [](const ZeltorKorvo::Models::GeneralScore&, std::function<void()>, std::function<void()>) {};
        h.LoadScene(GameController::kSceneName, [wiring](engine::Scene& scene) { TickrushScene::Build(scene, wiring); });
        h.StepFrame();
        auto* menus = engine::GameObject::Find("InstructionController")->GetComponent<InstructionController>();
        menus->OnNext();
        menus->OperatorButtons[2]->OnClick();
        menus->OnNext();
        menus->AddHardNumbers();
        menus->OnNext();
        menus->CheckListsBeforePlaying();
        menus->OnTutorialNo();
        h.StepFrames(30);
        const zkbench::FrameMs ms = TimeFrames(state, h);
        state.SetLabel(zkbench::Figure(ms, kUpdateBoundMs));
        for (const char* w : {"Invalid germ!", "Still trying to freeze germ after frozen!", "Trying to play laser when already playing!"}) {
            if (h.LogContains(engine::LogLevel::Warning, w)) h.ExpectLog(engine::LogLevel::Warning, w);
        }
    }
}

// Frames drawn by the software renderer (pixels written): the drawing and the update of
// the same run.
void BM_TickrushDrawnFrame(benchmark::State& state) {
    const zkbench::QuietConsole quiet;
    {
        zeltor_screens::ScreenPlayer screen(zeltor_screens::Frames::Drawn);
        zkbench::ExpectNoHub(screen);
        screen.ExpectLog(engine::LogLevel::Warning, "");
        if (!zeltor_screens::PlayTickrush(screen, "Multiplication", "Hard")) {
            state.SkipWithError("the round did not start");
            return;
        }
        screen.StepFrames(30);
        const auto split = zkbench::DrawnFrames::Time(state, screen.player(), [&screen] { screen.StepFrame(); }, Refill);
        state.SetLabel(zkbench::DrawnFrames::Label(state, screen.player().renderer(), split, kUpdateBoundMs, kDrawBoundMs, false));
    }
}

BENCHMARK(BM_TickrushUpdate)->Iterations(zkbench::BoundCheck::Iterations(600))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TickrushDrawnFrame)->Iterations(zkbench::BoundCheck::Iterations(300))->Unit(benchmark::kMillisecond);

}  // namespace

ZKBENCH_MAIN()
