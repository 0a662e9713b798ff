#pragma once

// The Gulpfin scene on a harness with scripted services (each reply arrives on the frame
// after it was asked for), a recorded end of game, and helpers that play as a person
// would: the player's fish is put on an answer fish to eat it, and a fish the player lets
// go swims into the tank's edge.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/media/audio_clip.h"
#include "engine/physics/collider2d.h"
#include "engine/testing/harness.h"
#include "src/core/localization_manger.h"
#include "src/games/gulpfin/enemy_manager.h"
#include "src/games/gulpfin/gulpfin_game_controller.h"
#include "src/games/gulpfin/gulpfin_scene.h"
#include "src/games/gulpfin/out_of_bounds.h"
#include "src/games/shell/game_events.h"

namespace gulpfin_test {

using ZeltorKorvo::Gulpfin::EnemyManager;
using ZeltorKorvo::Gulpfin::GulpfinGameController;
using ZeltorKorvo::Gulpfin::GulpfinScene;
using ZeltorKorvo::Models::Answer;
using ZeltorKorvo::Models::GeneralScore;
using ZeltorKorvo::Models::Question;
using ZeltorKorvo::Models::Resource;

inline Question MakeQuestion(const std::string& title, const std::vector<std::pair<std::string, bool>>& answers) {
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

// `questions` questions of two right and three wrong answers.
inline Resource MakeResource(int questions) {
    Resource r;
    r.title = "Sea sums";
    r.description = "Eat the right answers";
    for (int i = 0; i < questions; ++i) {
        const std::string n = std::to_string(i);
        r.questions.push_back(MakeQuestion("Q" + n, {{"r" + n, true}, {"R" + n, true}, {"w" + n, false},
                                                     {"x" + n, false}, {"y" + n, false}}));
    }
    return r;
}

class GulpfinRun {
public:
    // `tune` changes the built scene's settings (respawn rate, question time, ...).
    explicit GulpfinRun(Resource resource, std::function<void(GulpfinGameController*)> tune = DefaultTune)
        : h(Options()), resource_(std::move(resource)) {
        GameEvents::RemoveAllHandlers();
        engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
        // The scene runs without the app's hub, to which its linker would hand the popups.
        h.ExpectLog(engine::LogLevel::Error, "GameUIDatabaseLinker: no hub");
        GulpfinScene::Wiring wiring;
        wiring.loadResourceData = [this](int, std::function<void(const Resource&)> done) {
            Later([this, done] { done(resource_); });
        };
        wiring.downloadResourceInstructionsAssets = [this](const Resource&, std::function<void(const ZeltorKorvo::Web::AssetsData&)> done) {
            Later([this, done] { done({instructionSound, nullptr}); });
        };
        wiring.downloadQuestionAssets = [this](const Question& q, std::function<void(const ZeltorKorvo::Web::AssetsData&)> done) {
            assetsAskedFor.push_back(q.title);
            Later([this, done] { done({questionSound, nullptr}); });
        };
        wiring.showLeaderboard = [this](const GeneralScore& s, std::function<void()> replay, std::function<void()> exit) {
            score = s;
            ++leaderboards;
            replayAction = std::move(replay);
            exitAction = std::move(exit);
        };
        wiring.exitGame = [this] { ++exits; };
        GulpfinScene::Register(wiring);
        h.LoadScene(GulpfinGameController::kSceneName, [wiring, tune](engine::Scene& scene) {
            engine::GameObject::Create("Localization")->AddComponent<LocalizationManger>();
            auto* controller = GulpfinScene::Build(scene, wiring);
            if (tune) tune(controller);
        });
        // Start asks for the resource; then it arrives, then the instruction assets, then
        // the first question's assets, one frame after another.
        for (int i = 0; i < 4; ++i) Frame();
    }
    ~GulpfinRun() { engine::Time::SetTimeScale(1.0f); }

    static void DefaultTune(GulpfinGameController* c) {
        c->fishRespawnRate = 0.25f;
        c->resetTimer = 10.0f;
    }
    static engine::testing::HarnessOptions Options() {
        engine::testing::HarnessOptions options;
        options.frameDelta = 0.05f;
        return options;
    }

    void Later(std::function<void()> f) { pending_.push_back(std::move(f)); }

    // One frame; replies asked for before it arrive after it.
    void Frame() {
        auto due = std::move(pending_);
        pending_.clear();
        h.StepFrame();
        for (auto& f : due) f();
    }

    GulpfinGameController& game() { return *GulpfinGameController::Instance(); }

    static engine::GameObject* Find(const std::string& path) { return engine::GameObject::Find(path); }
    static bool Shown(const std::string& path) {
        auto* o = Find(path);
        return o != nullptr && o->activeInHierarchy();
    }
    engine::GameObject* player() { return Find("Tank/Player"); }

    // Intro, tutorial and instructions, then play.
    void StartFirstQuestion() {
        game().ShowTutorial();
        game().ShowInstructions();
        game().StartGame();
    }

    // The answer fish now in the tank, in their order under Tank/Fishes.
    std::vector<EnemyManager*> SwimmingFish() {
        std::vector<EnemyManager*> out;
        for (const auto& enemy : Pool()) {
            if (enemy && enemy->gameObject()->activeSelf()) out.push_back(enemy.Get());
        }
        return out;
    }
    // Every answer fish of the scene's pool: the pool is made with the scene and stays
    // (bubbles of eaten fish come and go beside it), so it is gathered once per scene.
    const std::vector<engine::Ref<EnemyManager>>& Pool() {
        engine::GameObject* fishes = Find("Tank/Fishes");
        if (fishes != poolParent_.Get()) {
            poolParent_ = engine::Ref<engine::GameObject>(fishes);
            pool_.clear();
            if (fishes != nullptr) {
                for (auto* t : fishes->transform()->children()) {
                    if (auto* enemy = t->gameObject()->GetComponent<EnemyManager>()) pool_.emplace_back(enemy);
                }
            }
        }
        return pool_;
    }

    // Puts the player's fish on the answer fish for one frame, then back in the middle.
    void Eat(EnemyManager* fish) {
        player()->transform()->SetPosition(fish->transform()->position());
        Frame();
        player()->transform()->SetPosition(kHome);
    }
    // Puts the player's fish on all of them at once for one frame.
    void EatTogether(const std::vector<EnemyManager*>& fish) {
        for (auto* f : fish) f->transform()->SetPosition(kMeeting);
        player()->transform()->SetPosition(kMeeting);
        Frame();
        player()->transform()->SetPosition(kHome);
    }
    // The fish swims into the right edge and leaves the tank.
    void LetGo(EnemyManager* fish) {
        auto* edge = Find("Tank/RightEdge")->GetComponent<ZeltorKorvo::Gulpfin::OutOfBounds>();
        edge->OnTriggerEnter2D(fish->gameObject()->GetComponent<engine::physics::Collider2D>());
    }

    // Plays the question now running until it ends: every fish that comes is eaten when
    // `eat` says so, else let go. Returns false when it did not end within `maxFrames`.
    bool PlayQuestion(const std::function<bool(const EnemyManager&)>& eat, int maxFrames = 4000) {
        const int question = game().currentQuestion;
        for (int i = 0; i < maxFrames; ++i) {
            if (game().currentQuestion != question || game().gameOver) return true;
            Frame();
            for (auto* fish : SwimmingFish()) {
                if (game().currentQuestion != question || game().gameOver) break;
                if (eat(*fish)) {
                    Eat(fish);
                } else {
                    LetGo(fish);
                }
            }
        }
        return false;
    }

    // Plays every question with `eat` and waits for the leaderboard.
    bool PlayAll(const std::function<bool(const EnemyManager&)>& eat) {
        StartFirstQuestion();
        const int questions = static_cast<int>(game().resource.questions.size());
        for (int q = 0; q < questions; ++q) {
            if (!PlayQuestion(eat)) return false;
            if (q + 1 < questions && !game().gameOver) {
                // The next question's assets arrive and its instructions open.
                for (int i = 0; i < 100 && !Shown("Canvas/Instructions"); ++i) Frame();
                if (!Shown("Canvas/Instructions")) return false;
                game().StartGame();
            }
        }
        for (int i = 0; i < 5 && !score; ++i) Frame();
        return score.has_value();
    }

    static constexpr engine::Vector3 kHome{0.0f, -0.5f, 0.0f};
    static constexpr engine::Vector3 kMeeting{0.0f, 2.0f, 0.0f};

    engine::testing::Harness h;
    std::shared_ptr<engine::media::AudioClip> instructionSound = engine::media::AudioClip::Create("instructions", 44100, 1, 22050);
    std::shared_ptr<engine::media::AudioClip> questionSound = engine::media::AudioClip::Create("question", 44100, 1, 22050);
    std::vector<std::string> assetsAskedFor;
    std::optional<GeneralScore> score;
    int leaderboards = 0;
    std::function<void()> replayAction;
    std::function<void()> exitAction;
    int exits = 0;

private:
    Resource resource_;
    std::vector<std::function<void()>> pending_;
    engine::Ref<engine::GameObject> poolParent_;
    std::vector<engine::Ref<EnemyManager>> pool_;
};

inline bool Right(const EnemyManager& f) { return f.isCorrect; }
inline bool Wrong(const EnemyManager& f) { return !f.isCorrect; }

}  // namespace gulpfin_test
