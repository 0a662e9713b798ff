/*
 * Builds a complete Dashlo game without its real services and lets a test move it on one frame at
 * a time. The constructor prepares the callbacks, Load builds the scene from a copy of them,
 * StartPlaying passes the menus, and Drive or PlayToEnd then plays. Replies wait in pending_ and
 * are handed over at the end of Frame, so loading goes on only while Frame runs, directly or
 * through Seconds or Drive. The callbacks hold the run's own address, so a run has to stay where
 * it was built.
 */
#pragma once

// The Dashlo scene on a test harness with scripted services (each reply arrives on the
// frame after it was asked for; the end of the game is recorded instead of showing the
// leaderboard), and a driver that plays it through the keyboard like a person: it steers
// towards the nearest right coin ahead and away from spikes.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/tweens.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/key_code.h"
#include "engine/media/audio_clip.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "src/games/dashlo/answer_token.h"
#include "src/games/dashlo/cube_platform.h"
#include "src/games/dashlo/dashlo_scene.h"
#include "src/games/dashlo/game_manager.h"
#include "src/games/dashlo/pause_menu.h"
#include "src/games/dashlo/platform_parent.h"
#include "src/games/dashlo/player.h"
#include "src/games/dashlo/speed_boost.h"
#include "src/games/dashlo/utils.h"
#include "tests/src/games/dashlo/dashlo_driver.h"

namespace dashlo_test {

using ZeltorKorvo::Dashlo::AnswerToken;
using ZeltorKorvo::Dashlo::DashloScene;
using ZeltorKorvo::Dashlo::GameManager;
using ZeltorKorvo::Dashlo::Player;
using ZeltorKorvo::Models::Answer;
using ZeltorKorvo::Models::GeneralScore;
using ZeltorKorvo::Models::Question;
using ZeltorKorvo::Models::Resource;

inline Question Ask(const std::string& title, std::vector<std::pair<std::string, bool>> answers) {
    Question q;
    q.title = title;
    for (auto& [text, right] : answers) {
        Answer a;
        a.text = text;
        a.is_correct = right;
        q.answer.push_back(std::move(a));
    }
    return q;
}

// `count` questions "Q1".. with one right and three wrong answers.
inline Resource Sums(int count) {
    // The right answer is the smallest and stands first: Q1 offers 3 (right), 4, 5, 6 and Q2
    // offers 4 (right), 5, 6, 7. A count of 0 gives a resource without questions.
    Resource r;
    r.title = "Sums";
    r.description = "Pick the right sums";
    for (int i = 0; i < count; ++i) {
        const int s = 3 + i;
        r.questions.push_back(Ask("Q" + std::to_string(i + 1), {{std::to_string(s), true},
                                                                 {std::to_string(s + 1), false},
                                                                 {std::to_string(s + 2), false},
                                                                 {std::to_string(s + 3), false}}));
    }
    return r;
}

class DashloRun {
public:
    // The longest frame the game counts, so that a whole game takes few frames.
    static constexpr float kDt = 1.0f / 12.0f;

    explicit DashloRun(Resource resource, std::uint32_t seed = 7) : h(Options()), resource_(std::move(resource)) {
        h.ExpectLog(engine::LogLevel::Error, "GameUIDatabaseLinker: no hub");
        ZeltorKorvo::Dashlo::Utils::Seed(seed);
        engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
        DashloScene::Wiring wiring;
        wiring.loadResourceData = [this](int id, std::function<void(const Resource&)> done) {
            requestedIds.push_back(id);
            // The id is recorded even when no reply will come. The flag is read at the moment of
            // the request, so a test has to clear it before Load.
            if (!answerLoad) return;
            pending_.push_back([this, done] { done(resource_); });
        };
        wiring.downloadResourceInstructionsAssets = [this](const Resource&,
                                                           std::function<void(const ZeltorKorvo::Web::AssetsData&)> done) {
            pending_.push_back([done] { done({}); });
        };
        wiring.downloadQuestionAssets = [this](const Question& q,
                                               std::function<void(const ZeltorKorvo::Web::AssetsData&)> done) {
            fetched.push_back(q.title);
            // Empty assets are a valid reply here: the game gets its answer but no picture, and
            // falls back to the default one.
            pending_.push_back([done] { done({}); });
        };
        wiring.showLeaderboard = [this](const GeneralScore& s, std::function<void()> replay, std::function<void()> exit) {
            // The score arrives by reference and is copied, because tests read it long after this
            // call. Setting it is also what ends PlayToEnd.
            score = s;
            replayAction = std::move(replay);
            exitAction = std::move(exit);
        };
        wiring.exitGame = [this] { ++exits; };
        wiring.reloadScene = [this] { ++reloads; };
        wiring_ = wiring;
    }
    // The time scale is global and a pause or an open question leaves it at 0. Without this reset
    // the next test would start with its clock standing still.
    ~DashloRun() { engine::Time::SetTimeScale(1.0f); }

