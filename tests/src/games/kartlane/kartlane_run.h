/*
 * Runs the whole scene from a made-up resource and gives tests steps for moving through it. The
 * constructor wires the services to lambdas that queue replies or record calls, then loads the
 * scene. Frame() steps the harness and afterwards delivers the queued replies, so tests should
 * advance through it rather than step the harness themselves. The stages build on each other:
 * ToRacing() goes through ToCountdown(), which goes through Begin(), and Drive() carries on from
 * there to the leaderboard.
 */
#pragma once

// The Kartlane scene on a test harness with scripted services: each reply arrives on the
// frame after it was asked for, and the end of the race is recorded instead of showing the
// leaderboard. A driver steers the player's kart with the arrow keys.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/key_code.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "engine/media/sprite.h"
#include "src/games/kartlane/game_manager.h"
#include "src/games/kartlane/kartlane_scene.h"

namespace kartlane_test {

using ZeltorKorvo::Kartlane::GameManager;
using ZeltorKorvo::Kartlane::KartlaneScene;
using ZeltorKorvo::Models::Answer;
using ZeltorKorvo::Models::GeneralScore;
using ZeltorKorvo::Models::Question;
using ZeltorKorvo::Models::Resource;

inline Question Ask(const std::string& title, const std::vector<std::pair<std::string, bool>>& answers) {
    Question q;
    q.title = title;
    for (const auto& [text, right] : answers) {
        Answer a;
        a.text = text;
        a.is_correct = right;
        q.answer.push_back(a);
    }
    return q;
}

// `count` sums, each with one right and three wrong answers.
inline Resource Sums(int count) {
    Resource r;
    r.title = "Sums";
    r.description = "Drive through the right answer";
    for (int i = 0; i < count; ++i) {
        const int s = i + 3;
        // For i = 0 this asks "1 + 2?" with 3 as the right answer and 4, 5 and 8 as wrong ones.
        // Titles differ for each i, so recorded titles tell the questions apart.
        r.questions.push_back(Ask("1 + " + std::to_string(i + 2) + "?", {{std::to_string(s), true},
                                                                          {std::to_string(s + 1), false},
                                                                          {std::to_string(s + 2), false},
                                                                          {std::to_string(s + 5), false}}));
    }
    return r;
}

// The wiring's lambdas hold `this`, so a run has to stay where it was built for as long as its
// scene can call them.
class KartlaneRun {
public:
    // `picture`, when given, comes with the resource's and every question's media.
    explicit KartlaneRun(Resource resource, bool answer = true, std::shared_ptr<engine::media::Sprite> picture = nullptr)
        : h(Options()), resource_(std::move(resource)) {
        // The scene runs without a hub here, so its error is announced before loading.
        h.ExpectLog(engine::LogLevel::Error, "GameUIDatabaseLinker: no hub");
        engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
        KartlaneScene::Wiring wiring;
        wiring.loadResourceData = [this, answer](int, std::function<void(const Resource&)> done) {
            // With `answer` false the request is dropped and its callback never runs, which leaves
            // the scene waiting for its data.
            if (answer) pending_.push_back([this, done] { done(resource_); });
        };
        wiring.downloadQuestionAssets = [this, picture](const Question& q, std::function<void(const ZeltorKorvo::Web::AssetsData&)> done) {
            // The title is noted when the assets are asked for, a moment before the reply. Without
            // a picture the reply still comes, with an empty image.
            fetched.push_back(q.title);
            pending_.push_back([done, picture] {
                ZeltorKorvo::Web::AssetsData assets;
                assets.image = picture;
                done(assets);
            });
        };
        // Without a picture this hook stays as the wiring has it by default, unlike the question
        // hook, which is always replaced.
        if (picture) {
            wiring.downloadResourceInstructionsAssets = [this, picture](const Resource&,
                                                                        std::function<void(const ZeltorKorvo::Web::AssetsData&)> done) {
                pending_.push_back([done, picture] {
                    ZeltorKorvo::Web::AssetsData assets;
                    assets.image = picture;
                    done(assets);
                });
            };
        }
        wiring.showLeaderboard = [this](const GeneralScore& s, std::function<void()> replay, std::function<void()> exit) {
            score = s;
            ++leaderboards;
            replayAction = std::move(replay);
            exitAction = std::move(exit);
        };
        wiring.exitGame = [this] { ++exits; };
        wiring.reloadGame = [this] { ++reloads; };
        // The wiring is copied into the builder, as the local one ends with the constructor.
        h.LoadScene(GameManager::kSceneName, [wiring](engine::Scene& scene) { KartlaneScene::Build(scene, wiring); });
        // The first frame ends by delivering the replies asked for so far; the second gives the
        // scene a step with that data in hand.
        Frame();
        Frame();
    }
    // The time scale is global, so a run that ends while the game has changed it would otherwise
    // pass it on to the next test.
    ~KartlaneRun() { engine::Time::SetTimeScale(1.0f); }

    static engine::testing::HarnessOptions Options() {
        engine::testing::HarnessOptions options;
        options.frameDelta = 1.0f / 20.0f;
        // A fixed seed makes each run deal the same way, so a failure can be repeated.
        options.randomSeed = 77;
        return options;
    }

