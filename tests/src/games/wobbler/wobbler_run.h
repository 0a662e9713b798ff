#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "engine/testing/harness.h"
#include "src/games/wobbler/controlled_update.h"
#include "src/games/wobbler/game_controller.h"
#include "src/games/wobbler/obstacle_script.h"
#include "src/games/wobbler/player_controller.h"
#include "src/games/wobbler/ui_manager.h"
#include "src/games/wobbler/wobbler_scene.h"

namespace wobbler_test {

using ZeltorKorvo::Models::Answer;
using ZeltorKorvo::Models::GeneralScore;
using ZeltorKorvo::Models::Question;
using ZeltorKorvo::Models::Resource;
using ZeltorKorvo::Wobbler::GameController;
using ZeltorKorvo::Wobbler::ObstacleScript;
using ZeltorKorvo::Wobbler::PlayerController;
using ZeltorKorvo::Wobbler::WobblerScene;

inline Question MakeQuestion(const std::string& description, std::vector<std::pair<std::string, bool>> answers) {
    Question q;
    q.title = "Sums";
    q.description = description;
    for (auto& [text, right] : answers) {
        Answer a;
        a.text = text;
        a.is_correct = right;
        q.answer.push_back(a);
    }
    return q;
}

// Sums like the seeded ones: the right answer first, then three wrong ones.
inline Resource SumsResource(int questions) {
    Resource r;
    r.title = "Sums";
    for (int i = 0; i < questions; ++i) {
        const int a = 2 + i, b = 3;
        r.questions.push_back(MakeQuestion("What is " + std::to_string(a) + " + " + std::to_string(b) + "?",
                                           {{std::to_string(a + b), true},
                                            {std::to_string(a + b + 1), false},
                                            {std::to_string(a + b + 2), false},
                                            {std::to_string(a + b + 10), false}}));
    }
    return r;
}

// The game scene on a harness with scripted services (the resource arrives on the frame
// after it was asked for, the end of the game is recorded), stepped in frames of one
// physics step.
class WobblerRun {
public:
    explicit WobblerRun(Resource resource, std::uint32_t seed = 7, const std::function<void()>& beforeLoad = {})
        : h(Options()), resource_(std::move(resource)) {
        engine::Random::InitState(seed);
        if (beforeLoad) beforeLoad();
        h.ExpectLog(engine::LogLevel::Error, "GameUIDatabaseLinker: no hub");
        WobblerScene::Wiring wiring;
        wiring.loadResourceData = [this](int, std::function<void(const Resource&)> done) {
            ++loads;
            pending_.push_back([this, done] { done(resource_); });
        };
        wiring.showLeaderboard = [this](const GeneralScore& s, std::function<void()> replay, std::function<void()> exit) {
            score = s;
            replayAction = std::move(replay);
            exitAction = std::move(exit);
        };
        wiring.exitGame = [this] { ++exits; };
        WobblerScene::Register(wiring);
        h.LoadScene(GameController::kSceneName, [wiring](engine::Scene& scene) { WobblerScene::Build(scene, wiring); });
        Frame();  // Start asks for the resource
        Frame();  // the reply arrives
    }
    ~WobblerRun() { engine::Time::SetTimeScale(1.0f); }

    static engine::testing::HarnessOptions Options() {
        engine::testing::HarnessOptions options;
        options.frameDelta = 0.02f;
        return options;
    }

    void Frame() {
        h.StepFrame();
        auto due = std::move(pending_);
        pending_.clear();
        for (auto& f : due) f();
    }
    void Seconds(float seconds) {
        const int frames = static_cast<int>(seconds / 0.02f + 0.5f);
        for (int i = 0; i < frames; ++i) Frame();
    }

    GameController& game() { return *GameController::Instance; }
    PlayerController& player() { return *PlayerController::Instance; }

    // Waits (bounded) until the spawn has finished and the world moves.
    bool WaitForPlay() {
        for (int i = 0; i < 200 && !ZeltorKorvo::Wobbler::ControlledUpdate::_fixedUpdaterRunning; ++i) Frame();
        return ZeltorKorvo::Wobbler::ControlledUpdate::_fixedUpdaterRunning && PlayerController::Instance != nullptr;
    }

    // Moves the thing onto the player, so that they meet in the next physics step.
    void PutOnPlayer(engine::GameObject* thing) {
        thing->transform()->SetPosition(player().transform()->position());
        Frame();
        Frame();
    }

    // The first active answer item, or null.
    engine::GameObject* ActiveItem() {
        for (auto& item : game().itemTypes) {
            if (item->activeSelf()) return item.Get();
        }
        return nullptr;
    }

    // Shows an item with `label` (as an answer cycle does) and returns it.
    engine::GameObject* ShowItem(std::size_t index, const std::string& label) {
        auto& item = game().itemTypes[index];
        item->SetActive(true);
        game().itemText[index]->text = label;
        return item.Get();
    }

    engine::testing::Harness h;
    int loads = 0;
    int exits = 0;
    std::optional<GeneralScore> score;
    std::function<void()> replayAction;
    std::function<void()> exitAction;

private:
    Resource resource_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace wobbler_test
