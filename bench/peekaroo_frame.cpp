// Peekaroo in play at 960x540: the cost of a frame's update (the game, its state machine,
// the UI's layout; no drawing), and of frames drawn by the SDL software renderer offscreen
// (pixels written; drawing and update told apart in the same run), while a word is on the
// card with the timer running, and while the ending list adds its rows.
//
// Each figure is printed beside its bound in the benchmark's label.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/bench_support.h"
#include "bench/support/drawn_frames.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/host/player.h"
#include "engine/input/input_driver.h"
#include "engine/input/player_input.h"
#include "engine/testing/scoped_temp_dir.h"
#include "src/core/localization_manger.h"
#include "src/games/peekaroo/peekaroo_game_controller.h"
#include "src/games/peekaroo/peekaroo_scene.h"
#include "tests/screens/peekaroo_play.h"
#include "tests/screens/screen_player.h"

namespace {

using ZeltorKorvo::Peekaroo::GameStates;
using ZeltorKorvo::Peekaroo::PeekarooGameController;
using ZeltorKorvo::Peekaroo::PeekarooScene;

constexpr double kUpdateBoundMs = 1.5;
constexpr double kDrawBoundMs = 1.5;
constexpr float kFrame = 1.0f / 60.0f;

enum class Phase { Word, Ending };

const std::vector<std::string> kWords = {"cat", "dog", "sun", "tree", "fish", "bird", "apple", "house", "green", "water"};

// Guesses words until the phase is reached: a word on the card, or the ending list adding
// its rows (every word guessed).
template <class Step>
bool Reach(Phase phase, engine::input::InputDriver& input, Step step) {
    const auto state = [] { return zeltor_screens::PeekarooState(); };
    input.SetAcceleration(engine::Vector3(0.0f, -1.0f, 0.0f));
    if (auto* game = zeltor_screens::PeekarooGame()) game->Play();
    for (int i = 0; i < 600 && state() != GameStates::Gameplay; ++i) step(0.05f);
    if (state() != GameStates::Gameplay) return false;
    if (phase == Phase::Word) return true;
    for (std::size_t w = 0; w < kWords.size(); ++w) {
        input.SetAcceleration(engine::Vector3(0.0f, -0.4f, 0.9f));
        step(kFrame);
        input.SetAcceleration(engine::Vector3(0.0f, -1.0f, 0.0f));
        for (int i = 0; i < 200 && state() != GameStates::Gameplay && state() != GameStates::Finish; ++i) step(kFrame);
    }
    // Past the first second of the ending, into the rows.
    for (int i = 0; i < 70; ++i) step(kFrame);
    return state() == GameStates::Finish;
}

PeekarooScene::Wiring Wiring() {
    PeekarooScene::Wiring wiring;
    const auto resource = zeltor_screens::PeekarooWords(kWords);
    wiring.loadResourceData = [resource](int, std::function<void(const ZeltorKorvo::Models::Resource&)> done) {
        done(resource);
    };
    return wiring;
}

// Frames without drawing: a player with the null renderer.
zkbench::FrameMs UpdateMs(Phase phase, int frames, bool* ok) {
    engine::testing::ScopedTempDir temp;
    double clock = 0.0;
    engine::PlayerSettings settings = zkbench::PlayerSettingsIn(temp, 12345);
    settings.realtimeClock = [&clock] { return clock; };
    settings.orientation = engine::ScreenOrientation::LandscapeRight;
    engine::Player player(std::move(settings));
    engine::input::InputDriver input;
    *ok = player.Boot();
    if (!*ok) return {};
    engine::input::PlayerInput::Install(input);
    const auto wiring = Wiring();
    engine::SceneManager::RegisterScene(PeekarooGameController::kSceneName, [wiring](engine::Scene& scene) {
        engine::GameObject::Create("Localization")->AddComponent<LocalizationManger>();
        PeekarooScene::Build(scene, wiring);
    });
    auto step = [&](float dt) {
        clock += dt;
        player.Step(dt);
    };
    *ok = player.LoadSceneNow(PeekarooGameController::kSceneName);
    for (int i = 0; i < 3; ++i) step(kFrame);
    *ok = *ok && Reach(phase, input, step);
    if (!*ok) return {};
    const zkbench::Stopwatch start;
    for (int i = 0; i < frames; ++i) step(kFrame);
    const zkbench::FrameMs ms = zkbench::MsPer(start, frames);
    player.Shutdown();
    return ms;
}

// Frames drawn offscreen by the SDL software renderer (pixels written): each frame's
// drawing and the rest of it, and how the renderer drew (see DrawnFrames::Mode).
struct Drawn {
    zkbench::FrameMs draw;
    zkbench::FrameMs update;
    std::string mode;
    bool drew = false;
};
Drawn DrawnFrames(Phase phase, int frames, bool* ok) {
    zeltor_screens::ScreenPlayer screen(zeltor_screens::Frames::Drawn);
    zkbench::ExpectNoHub(screen);
    Drawn drawn;
    *ok = zeltor_screens::OpenPeekaroo(screen, zeltor_screens::PeekarooWords(kWords)) &&
          Reach(phase, screen.input(), [&screen](float dt) { screen.StepFrame(dt); });
    if (!*ok) return drawn;
    zkbench::FrameMs draw;
    const zkbench::Stopwatch start;
    for (int i = 0; i < frames; ++i) {
        screen.StepFrame(kFrame);
        draw += zkbench::FrameMs{screen.player().lastDrawCpuSeconds() * 1000.0, screen.player().lastDrawSeconds() * 1000.0};
    }
    const zkbench::FrameMs whole = zkbench::MsPer(start, frames);
    drawn.draw = draw / frames;
    drawn.update = whole - drawn.draw;
    drawn.mode = zkbench::DrawnFrames::Mode(screen.player().renderer(), false, &drawn.drew);
    return drawn;
}

void Measure(benchmark::State& state, Phase phase) {
    const zkbench::QuietConsole quiet;
    const int frames = zkbench::BoundCheck::Guarding() ? 3 : 120;
    zkbench::FrameMs update;
    Drawn drawn;
    bool ok = true;
    for (auto _ : state) {
        update = UpdateMs(phase, frames, &ok);
        if (!ok) break;
        drawn = DrawnFrames(phase, frames, &ok);
        if (!ok) break;
    }
    if (!ok) {
        state.SkipWithError("the game did not reach the phase");
        return;
    }
    if (!drawn.drew) state.SkipWithError(("the frames were not drawn: " + drawn.mode).c_str());
    state.counters["update_ms"] = update.cpu;
    state.counters["draw_ms"] = drawn.draw.cpu;
    state.SetLabel(zkbench::Figure(update, kUpdateBoundMs, "update") + "; " +
                   zkbench::Figure(drawn.draw, kDrawBoundMs, "drawing") + "; " +
                   zkbench::Figure(drawn.update, kUpdateBoundMs, "update (same run as the drawing)") + "; " + drawn.mode);
}

void BM_PeekarooWordFrame(benchmark::State& state) { Measure(state, Phase::Word); }
void BM_PeekarooEndingFrame(benchmark::State& state) { Measure(state, Phase::Ending); }
BENCHMARK(BM_PeekarooWordFrame)->Iterations(zkbench::BoundCheck::Iterations(3))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeekarooEndingFrame)->Iterations(zkbench::BoundCheck::Iterations(3))->Unit(benchmark::kMillisecond);

}  // namespace

ZKBENCH_MAIN()
