// Kartlane in play: what one frame's update costs (the race stepped on the null renderer
// with a driver changing lanes now and then and closing each question's popup, its camera
// switched off so that the software rasterizer of the frame pass is left out), and frames
// drawn by the SDL software renderer at 540x960 (pixels written, the track rasterised),
// their drawing and update told apart in the same run. Each figure is printed beside its
// bound in the benchmark's label.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/support/bench_support.h"
#include "bench/support/drawn_frames.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/testing/harness.h"
#include "src/core/localization_manger.h"
#include "src/games/kartlane/game_manager.h"
#include "src/games/kartlane/kartlane_scene.h"
#include "tests/screens/screen_player.h"

namespace {

using ZeltorKorvo::Kartlane::GameManager;
using ZeltorKorvo::Kartlane::KartlaneScene;

constexpr double kUpdateBoundMs = 1.5;
constexpr double kDrawBoundMs = 4.0;

// Five questions: the longest plan is 5 x 21 tiles, some two minutes of racing.
ZeltorKorvo::Models::Resource Sums() {
    ZeltorKorvo::Models::Resource resource;
    for (int i = 0; i < 5; ++i) {
        ZeltorKorvo::Models::Question q;
        q.title = "What is " + std::to_string(i) + " + 2?";
        for (int k = 0; k < 4; ++k) {
            ZeltorKorvo::Models::Answer a;
            a.text = std::to_string(i + 2 + k);
            a.is_correct = k == 0;
            q.answer.push_back(a);
        }
        resource.questions.push_back(q);
    }
    return resource;
}

GameManager* Game() {
    auto* object = engine::GameObject::Find("GameManager");
    return object != nullptr ? object->GetComponent<GameManager>() : nullptr;
}

KartlaneScene::Wiring Wiring() {
    KartlaneScene::Wiring wiring;
    const auto resource = Sums();
    wiring.loadResourceData = [resource](int, std::function<void(const ZeltorKorvo::Models::Resource&)> done) { done(resource); };
    wiring.showLeaderboard = [](const ZeltorKorvo::Models::GeneralScore&, std::function<void()>, std::function<void()>) {};
    return wiring;
}

// Skips the menus, closes popups and changes lane every second.
void Drive(int frame) {
    GameManager* g = Game();
    if (g->phase == GameManager::Phase::Customising) g->StartRace();
    if (g->phase == GameManager::Phase::Instructions) g->BeginCountdown();
    if (g->phase == GameManager::Phase::Question) g->HideQuestionPopup();
    if (frame % 60 == 0) g->kart.ShiftTo((frame / 60) % 4 < 2 ? 1 : -1);
}

void BM_KartlaneUpdate(benchmark::State& state) {
    const zkbench::QuietConsole quiet;
    engine::testing::Harness h;
    zkbench::ExpectNoHub(h);
    engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
    const auto wiring = Wiring();
    h.LoadScene(GameManager::kSceneName, [wiring](engine::Scene& scene) { KartlaneScene::Build(scene, wiring); });
    h.StepFrames(3);
    for (int f = 0; f < 400 && Game()->phase != GameManager::Phase::Racing; ++f) {
        Drive(f);
        h.StepFrame();
    }
    if (auto* camera = engine::Camera::main()) camera->SetEnabled(false);
    int frame = 0;
    const zkbench::Stopwatch start;
    for (auto _ : state) {
        Drive(++frame);
        h.StepFrame();
    }
    const zkbench::FrameMs ms = zkbench::MsPer(start, static_cast<double>(state.iterations()));
    state.SetLabel(zkbench::Figure(ms, kUpdateBoundMs, "update") + " (place " + std::to_string(Game()->GetPolePosition()) + ")");
}
BENCHMARK(BM_KartlaneUpdate)->Iterations(zkbench::BoundCheck::Iterations(3000))->Unit(benchmark::kMillisecond);

void BM_KartlaneFrameDrawn(benchmark::State& state) {
    const zkbench::QuietConsole quiet;
    {
        zeltor_screens::ScreenPlayer screen(zeltor_screens::Frames::Drawn);
        zkbench::ExpectNoHub(screen);
        engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
        const auto wiring = Wiring();
        engine::SceneManager::RegisterScene(GameManager::kSceneName, [wiring](engine::Scene& scene) {
            engine::GameObject::Create("Localization")->AddComponent<LocalizationManger>();
            KartlaneScene::Build(scene, wiring);
        });
        if (!screen.player().LoadSceneNow(GameManager::kSceneName)) {
            state.SkipWithError("the race scene did not load");
            return;
        }
        screen.StepFrames(3);
        for (int f = 0; f < 400 && Game()->phase != GameManager::Phase::Racing; ++f) {
            Drive(f);
            screen.StepFrame();
        }
        int frame = 0;
        const auto split = zkbench::DrawnFrames::Time(state, screen.player(), [&screen, &frame] {
            Drive(++frame);
            screen.StepFrame();
        });
        state.SetLabel(zkbench::DrawnFrames::Label(state, screen.player().renderer(), split, kUpdateBoundMs, kDrawBoundMs, true));
    }
}
BENCHMARK(BM_KartlaneFrameDrawn)->Iterations(zkbench::BoundCheck::Iterations(600))->Unit(benchmark::kMillisecond);

}  // namespace

ZKBENCH_MAIN()