    void Frame() {
        h.StepFrame();
        // The queue is emptied before the replies run. A reply that asks for something new then
        // adds to a fresh list, not the one being looped over, and is answered on the next frame.
        auto due = std::move(pending_);
        pending_.clear();
        for (auto& f : due) f();
    }

    GameManager& game() { return *engine::GameObject::Find("GameManager")->GetComponent<GameManager>(); }
    bool Active(const std::string& path) {
        auto* object = engine::GameObject::Find(path);
        // A path that isn't found counts as inactive, so a mistyped path also gives false.
        return object != nullptr && object->activeInHierarchy();
    }

    // Steps the frames of `seconds` (at least one), whatever the time scale.
    void Settle(float seconds) {
        // The small deduction absorbs rounding: 1.1 seconds at 1/20 is 22 frames, but a quotient a
        // hair above 22 would be rounded up to 23.
        const int frames = std::max(1, static_cast<int>(std::ceil(seconds / Options().frameDelta - 1e-3f)));
        for (int i = 0; i < frames; ++i) Frame();
    }

    // Past the customisation's title: clicks Play and waits until the page buttons are in.
    void Begin() {
        ASSERT_TRUE(Active("Canvas/Customisation/PlayButton"));
        ASSERT_TRUE(ui.Click("Canvas/Customisation/PlayButton"));
        Settle(1.1f);
        ASSERT_TRUE(Active("Canvas/Customisation/NextButton"));
    }

    // Through the customisation (clicking Play, Next three times and Race) and the instructions.
    void ToCountdown() {
        ASSERT_TRUE(Active("Canvas/Customisation"));
        // A failed ASSERT leaves just the helper it stands in. This wrapper makes the caller stop
        // as well.
        ASSERT_NO_FATAL_FAILURE(Begin());
        // Two clicks reach the last page and the third opens the confirmation dialog, whose button
        // is clicked next.
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(ui.Click("Canvas/Customisation/NextButton"));
        ASSERT_TRUE(ui.Click("Canvas/Customisation/ConfirmDialog/StartButton"));
        ASSERT_TRUE(Active("Canvas/Instructions"));
        ASSERT_TRUE(ui.Click("Canvas/Instructions/StartButton"));
        ASSERT_EQ(game().phase, GameManager::Phase::Countdown);
    }

    // Through the countdown to the first question, and past it with its continue button.
    void ToRacing() {
        ASSERT_NO_FATAL_FAILURE(ToCountdown());
        // At 20 frames a second the limit is ten seconds of frames. Running out of them shows up
        // as a failure in the phase check below.
        for (int f = 0; f < 200 && game().phase != GameManager::Phase::Question; ++f) Frame();
        ASSERT_EQ(game().phase, GameManager::Phase::Question);
        ASSERT_TRUE(ui.Click("Canvas/QuestionPopup/ContinueButton"));
    }

    // Steers for the nearest token ahead of the wanted kind, and clicks each question's
    // continue; returns once the race has been handed over or after `maxFrames`.
    void Drive(bool wantRight, int maxFrames = 20000) {
        // The limit counts passes of this loop, and a pass that clicks or presses a key skips
        // Frame(). Reaching it is no failure in itself, so a test has to check `leaderboards`
        // afterwards.
        for (int f = 0; f < maxFrames && leaderboards == 0; ++f) {
            GameManager& g = game();
            if (g.phase == GameManager::Phase::Question) {
                // Questions met in this loop are counted; the one ToRacing() clicked away is not.
                ++popups;
                popupTitles.push_back(g.popupTitle->text());
                ASSERT_TRUE(ui.Click("Canvas/QuestionPopup/ContinueButton"));
                continue;
            }
            if (g.phase == GameManager::Phase::Racing) {
                const float z = g.PlayerZ();
                // The lane starts as the one already aimed for, so with no fitting token ahead no
                // key is pressed.
                float best = 1e9f, lane = g.kart.targetX;
                for (const auto& t : g.tokens) {
                    if (!t.object || t.isCollected || t.isCorrect != wantRight) continue;
                    const auto at = t.object->transform()->position();
                    // Tokens less than 2 units ahead are passed over, and the kart already aims
                    // for the one after.
                    if (at.z > z + 2.0f && at.z < best) {
                        best = at.z;
                        lane = at.x;
                    }
                }
                // The comparison uses the target lane, not the kart's present position, so a
                // change under way isn't asked for twice. Crossing two lanes takes two passes.
                if (lane > g.kart.targetX + 0.1f) {
                    ui.PressKey(engine::input::KeyCode::RightArrow);
                    continue;
                }
                if (lane < g.kart.targetX - 0.1f) {
                    ui.PressKey(engine::input::KeyCode::LeftArrow);
                    continue;
                }
            }
            Frame();
        }
    }

    // Must stay above `ui`, which is built from it, as members are initialised in the order they
    // are declared.
    engine::testing::Harness h;
    engine::testing::UiDriver ui{h};
    std::vector<std::string> fetched;
    std::vector<std::string> popupTitles;
    // Empty until the race is handed over; the two actions below are set at the same time, so a
    // test can call them as the leaderboard would.
    std::optional<GeneralScore> score;
    std::function<void()> replayAction, exitAction;
    int leaderboards = 0, exits = 0, reloads = 0, popups = 0;

private:
    Resource resource_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace kartlane_test
