// Noosle in play: what one frame's update costs (the scene stepped on the null renderer,
// keys pressed now and then so that questions are won, lost and replaced), and frames drawn
// by the SDL software renderer at 960x540 (pixels written), their drawing and update told
// apart in the same run. Each figure is printed beside its bound in the benchmark's label.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/support/bench_support.h"
#include "bench/support/drawn_frames.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/testing/harness.h"
#include "engine/ui/button.h"
#include "src/games/noosle/key_button.h"
#include "src/games/noosle/noosle_game_controller.h"
#include "src/games/noosle/noosle_scene.h"
#include "tests/screens/noosle_play.h"
#include "tests/screens/screen_player.h"

namespace {

using ZeltorKorvo::Noosle::NoosleGameController;
using ZeltorKorvo::Noosle::NoosleScene;

constexpr double kUpdateBoundMs = 1.5;
constexpr double kDrawBoundMs = 1.5;

// Many words, so that the run never reaches the end of the game.
ZeltorKorvo::Models::Resource ManyWords() {
    ZeltorKorvo::Models::Resource resource;
    const char* const words[] = {"ice cream", "cat", "árbol", "niño", "8", "house", "water", "pingüino"};
    for (int i = 0; i < 400; ++i) {
        ZeltorKorvo::Models::Question q;
        q.title = "Clue " + std::to_string(i + 1);
        ZeltorKorvo::Models::Answer answer;
        answer.text = words[i % 8];
        q.answer.push_back(answer);
        resource.questions.push_back(q);
    }
    return resource;
}

NoosleGameController* Game() {
    auto* object = engine::GameObject::Find("GameController");
    return object != nullptr ? object->GetComponent<NoosleGameController>() : nullptr;
}

// Presses the next key in turn (a person typing about four keys a second at 60 frames a second).
void PressSomeKey(int frame) {
    if (frame % 15 != 0) return;
    auto* game = Game();
    const auto& keys = NoosleScene::LetterKeys();
    auto* key = game->KeyFor(keys[static_cast<std::size_t>(frame / 15) % keys.size()]);
    if (key != nullptr && key->IsInteractable()) key->gameObject()->GetComponent<engine::ui::Button>()->onClick.Invoke();
}

void BM_NoosleUpdate(benchmark::State& state) {
    const zkbench::QuietConsole quiet;
    engine::testing::Harness h;
    zkbench::ExpectNoHub(h);
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
    const auto resource = ManyWords();
    NoosleScene::Wiring wiring;
    wiring.loadResourceData = [resource](int, std::function<void(const ZeltorKorvo::Models::Resource&)> done) { done(resource); };
    h.LoadScene(NoosleGameController::kSceneName, [wiring](engine::Scene& scene) { NoosleScene::Build(scene, wiring); });
    h.StepFrames(3);
    Game()->OnShowInstructions();
    Game()->OnPlay();
    h.StepFrames(60);
    int frame = 0;
    const zkbench::Stopwatch start;
    for (auto _ : state) {
        PressSomeKey(++frame);
        h.StepFrame();
    }
    const zkbench::FrameMs ms = zkbench::MsPer(start, static_cast<double>(state.iterations()));
    state.SetLabel(zkbench::Figure(ms, kUpdateBoundMs, "update") + " (" + std::to_string(Game()->currentQuestionIndex) +
                   " questions played)");
}
BENCHMARK(BM_NoosleUpdate)->Iterations(zkbench::BoundCheck::Iterations(3000))->Unit(benchmark::kMillisecond);

void BM_NoosleFrameDrawn(benchmark::State& state) {
    const zkbench::QuietConsole quiet;
    {
        zeltor_screens::ScreenPlayer screen(zeltor_screens::Frames::Drawn);
        zkbench::ExpectNoHub(screen);
        if (!zeltor_screens::PlayNoosle(screen, ManyWords(), nullptr)) {
            state.SkipWithError("the play screen did not open");
            return;
        }
        int frame = 0;
        const auto split = zkbench::DrawnFrames::Time(state, screen.player(), [&screen, &frame] {
            PressSomeKey(++frame);
            screen.StepFrame();
        });
        state.SetLabel(zkbench::DrawnFrames::Label(state, screen.player().renderer(), split, kUpdateBoundMs, kDrawBoundMs, false));
    }
}
BENCHMARK(BM_NoosleFrameDrawn)->Iterations(zkbench::BoundCheck::Iterations(600))->Unit(benchmark::kMillisecond);

}  // namespace

ZKBENCH_MAIN()
