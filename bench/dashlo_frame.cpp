// Dashlo in play: what one frame's update costs stepped on the test harness (the scripts,
// the physics and the screen's UI, with the 3D camera not drawing), and frames drawn by the
// SDL software renderer at 960x540 (pixels written, the tube rasterised), their drawing and
// update told apart in the same run, with the ball rolling down the tube, steering now and
// then and going on from each question panel. Each figure is printed beside its bound.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

#include "bench/support/bench_support.h"
#include "bench/support/drawn_frames.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/testing/harness.h"
#include "src/core/localization_manger.h"
#include "src/games/dashlo/button_start.h"
#include "src/games/dashlo/dashlo_scene.h"
#include "src/games/dashlo/game_manager.h"
#include "src/games/dashlo/pause_menu.h"
#include "src/games/dashlo/player.h"
#include "src/games/dashlo/utils.h"
#include "tests/screens/screen_player.h"

namespace {

using ZeltorKorvo::Dashlo::DashloScene;
using ZeltorKorvo::Dashlo::GameManager;

constexpr double kUpdateBoundMs = 1.5;
constexpr double kDrawBoundMs = 4.0;

// Many questions, so that the run never reaches the end of the game.
ZeltorKorvo::Models::Resource ManyQuestions() {
    ZeltorKorvo::Models::Resource resource;
    for (int i = 0; i < 200; ++i) {
        ZeltorKorvo::Models::Question q;
        q.title = "What is " + std::to_string(i) + " + 1?";
        for (int k = 0; k < 4; ++k) {
            ZeltorKorvo::Models::Answer a;
            a.text = std::to_string(i + 1 + k);
            a.is_correct = k == 0;
            q.answer.push_back(a);
        }
        resource.questions.push_back(q);
    }
    return resource;
}

DashloScene::Wiring Wiring() {
    DashloScene::Wiring wiring;
    const auto resource = ManyQuestions();
    wiring.loadResourceData = [resource](int, std::function<void(const ZeltorKorvo::Models::Resource&)> done) { done(resource); };
    wiring.showLeaderboard = [](const ZeltorKorvo::Models::GeneralScore&, std::function<void()>, std::function<void()>) {};
    return wiring;
}

GameManager* Game() {
    auto* object = engine::GameObject::Find("GameController");
    return object != nullptr ? object->GetComponent<GameManager>() : nullptr;
}

// Start and countdown, then play: a step to the right every second, and on from each panel.
void Play(int frame) {
    auto* game = Game();
    if (game == nullptr) return;
    if (!game->gameIsStarted) {
        if (frame == 5) engine::GameObject::Find("Canvas/StartButton")->GetComponent<ZeltorKorvo::Dashlo::ButtonStart>()->BeginCountdown();
        return;
    }
    if (game->pauseMenu->questionGoButton->activeInHierarchy()) game->pauseMenu->PauseGame();
    if (frame % 60 == 0) game->player->MoveRight();
}

void BM_DashloUpdate(benchmark::State& state) {
    const zkbench::QuietConsole quiet;
    {
        engine::testing::Harness h;
        zkbench::ExpectNoHub(h);
        ZeltorKorvo::Dashlo::Utils::Seed(3);
        engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
        const auto wiring = Wiring();
        h.LoadScene(GameManager::kSceneName, [wiring](engine::Scene& scene) { DashloScene::Build(scene, wiring); });
        int frame = 0;
        for (; frame < 900; ++frame) {
            Play(frame);
            h.StepFrame();
        }
        // The update alone: the camera stops drawing (the rings still follow its place).
        Game()->player->mainCamera->SetEnabled(false);
        const zkbench::Stopwatch start;
        for (auto _ : state) {
            Play(++frame);
            h.StepFrame();
        }
        const zkbench::FrameMs ms = zkbench::MsPer(start, static_cast<double>(state.iterations()));
        state.SetLabel(zkbench::Figure(ms, kUpdateBoundMs, "update") + " (question " + std::to_string(Game()->currentQuestionNum + 1) + ")");
    }
}
BENCHMARK(BM_DashloUpdate)->Iterations(zkbench::BoundCheck::Iterations(3000))->Unit(benchmark::kMillisecond);

void BM_DashloFrameDrawn(benchmark::State& state) {
    const zkbench::QuietConsole quiet;
    {
        zeltor_screens::ScreenPlayer screen(zeltor_screens::Frames::Drawn);
        zkbench::ExpectNoHub(screen);
        ZeltorKorvo::Dashlo::Utils::Seed(3);
        engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
        const auto wiring = Wiring();
        engine::SceneManager::RegisterScene(GameManager::kSceneName, [wiring](engine::Scene& scene) {
            engine::GameObject::Create("Localization")->AddComponent<LocalizationManger>();
            DashloScene::Build(scene, wiring);
        });
        if (!screen.player().LoadSceneNow(GameManager::kSceneName)) {
            state.SkipWithError("the scene did not load");
            return;
        }
        int frame = 0;
        for (; frame < 900; ++frame) {
            Play(frame);
            screen.StepFrame();
        }
        const auto split = zkbench::DrawnFrames::Time(state, screen.player(), [&screen, &frame] {
            Play(++frame);
            screen.StepFrame();
        });
        state.SetLabel(zkbench::DrawnFrames::Label(state, screen.player().renderer(), split, kUpdateBoundMs, kDrawBoundMs, true));
    }
}
BENCHMARK(BM_DashloFrameDrawn)->Iterations(zkbench::BoundCheck::Iterations(600))->Unit(benchmark::kMillisecond);

}  // namespace

ZKBENCH_MAIN()
