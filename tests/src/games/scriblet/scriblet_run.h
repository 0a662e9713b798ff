/*
 * Runs the game scene inside a harness and stands in for the services around it. The constructor
 * fills the wiring, loads the scene and steps two frames, so a test starts with the resource
 * already delivered. From there `Begin` leads to the first letter, and `Celebrate` followed by
 * `WaitForLetter` leads from a finished letter to the next. What the game reports back collects in
 * public fields such as `score`, `exits` and `rockHits`, and the stored replay and exit actions
 * run only when a test calls them.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "src/data/resource.h"
#include "src/data/score_records.h"
#include "src/games/scriblet/game_controller.h"
#include "src/games/scriblet/game_ui.h"
#include "src/games/scriblet/scriblet_scene.h"
#include "src/games/shell/game_events.h"
#include "tests/src/games/scriblet/scriblet_play.h"

namespace scriblet_test {

using ZeltorKorvo::Models::Answer;
using ZeltorKorvo::Models::GeneralScore;
using ZeltorKorvo::Models::Question;
using ZeltorKorvo::Models::Resource;
using ZeltorKorvo::Scriblet::GameUI;
using ZeltorKorvo::Scriblet::ScribletScene;

// The text doubles as title and as the single, correct answer, so a test names a letter once.
inline Question Letter(const std::string& text) {
    Question q;
    q.title = text;
    q.description = "Trace " + text;
    Answer a;
    a.text = text;
    a.is_correct = true;
    q.answer.push_back(a);
    return q;
}

inline Question NoAnswers() {
    Question q;
    q.description = "nothing to trace";
    return q;
}

inline Resource Letters(std::vector<Question> questions, int language = 1) {
    Resource r;
    r.title = "Letters";
    r.language = language;
    r.questions = std::move(questions);
    return r;
}

// The game scene on a landscape harness with scripted services: the resource arrives on the
// frame after it was asked for, and the end of the game is recorded.
class ScribletRun {
public:
    // dataPath: the player's data folder (empty: a fresh one).
    explicit ScribletRun(Resource resource, std::string dataPath = "")
        : h(Options(std::move(dataPath))), ui(h), resource_(std::move(resource)) {
        // Clearing comes before the scene loads and before the rock hit handler is added below;
        // done later it would drop that handler as well.
        GameEvents::RemoveAllHandlers();
        engine::Random::InitState(7);
        engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
        h.ExpectLog(engine::LogLevel::Error, "GameUIDatabaseLinker: no hub");
        wiring_.loadResourceData = [this](int id, std::function<void(const Resource&)> done) {
            requestedIds.push_back(id);
            // The reply is queued instead of called here, so the game never gets its resource from
            // inside its own request.
            pending_.push_back([this, done] { done(resource_); });
        };
        wiring_.showLeaderboard = [this](const GeneralScore& s, std::function<void()> replay, std::function<void()> exit) {
            score = s;
            replayAction = std::move(replay);
            exitAction = std::move(exit);
        };
        wiring_.exitGame = [this] { ++exits; };
        ScribletScene::Register(wiring_);
        h.LoadScene(GameController::kSceneName, [this](engine::Scene& scene) { ScribletScene::Build(scene, wiring_); });
        Frame();  // Start asks for the resource
        Frame();  // the reply arrives
        rockHits_ = GameEvents::OnRockHit.Add([this] { ++rockHits; });
    }
    ~ScribletRun() {
        GameEvents::OnRockHit.Remove(rockHits_);
        // The time scale is global and outlives the harness, so a test that ends paused would
        // otherwise freeze the next one.
        engine::Time::SetTimeScale(1.0f);
    }
    static engine::testing::HarnessOptions Options(std::string dataPath = "") {
        engine::testing::HarnessOptions options;
        options.frameDelta = 0.05f;
        options.dataPath = std::move(dataPath);
        return options;
    }

    void Frame() {
        h.StepFrame();
        // The queue is emptied before the replies run. A reply that asks for another resource then
        // adds to a fresh list, answered by the next `Frame`, and does not disturb this loop.
        auto due = std::move(pending_);
        pending_.clear();
        for (auto& f : due) f();
    }

    GameController& game() { return *Game(); }
    GameUI& screen() { return *game().Game_Interface; }

    // From the title to the first letter laid out (caption shown and faded).
    void Begin() {
        game().ShowInstructions();
        game().StartGame();
        WaitForLetter();
    }
    void WaitForLetter() {
        // A failed assertion returns from this helper only; the calling test goes on.
        ASSERT_TRUE(h.RunUntil([] { return !OpenSeeds().empty(); }, 200));
    }
    // Lets the celebration run out: NextLetter comes three seconds after the last seed.
    void Celebrate() { h.StepSeconds(3.05f); }

    // `h` stays declared before `ui`, which is constructed from it.
    engine::testing::Harness h;
    engine::testing::UiDriver ui;
    std::vector<int> requestedIds;
    std::optional<GeneralScore> score;
    std::function<void()> replayAction;
    std::function<void()> exitAction;
    int exits = 0;
    int rockHits = 0;

private:
    Resource resource_;
    ScribletScene::Wiring wiring_;
    std::vector<std::function<void()>> pending_;
    engine::Event<>::Token rockHits_{};
};

}  // namespace scriblet_test
