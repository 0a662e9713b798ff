// Burstly in play at 960x540: balloons rising, popped and leaving, question after question.
// A frame's update is measured on a player with the null renderer; then frames drawn by the
// SDL software renderer offscreen (pixels written), their drawing and their update told
// apart in the same run. Each prints beside its bound of 1.5 ms (a 2D scene).
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "bench/support/bench_support.h"
#include "bench/support/drawn_frames.h"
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

zkbench::FrameMs TimeFrames(benchmark::State& state, const std::function<void()>& frame) {
    for (int i = 0; i < 120; ++i) frame();  // into play
    return zkbench::MsPerIteration(state, frame);
}

zkbench::FrameMs UpdateMs(benchmark::State& state) {
    engine::testing::ScopedTempDir temp;
    engine::Player player(zkbench::PlayerSettingsIn(temp, 1));
    if (!player.Boot() || !OpenAndStart(player)) {
        state.SkipWithError("the scene did not open");
        return {};
    }
    const zkbench::FrameMs ms = TimeFrames(state, [&player] {
        player.Step(kFrame);
        PopWhatIsHigh();
    });
    played_ = QuestionsPlayed();
    player.Shutdown();
    return ms;
}

void BM_BurstlyUpdate(benchmark::State& state) {
    const zkbench::QuietConsole quiet;
    const zkbench::FrameMs ms = UpdateMs(state);
    state.SetLabel(zkbench::Figure(ms, kUpdateBoundMs, "update") + " (" + std::to_string(played_) + " questions played)");
}

void BM_BurstlyDraw(benchmark::State& state) {
    const zkbench::QuietConsole quiet;
    zeltor_screens::ScreenPlayer screen(zeltor_screens::Frames::Drawn);
    zkbench::ExpectNoHub(screen);
    if (!OpenAndStart(screen.player())) {
        state.SkipWithError("the scene did not open");
        return;
    }
    const auto frame = [&screen] {
        screen.StepFrame(kFrame);
        PopWhatIsHigh();
    };
    for (int i = 0; i < 120; ++i) frame();  // into play
    const auto split = zkbench::DrawnFrames::Time(state, screen.player(), frame);
    played_ = QuestionsPlayed();
    state.SetLabel(zkbench::DrawnFrames::Label(state, screen.player().renderer(), split, kUpdateBoundMs, kDrawBoundMs, false) +
                   " (" + std::to_string(played_) + " questions played)");
}

}  // namespace

BENCHMARK(BM_BurstlyUpdate)->Iterations(zkbench::BoundCheck::Iterations(1200))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BurstlyDraw)->Iterations(zkbench::BoundCheck::Iterations(1200))->Unit(benchmark::kMillisecond);
ZKBENCH_MAIN()
