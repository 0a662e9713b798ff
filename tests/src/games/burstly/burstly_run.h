#pragma once

// The balloon game's scene on a harness with scripted services: the resource and every
// picture arrive on the frame after they were asked for, and the end of the game is
// recorded. Input goes through the UI driver as a person's taps would.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/media/audio_clip.h"
#include "engine/media/texture2d.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "engine/media/sprite.h"
#include "src/data/resource.h"
#include "src/data/score_records.h"
#include "src/games/burstly/burstly_scene.h"
#include "src/games/burstly/game_controller.h"

namespace burstly_test {

using ZeltorKorvo::Burstly::Balloon;
using ZeltorKorvo::Burstly::BurstlyScene;
using ZeltorKorvo::Burstly::GameController;
using ZeltorKorvo::Models::Answer;
using ZeltorKorvo::Models::GeneralScore;
using ZeltorKorvo::Models::Question;
using ZeltorKorvo::Models::Resource;

// A sum with three answers, the first right; pictures on the question and its first answer
// when `pictures` is set.
inline Question Sum(int n, bool pictures = false, int answers = 3) {
    Question q;
    q.title = "What is " + std::to_string(n) + " + 1?";
    if (pictures) {
        q.question_image = "q" + std::to_string(n) + ".png";
        q.question_sound = "q" + std::to_string(n) + ".wav";
    }
    for (int a = 0; a < answers; ++a) {
        Answer answer;
        answer.text = std::to_string(n + 1 + a);
        answer.is_correct = a == 0;
        if (pictures && a == 0) answer.icon = "a" + std::to_string(n) + ".png";
        q.answer.push_back(answer);
    }
    return q;
}

inline Resource Sums(int questions, bool pictures = false) {
    Resource r;
    r.title = "Balloon sums";
    r.description = "Pop the right sum.";
    r.resource_image = "cover.png";
    r.sound = "cover.wav";
    for (int i = 0; i < questions; ++i) r.questions.push_back(Sum(i + 1, pictures));
    return r;
}

class BurstlyRun {
public:
    // `beforeScene` runs on the booted player before the scene loads (preferences).
    explicit BurstlyRun(Resource resource, std::uint32_t seed = 12345, const std::function<void()>& beforeScene = {})
        : h(Options(seed)), resource_(std::move(resource)) {
        if (beforeScene) beforeScene();
        // The scene runs without the app's hub, to which its linker would hand the popups.
        h.ExpectLog(engine::LogLevel::Error, "GameUIDatabaseLinker: no hub");
        engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
        ui = std::make_unique<engine::testing::UiDriver>(h);
        BurstlyScene::Wiring wiring;
        wiring.loadResourceData = [this](int id, std::function<void(const Resource&)> done) {
            requestedIds.push_back(id);
            Later([this, done] { done(resource_); });
        };
        wiring.downloadResourceInstructionsAssets = [this](const Resource& r, std::function<void(const Assets&)> done) {
            Later([this, r, done] { done(AssetsOf(r.resource_image, r.sound)); });
        };
        wiring.downloadQuestionAssets = [this](const Question& q, std::function<void(const Assets&)> done) {
            ++questionDownloads;
            Later([this, q, done] { done(AssetsOf(q.question_image, q.question_sound)); });
        };
        wiring.downloadAnswerAssets = [this](const Answer& a, std::function<void(const Assets&)> done) {
            Later([this, a, done] { done(AssetsOf(a.icon, a.sound)); });
        };
        wiring.showLeaderboard = [this](const GeneralScore& s, std::function<void()> replay, std::function<void()> exit) {
            score = s;
            replayAction = std::move(replay);
            exitAction = std::move(exit);
        };
        wiring.exitGame = [this] { ++exits; };
        h.LoadScene(GameController::kSceneName, [wiring](engine::Scene& scene) { BurstlyScene::Build(scene, wiring); });
        Frame();  // Start asks for the resource
        Frame();  // the reply arrives
        Frame();  // the intro's picture and sound arrive
    }
    ~BurstlyRun() {
        h.Shutdown();
        ui.reset();
    }
    BurstlyRun(const BurstlyRun&) = delete;
    BurstlyRun& operator=(const BurstlyRun&) = delete;

    using Assets = ZeltorKorvo::Web::AssetsData;

