#pragma once

// The Noosle scene on a test harness with scripted services: every reply (the resource, the
// pictures and sounds) arrives on the frame after it was asked for, and the end of the game
// is recorded instead of showing the leaderboard.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/media/audio_clip.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/text.h"
#include "src/games/noosle/key_button.h"
#include "src/games/noosle/noosle_game_controller.h"
#include "src/games/noosle/noosle_scene.h"

namespace noosle_test {

using ZeltorKorvo::Models::Answer;
using ZeltorKorvo::Models::GeneralScore;
using ZeltorKorvo::Models::Question;
using ZeltorKorvo::Models::Resource;
using ZeltorKorvo::Noosle::NoosleGameController;
using ZeltorKorvo::Noosle::NoosleScene;

inline Question WordQuestion(const std::string& title, std::vector<std::string> answers) {
    Question q;
    q.title = title;
    for (auto& text : answers) {
        Answer a;
        a.text = std::move(text);
        a.is_correct = true;
        q.answer.push_back(std::move(a));
    }
    return q;
}

// One question per word, titled "Q1", "Q2", ...
inline Resource Words(const std::vector<std::string>& words) {
    Resource r;
    r.title = "Animals";
    r.description = "Guess the animals";
    for (std::size_t i = 0; i < words.size(); ++i) r.questions.push_back(WordQuestion("Q" + std::to_string(i + 1), {words[i]}));
    return r;
}

class NoosleRun {
public:
    static constexpr const char* kGame = "Canvas/GameUI/";

    explicit NoosleRun(Resource resource) : h(Options()), resource_(std::move(resource)) {
        // The scene runs without the app's hub, to which its linker would hand the popups.
        h.ExpectLog(engine::LogLevel::Error, "GameUIDatabaseLinker: no hub");
        engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
        NoosleScene::Wiring wiring;
        wiring.loadResourceData = [this](int id, std::function<void(const Resource&)> done) {
            requestedIds.push_back(id);
            pending_.push_back([this, done] { done(resource_); });
        };
        wiring.downloadResourceInstructionsAssets = [this](const Resource&,
                                                           std::function<void(const ZeltorKorvo::Web::AssetsData&)> done) {
            pending_.push_back([this, done] {
                ZeltorKorvo::Web::AssetsData assets;
                assets.sound = resourceSound;
                done(assets);
            });
        };
        wiring.downloadQuestionAssets = [this](const Question& q,
                                               std::function<void(const ZeltorKorvo::Web::AssetsData&)> done) {
            fetched.push_back(q.title);
            pending_.push_back([this, done] {
                ZeltorKorvo::Web::AssetsData assets;
                assets.sound = questionSound;
                done(assets);
            });
        };
        wiring.showLeaderboard = [this](const GeneralScore& s, std::function<void()> replay, std::function<void()> exit) {
            score = s;
            replayAction = std::move(replay);
            exitAction = std::move(exit);
        };
        wiring.exitGame = [this] { ++exits; };
        NoosleScene::Register(wiring);
        h.LoadScene(NoosleGameController::kSceneName, [wiring](engine::Scene& scene) { NoosleScene::Build(scene, wiring); });
        Frame();  // Start asks for the resource
        Frame();  // the resource arrives and asks for its media
        Frame();  // the media arrive
    }
    ~NoosleRun() { engine::Time::SetTimeScale(1.0f); }

    static engine::testing::HarnessOptions Options() {
        engine::testing::HarnessOptions options;
        options.frameDelta = 0.05f;
        return options;
    }

    // One frame, then the replies that were due.
    void Frame(float dt = 0.05f) {
        h.StepFrame(dt);
        auto due = std::move(pending_);
        pending_.clear();
        for (auto& f : due) f();
    }
    void Seconds(float seconds, float dt = 0.05f) {
        for (float left = seconds; left > 1e-4f; left -= dt) Frame(std::min(dt, left));
    }

    NoosleGameController& game() {
        auto* object = engine::GameObject::Find("GameController");
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<NoosleGameController>();
    }

    // From the tutorial through the instructions to the first question, clicking.
    void PlayFirstQuestion() {
        ASSERT_TRUE(ui.Click("Canvas/Tutorial/NextButton"));
        ASSERT_TRUE(ui.Click("Canvas/GameInstructions/PlayButton"));
        Frame();  // the question's media arrive
        Seconds(NoosleGameController::kFirstQuestionDelay + 0.05f);
        ASSERT_TRUE(game().timer->running);
    }

    // The key of `character`, wherever its grid is.
    ZeltorKorvo::Noosle::KeyButton* Key(const std::string& character) { return game().KeyFor(character); }

    // Clicks a key as a person does, showing its grid first when it is hidden.
    [[nodiscard]] bool Press(const std::string& character) {
        auto* key = Key(character);
        if (key == nullptr) {
            ADD_FAILURE() << "no key " << character;
            return false;
        }
        const bool letters = key->transform()->parent()->gameObject()->name == "LettersGrid";
        const std::string grid = letters ? "LettersGrid" : "NumbersGrid";
        if (!key->gameObject()->activeInHierarchy()) {
            if (!ui.Click(std::string(kGame) + (letters ? "LettersButton" : "NumbersButton"))) return false;
        }
        return ui.Click(std::string(kGame) + grid + "/Key_" + character);
    }

    std::string Shown() { return game().playerAnswerText->text(); }
    bool Active(const std::string& path) {
        auto* object = engine::GameObject::Find(path);
        return object != nullptr && object->activeInHierarchy();
    }

    engine::testing::Harness h;
    engine::testing::UiDriver ui{h};
    std::vector<int> requestedIds;
    std::vector<std::string> fetched;
    std::shared_ptr<engine::media::AudioClip> resourceSound = engine::media::AudioClip::Create("resource", 22050, 1, 22050);
    std::shared_ptr<engine::media::AudioClip> questionSound = engine::media::AudioClip::Create("question", 22050, 1, 22050);
    std::optional<GeneralScore> score;
    std::function<void()> replayAction;
    std::function<void()> exitAction;
    int exits = 0;

private:
    Resource resource_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace noosle_test
