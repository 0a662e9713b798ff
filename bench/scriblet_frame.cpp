// Scriblet in play: the bee steered by a held pointer from seed to seed over a letter,
// its stones and arrows. Two figures: a frame's update alone (headless player, null
// renderer) and frames drawn with the SDL software renderer at 960x540 (pixels written),
// their drawing and update told apart in the same run. Each is printed beside its bound.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/support/bench_support.h"
#include "bench/support/drawn_frames.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/input/input_driver.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "src/games/scriblet/game_controller.h"
#include "src/games/scriblet/game_ui.h"
#include "src/games/scriblet/scriblet_scene.h"
#include "src/games/scriblet/seed2_flower.h"
#include "src/games/shell/game_events.h"
#include "tests/screens/scriblet_play.h"
#include "tests/screens/screen_player.h"

namespace {

// Both bounds are milliseconds a frame. The update bound serves twice, for the headless run and
// for the update's share of the drawn run.
constexpr double kUpdateBoundMs = 1.5;
constexpr double kDrawBoundMs = 1.5;

using ZeltorKorvo::Scriblet::GameController;
using ZeltorKorvo::Scriblet::ScribletScene;
using ZeltorKorvo::Scriblet::Seed2Flower;

// Both benchmarks build their tracing resource from this list, so they play the same letters.
const std::vector<std::string> kLetters = {"A", "B", "m", "8", "W", "g", "R", "S", "Q", "k", "5", "e"};

// The seeds of the letter on screen, as points to steer to.
std::vector<engine::Vector2> SeedPoints() {
    std::vector<engine::Vector2> points;
    // A missing parent gives an empty list, the same answer as a letter without seeds. LetterDrawn
    // reads that as "not yet", and Steering skips its turn.
    auto* parent = engine::GameObject::Find("Canvas/GamePanel/PlayField/LetterParent");
    if (parent == nullptr) return points;
    for (auto* seed : parent->GetComponentsInChildren<Seed2Flower>()) {
        const engine::Vector3 p = seed->transform()->position();
        // Depth is dropped and x and y go to MouseMove unconverted, so steering relies on the
        // canvas's world positions being pointer positions.
        points.emplace_back(p.x, p.y);
    }
    return points;
}

// Holds the pointer down and moves it to the next seed every sixth frame.
class Steering {
public:
    explicit Steering(engine::input::InputDriver& input) : input_(input) {}
    void BeforeFrame() {
        // Acts on frames 0, 6, 12 and so on: 600 frames give at most 100 moves, and a letter of 12
        // seeds takes 72 frames to go round.
        if (frame_++ % 6 != 0) return;
        // The seeds are looked up again only when the list is used up, so a letter that appears
        // midway is steered to once the old points are spent.
        if (points_.empty() || next_ >= points_.size()) {
            points_ = SeedPoints();
            next_ = 0;
        }
        // With no seeds on screen nothing is sent. The frame has already been counted, so the next
        // attempt comes six frames later.
        if (points_.empty()) return;
        input_.MouseMove(points_[next_++]);
        // The press follows the first move, so it lands on a seed and not where the pointer
        // happened to be. Nothing resets down_, so the pointer stays held for the rest of the run.
        if (!down_) {
            input_.MouseButtonDown(0);
            down_ = true;
        }
    }

private:
    engine::input::InputDriver& input_;
    std::vector<engine::Vector2> points_;
    std::size_t next_ = 0;
    int frame_ = 0;
    bool down_ = false;
};

bool LetterDrawn() { return !SeedPoints().empty(); }

void BM_ScribletUpdate(benchmark::State& state) {
    // Declared ahead of the harness so that it is destroyed after it and the teardown is covered
    // too.
    const zkbench::QuietConsole quiet;
    {
        engine::testing::HarnessOptions options;
        // A fixed step keeps the play independent of the machine's speed: 600 frames are ten
        // seconds of game time however long they take to compute.
        options.frameDelta = 1.0f / 60.0f;
        engine::testing::Harness h(options);
        engine::testing::UiDriver ui(h);
        zkbench::ExpectNoHub(h);
        // The handlers are reached through a static call, so ones registered by a benchmark run
        // earlier in this process are dropped before the scene is built.
        GameEvents::RemoveAllHandlers();
        engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
        ScribletScene::Wiring wiring;
        const auto resource = zeltor_screens::TracingResource(kLetters);
        // Answers inside the call, whatever id is asked for, so no service or waiting enters the
        // figure.
        wiring.loadResourceData = [resource](int, std::function<void(const ZeltorKorvo::Models::Resource&)> done) {
            done(resource);
        };
        // Neither callback is called, so the leaderboard step does nothing here.
        wiring.showLeaderboard = [](const ZeltorKorvo::Models::GeneralScore&, std::function<void()>, std::function<void()>) {};
        h.LoadScene(GameController::kSceneName, [wiring](engine::Scene& scene) { ScribletScene::Build(scene, wiring); });
        // The controller is looked up right after these frames and used without a check, so the
        // scene must be built by then.
        h.StepFrames(3);
        auto* game = engine::GameObject::Find("GameController")->GetComponent<GameController>();
        game->ShowInstructions();
        game->StartGame();
        // Waiting for the first letter stays outside the timed loop, which would otherwise begin
        // with frames that have nothing to steer to.
        if (!h.RunUntil(LetterDrawn, 1000)) {
            state.SkipWithError("no letter was drawn");
        } else {
            Steering steering(ui.input());
            // Started after all the setup. The loop times the steering along with the frame,
            // including its seed look-up whenever the list runs out.
            const zkbench::Stopwatch start;
            for (auto _ : state) {
                steering.BeforeFrame();
                h.StepFrame();
            }
            const zkbench::FrameMs updateMs = zkbench::MsPer(start, static_cast<double>(state.iterations()));
            // The score in the label shows whether the steering really traced letters, since
            // frames with an idle bee would make the figure meaningless.
            state.SetLabel(zkbench::Figure(updateMs, kUpdateBoundMs, "update") + " (" +
                           std::to_string(game->Game_Interface->Score) + " points traced)");
        }
    }
}
BENCHMARK(BM_ScribletUpdate)->Iterations(zkbench::BoundCheck::Iterations(600))->Unit(benchmark::kMillisecond);

void BM_ScribletDrawnFrame(benchmark::State& state) {
    const zkbench::QuietConsole quiet;
    {
        zeltor_screens::ScreenPlayer screen(zeltor_screens::Frames::Drawn);
        zkbench::ExpectNoHub(screen);
        GameEvents::RemoveAllHandlers();
        // Open, start and wait run in this order, and the first to fail stops the rest.
        if (!zeltor_screens::OpenScriblet(screen, zeltor_screens::TracingResource(kLetters)) ||
            !zeltor_screens::StartScriblet(screen) || !zeltor_screens::WaitForLetter(screen)) {
            state.SkipWithError("the letter did not open");
        } else {
            Steering steering(screen.input());
            // The state is handed over with one frame's work, so there is no loop here. Steering
            // comes before the step so that the frame sees the new pointer position.
            const auto split = zkbench::DrawnFrames::Time(state, screen.player(), [&] {
                steering.BeforeFrame();
                screen.StepFrame();
            });
            state.SetLabel(
                zkbench::DrawnFrames::Label(state, screen.player().renderer(), split, kUpdateBoundMs, kDrawBoundMs, false));
        }
    }
}
BENCHMARK(BM_ScribletDrawnFrame)->Iterations(zkbench::BoundCheck::Iterations(600))->Unit(benchmark::kMillisecond);

}  // namespace

ZKBENCH_MAIN()
