// Burstly in play at 960x540: balloons rising, popped and leaving, question after question.
// A frame's update is measured on a player with the null renderer; its drawing is the
// extra a frame costs with the SDL software renderer offscreen. Both print beside their
// bound of 1.5 ms (a 2D scene).
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "bench/support/bench_support.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/host/player.h"
#include "engine/testing/scoped_temp_dir.h"
#include "src/games/burstly/burstly_scene.h"
#include "src/games/burstly/game_controller.h"
#include "tests/screens/burstly_play.h"
#include "tests/screens/screen_player.h"

namespace {

using ZeltorKorvo::Burstly::Balloon;
using ZeltorKorvo::Burstly::BurstlyScene;
using ZeltorKorvo::Burstly::GameController;

constexpr double kUpdateBoundMs = 1.5;
constexpr double kDrawBoundMs = 1.5;
constexpr float kFrame = 1.0f / 60.0f;
// Questions the last update run got through (the frames are of play, not of a stuck scene).
int played_ = 0;

// Loads the scene with a long resource and starts play as the buttons would. From then on
// `Step` taps every question balloon and the right answer once they pass the middle, so the
// frames cover rising, popping, falling and the feedback.
bool OpenAndStart(engine::Player& player) {
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
    using Assets = ZeltorKorvo::Web::AssetsData;
    const auto resource = zeltor_screens::BalloonSums(400);
    BurstlyScene::Wiring wiring;
    wiring.loadResourceData = [resource](int, std::function<void(const ZeltorKorvo::Models::Resource&)> done) { done(resource); };
    wiring.downloadQuestionAssets = [](const ZeltorKorvo::Models::Question& q, std::function<void(const Assets&)> done) {
        done(Assets{nullptr, zeltor_screens::BalloonPicture(q.question_image)});
    };
    wiring.downloadAnswerAssets = [](const ZeltorKorvo::Models::Answer& a, std::function<void(const Assets&)> done) {
        done(Assets{nullptr, zeltor_screens::BalloonPicture(a.icon)});
    };
    wiring.showLeaderboard = [](const ZeltorKorvo::Models::GeneralScore&, std::function<void()>, std::function<void()>) {};
    BurstlyScene::Register(wiring);
    if (!player.LoadSceneNow(GameController::kSceneName)) return false;
    for (int i = 0; i < 3; ++i) player.Step(kFrame);
    auto* game = engine::GameObject::Find("GameController")->GetComponent<GameController>();
    game->uIController->ShowDescription();
    game->uIController->HideInstructions();
    game->StartGame();
    return true;
}

// Pops what has reached the middle, as a quick player would.
void PopWhatIsHigh() {
    auto* object = engine::GameObject::Find("GameController");
    if (object == nullptr) return;
    auto* game = object->GetComponent<GameController>();
    const float middle = static_cast<float>(engine::Screen::height()) * 0.6f;
    if (Balloon* q = game->questionBalloon(); q != nullptr && q->ready() && !q->popped && q->transform()->position().y > middle) {
        q->OnClick();
    }
    for (const auto& b : game->answerBalloons()) {
        if (b && b->ready() && !b->popped && b->isCorrect && b->transform()->position().y > middle) b->OnClick();
    }
}

// Questions decided so far in the running scene.
int QuestionsPlayed() {
    auto* object = engine::GameObject::Find("GameController");
    return object != nullptr ? object->GetComponent<GameController>()->currentQuestion : 0;
}

double TimeFrames(benchmark::State& state, const std::function<void()>& frame) {
    for (int i = 0; i < 120; ++i) frame();  // into play
    return zkbench::MsPerIteration(state, frame);
}

// The update of `frames` frames, timed without the benchmark's loop; < 0 when the scene did
// not open.
double UpdateMsOver(int frames) {
    engine::testing::ScopedTempDir temp;
    engine::Player player(zkbench::PlayerSettingsIn(temp, 1));
    if (!player.Boot() || !OpenAndStart(player)) return -1.0;
    for (int i = 0; i < 120; ++i) {
        player.Step(kFrame);
        PopWhatIsHigh();
    }
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        player.Step(kFrame);
        PopWhatIsHigh();
    }
    const double ms = zkbench::MsPer(start, static_cast<double>(frames));
    player.Shutdown();
    return ms;
}

double UpdateMs(benchmark::State& state) {
    engine::testing::ScopedTempDir temp;
    engine::Player player(zkbench::PlayerSettingsIn(temp, 1));
    if (!player.Boot() || !OpenAndStart(player)) {
        state.SkipWithError("the scene did not open");
        return 0.0;
    }
    const double ms = TimeFrames(state, [&player] {
        player.Step(kFrame);
        PopWhatIsHigh();
    });
    played_ = QuestionsPlayed();
    player.Shutdown();
    return ms;
}

void BM_BurstlyUpdate(benchmark::State& state) {
    const zkbench::QuietConsole quiet;
    const double ms = UpdateMs(state);
    state.SetLabel(zkbench::Figure(ms, kUpdateBoundMs, "update") + " (" + std::to_string(played_) + " questions played)");
}

void BM_BurstlyDraw(benchmark::State& state) {
    const zkbench::QuietConsole quiet;
    double frameMs = 0.0;
    {
        zeltor_screens::ScreenPlayer screen;
        zkbench::ExpectNoHub(screen);
        if (!OpenAndStart(screen.player())) {
            state.SkipWithError("the scene did not open");
            return;
        }
        frameMs = TimeFrames(state, [&screen] {
            screen.StepFrame(kFrame);
            PopWhatIsHigh();
        });
        played_ = QuestionsPlayed();
    }
    const double updateMs = UpdateMsOver(static_cast<int>(state.iterations()));
    state.SetLabel(zkbench::Figure(frameMs - updateMs, kDrawBoundMs, "draw") + "; " + zkbench::Figure(frameMs, 3.0, "whole frame") + " (" +
                   std::to_string(played_) + " questions played)");
}

}  // namespace

BENCHMARK(BM_BurstlyUpdate)->Iterations(1200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BurstlyDraw)->Iterations(1200)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