    static engine::testing::HarnessOptions Options(std::uint32_t seed) {
        engine::testing::HarnessOptions options;
        options.randomSeed = seed;
        return options;
    }

    // A picture and a sound for every address that is not empty.
    Assets AssetsOf(const std::string& picture, const std::string& sound) {
        Assets assets;
        if (!picture.empty()) {
            assets.image = engine::media::Sprite::FromTexture(engine::media::Texture2D::Create(8, 8));
            pictures[picture] = assets.image;
        }
        if (!sound.empty()) {
            assets.sound = engine::media::AudioClip::Create(sound, 2205, 1, 22050);
            sounds[sound] = assets.sound;
        }
        return assets;
    }

    void Later(std::function<void()> f) { pending_.push_back(std::move(f)); }

    // One frame; replies asked for before it arrive after it.
    void Frame() {
        h.StepFrame();
        auto due = std::move(pending_);
        pending_.clear();
        for (auto& f : due) f();
        Watch();
    }

    bool Until(const std::function<bool()>& pred, int maxFrames = 1200) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            Frame();
        }
        return pred();
    }

    void Seconds(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) Frame();
    }

    GameController& game() {
        auto* object = engine::GameObject::Find("GameController");
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<GameController>();
    }

    engine::GameObject* Find(const std::string& path) { return engine::GameObject::Find(path); }

    // Taps the object's centre (down, a frame, up, a frame), then lets replies in.
    void Tap(engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        ui->ClickAt(ui->CenterOf(object));
        Watch();
        auto due = std::move(pending_);
        pending_.clear();
        for (auto& f : due) f();
    }
    void Tap(const std::string& path) { Tap(Find(path)); }

    // From the intro through the description panel to play.
    void Begin() {
        Tap("Canvas/IntroUI/Card/PlayButton");
        Seconds(0.6f);  // the play screen slides in
        Tap("Canvas/GameUI/DescriptionPanel/StartButton");
    }

    static float Height(const Balloon* balloon) { return balloon->transform()->position().y; }
    static float Middle() { return static_cast<float>(engine::Screen::height()) * 0.5f; }

    // Waits until the question balloon rises and has passed the middle of the screen.
    bool QuestionAtTheMiddle() {
        return Until([this] {
            auto* b = game().questionBalloon();
            return b != nullptr && b->ready() && b->gameObject()->activeInHierarchy() && Height(b) > Middle() + 30.0f;
        });
    }
    bool AnswersAtTheMiddle() {
        return Until([this] {
            const auto& answers = game().answerBalloons();
            return !answers.empty() && answers.front() && answers.front()->ready() &&
                   Height(answers.front().Get()) > Middle() + 30.0f;
        });
    }
    Balloon* AnswerWhere(bool right) {
        for (const auto& b : game().answerBalloons()) {
            if (b && b->isCorrect == right) return b.Get();
        }
        return nullptr;
    }
    // Waits for the feedback of the question being decided to come and go.
    bool FeedbackDone() {
        const int before = feedbacks;
        return Until([this, before] { return feedbacks > before && !FeedbackShowing(); });
    }
    bool FeedbackShowing() {
        auto* f = Find("Canvas/GameUI/AnswerFeedback");
        return f != nullptr && f->activeInHierarchy();
    }

    engine::testing::Harness h;
    std::unique_ptr<engine::testing::UiDriver> ui;
    std::vector<int> requestedIds;
    int questionDownloads = 0;
    std::optional<GeneralScore> score;
    std::function<void()> replayAction;
    std::function<void()> exitAction;
    int exits = 0;
    // Times the feedback came up, and the outcome it showed each time.
    int feedbacks = 0;
    std::vector<bool> shownOutcomes;
    std::map<std::string, std::shared_ptr<engine::media::Sprite>> pictures;
    std::map<std::string, std::shared_ptr<engine::media::AudioClip>> sounds;

private:
    void Watch() {
        const bool showing = FeedbackShowing();
        if (showing && !wasShowing_) {
            ++feedbacks;
            shownOutcomes.push_back(GameController::lastAnswerWasCorrect);
        }
        wasShowing_ = showing;
    }

    Resource resource_;
    std::vector<std::function<void()>> pending_;
    bool wasShowing_ = false;
};

}  // namespace burstly_test
