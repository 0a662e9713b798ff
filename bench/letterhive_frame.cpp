// Letterhive in play at 960x540: the player's bee steered by a moving finger with two
// collected letters in its chain, three letter bees waiting and three wasps hunting it.
// The frame's update is measured on the headless player (null renderer); then frames of
// play drawn by the SDL software renderer (pixels written), their drawing and update told
// apart in the same run. Each figure is printed beside its bound (update 1.5 ms, drawing
// of a 2D scene 1.5 ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>

#include "bench/support/bench_support.h"
#include "bench/support/drawn_frames.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/input/input_driver.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "src/games/letterhive/follower_bee.h"
#include "src/games/letterhive/game_controller.h"
#include "src/games/letterhive/letterhive_scene.h"
#include "src/games/letterhive/main_bee.h"
#include "src/games/shell/game_events.h"
#include "tests/screens/letterhive_play.h"
#include "tests/screens/screen_player.h"

namespace {

using ZeltorKorvo::Letterhive::FollowerBee;
using ZeltorKorvo::Letterhive::GameController;
using ZeltorKorvo::Letterhive::MainBee;
using ZeltorKorvo::Letterhive::WaspPhases;

constexpr double kUpdateBoundMs = 1.5;
constexpr double kDrawBoundMs = 1.5;

// Collects the first two letters, adds two chasing wasps and keeps the game from ending.
bool MakeBusy(const std::function<void(int)>& stepFrames) {
    GameController* game = GameController::Instance().Get();
    MainBee* bee = MainBee::Instance().Get();
    if (game == nullptr || bee == nullptr) return false;
    game->lives = 1000000;
    for (int i = 0; i < 2; ++i) {
        FollowerBee* right = nullptr;
        for (auto* object : engine::GameObject::FindGameObjectsWithTag("Follower")) {
            auto* f = object->GetComponent<FollowerBee>();
            if (!f->collected && f->letter() == game->letters()[static_cast<std::size_t>(game->currentLetterIndex)]) right = f;
        }
        if (right == nullptr) return false;
        bee->transform()->SetPosition(right->transform()->position());
        stepFrames(2);
    }
    game->AddWasp(WaspPhases::CHASE);
    game->AddWasp(WaspPhases::FASTER_CHASE);
    bee->transform()->SetPosition(engine::Vector3(-6.0f, -3.0f, 0.0f));
    stepFrames(2);
    return true;
}

// A finger circling the middle of the screen, one position per frame.
engine::Vector2 Finger(int frame) {
    const float a = static_cast<float>(frame) * 0.05f;
    return engine::Vector2(480.0f + 300.0f * std::cos(a), 270.0f + 180.0f * std::sin(a));
}

void BM_LetterhiveUpdate(benchmark::State& state) {
    const zkbench::QuietConsole quiet;
    GameEvents::RemoveAllHandlers();
    {
        engine::testing::Harness h;
        zkbench::ExpectNoHub(h);
        engine::testing::UiDriver ui(h);
        engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
        ZeltorKorvo::Letterhive::LetterhiveScene::Wiring wiring;
        const auto resource = zeltor_screens::LetterhiveWords({"butterfly", "honey"});
        wiring.loadResourceData = [resource](int, std::function<void(const ZeltorKorvo::Models::Resource&)> done) {
            done(resource);
        };
        wiring.showLeaderboard = [](const ZeltorKorvo::Models::GeneralScore&, std::function<void()>, std::function<void()>) {};
        h.LoadScene(GameController::kSceneName, [wiring](engine::Scene& scene) {
            ZeltorKorvo::Letterhive::LetterhiveScene::Build(scene, wiring);
        });
        h.StepFrames(3);
        GameController* game = GameController::Instance().Get();
        game->SetNormalMode();
        game->StartGame();
        h.StepFrames(2);
        if (!ui.Click("Canvas/PauseCard/Container/ResumeButton") || !MakeBusy([&h](int n) { h.StepFrames(n); })) {
            state.SkipWithError("the game did not start");
            return;
        }
        ui.input().TouchDown(0, Finger(0));
        int frame = 0;
        const zkbench::Stopwatch start;
        for (auto _ : state) {
            ui.input().TouchMove(0, Finger(++frame));
            h.StepFrame();
        }
        const zkbench::FrameMs ms = zkbench::MsPer(start, static_cast<double>(state.iterations()));
        state.SetLabel(zkbench::Figure(ms, kUpdateBoundMs, "update"));
        state.counters["update_ms"] = ms.cpu;
        ui.input().TouchUp(0, Finger(frame));
    }
}
BENCHMARK(BM_LetterhiveUpdate)->Iterations(zkbench::BoundCheck::Iterations(600))->Unit(benchmark::kMillisecond);

// Frames of play drawn by the SDL software renderer (pixels written), the bee steered by
// the moving finger so that every frame differs from the last: the drawing and the update
// of the same run.
void BM_LetterhiveDraw(benchmark::State& state) {
    const zkbench::QuietConsole quiet;
    GameEvents::RemoveAllHandlers();
    {
        zeltor_screens::ScreenPlayer screen(zeltor_screens::Frames::Drawn);
        zkbench::ExpectNoHub(screen);
        if (!zeltor_screens::OpenLetterhive(screen, zeltor_screens::LetterhiveWords({"butterfly", "honey"}), "en") ||
            !zeltor_screens::PlayLetterhive(screen, "NormalButton") || !zeltor_screens::ResumeLetterhive(screen) ||
            !MakeBusy([&screen](int n) { screen.StepFrames(n); })) {
            state.SkipWithError("the game did not start");
            return;
        }
        screen.input().TouchDown(0, Finger(0));
        int frame = 0;
        const auto split = zkbench::DrawnFrames::Time(state, screen.player(), [&screen, &frame] {
            screen.input().TouchMove(0, Finger(++frame));
            screen.StepFrame();
        });
        state.SetLabel(zkbench::DrawnFrames::Label(state, screen.player().renderer(), split, kUpdateBoundMs, kDrawBoundMs, false));
        state.counters["draw_ms"] = split.draw.cpu;
        screen.input().TouchUp(0, Finger(frame));
    }
}
BENCHMARK(BM_LetterhiveDraw)->Iterations(zkbench::BoundCheck::Iterations(600))->Unit(benchmark::kMillisecond);

}  // namespace

ZKBENCH_MAIN()