    void Load() {
        auto wiring = wiring_;
        h.LoadScene(GameManager::kSceneName, [wiring](engine::Scene& scene) { DashloScene::Build(scene, wiring); });
        Frame();
        Frame();
        Frame();
    }

    static engine::testing::HarnessOptions Options() {
        engine::testing::HarnessOptions options;
        options.frameDelta = kDt;
        return options;
    }

    void Frame(float dt = kDt) {
        h.StepFrame(dt);
        // The queue is emptied before the replies run. A reply that asks for something else adds
        // to the fresh pending_, so its answer waits for the next Frame and the vector being
        // looped over never changes.
        auto due = std::move(pending_);
        pending_.clear();
        for (auto& f : due) f();
    }
    void Seconds(float seconds) {
        // Rounds up to whole frames: 0.3 s takes 4 and 0.6 s takes 8. The small tolerance keeps
        // rounding errors from adding a frame, so 1 s stays at 12.
        for (float left = seconds; left > 1e-4f; left -= kDt) Frame();
    }

    GameManager& game() { return *engine::GameObject::Find("GameController")->GetComponent<GameManager>(); }
    Player& ball() { return *game().player.Get(); }
    bool Active(const std::string& path) {
        auto* object = engine::GameObject::Find(path);
        // A missing object and a hidden one both give false, and so does an active object under an
        // inactive parent.
        return object != nullptr && object->activeInHierarchy();
    }

    // Start, instructions, countdown: play is under way.
    void StartPlaying() {
        ASSERT_TRUE(ui.Click("Canvas/StartButton"));
        ASSERT_TRUE(Active("Canvas/InstructionsPanel"));
        ASSERT_TRUE(ui.Click("Canvas/InstructionsPanel/PlayButton"));
        // RunUntil steps the harness and not Frame, so replies queued during the countdown stay in
        // pending_ until the next Frame. A failed ASSERT only leaves this method, so callers wrap
        // it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(h.RunUntil([this] { return game().gameIsStarted; }, 200));
    }

    // One frame of driving.
    void Drive(Style style) {
        // Keys are set before the frame so that the game sees them in it, and the driver looks at
        // the result afterwards. The two copied values change only here: a question that opens
        // during Frame or Seconds is not counted until driving goes on.
        driver.Tick(style);
        Frame();
        driver.AfterFrame();
        questionsSeen = driver.questionsSeen;
        lastPanelQuestion = driver.lastPanelQuestion;
    }

    // Drives until the leaderboard is asked for (or the frame budget runs out).
    bool PlayToEnd(Style style, int maxFrames = 40000) {
        // The default budget is 40000 / 12, about 3333 s of play. False means that it ran out
        // without a score.
        for (int f = 0; f < maxFrames && !score; ++f) Drive(style);
        return score.has_value();
    }

    engine::testing::Harness h;
    engine::testing::UiDriver ui{h};
    DashloDriver driver{ui};
    bool answerLoad = true;
    std::vector<int> requestedIds;
    std::vector<std::string> fetched;
    std::optional<GeneralScore> score;
    std::function<void()> replayAction;
    std::function<void()> exitAction;
    int exits = 0;
    int reloads = 0;
    int questionsSeen = 0;
    std::string lastPanelQuestion;

private:
    Resource resource_;
    DashloScene::Wiring wiring_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace dashlo_test
