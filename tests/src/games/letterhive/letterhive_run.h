#pragma once

// Letterhive's scene on a harness with scripted services: the resource and every picture
// and sound arrive on the frame after they were asked for, and the end of the game is
// recorded. Helpers find the letter bees and fly the player's bee into them.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/media/audio_clip.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "engine/media/sprite.h"
#include "src/games/letterhive/follower_bee.h"
#include "src/games/letterhive/game_controller.h"
#include "src/games/letterhive/letterhive_scene.h"
#include "src/games/letterhive/main_bee.h"
#include "src/games/letterhive/wasp.h"
#include "src/games/shell/game_events.h"
#include "src/ui/ui_layout.h"

namespace letterhive_test {

using ZeltorKorvo::Letterhive::FollowerBee;
using ZeltorKorvo::Letterhive::GameController;
using ZeltorKorvo::Letterhive::LetterhiveScene;
using ZeltorKorvo::Letterhive::MainBee;
using ZeltorKorvo::Letterhive::Wasp;
using ZeltorKorvo::Models::GeneralScore;
using ZeltorKorvo::Models::Question;
using ZeltorKorvo::Models::Resource;

inline Resource WordsResource(const std::vector<std::string>& descriptions) {
    Resource r;
    r.id = 77;
    r.title = "Animals";
    r.description = "Spell the animals.";
    for (const auto& d : descriptions) {
        Question q;
        q.title = "Spell the word";
        q.description = d;
        r.questions.push_back(q);
    }
    return r;
}

class LetterhiveRun {
public:
    explicit LetterhiveRun(Resource resource, std::function<void(LetterhiveScene::Wiring&)> extraWiring = {})
        : h(Options()), resource_(std::move(resource)) {
        GameEvents::RemoveAllHandlers();
        // The scene runs without the app's hub, to which its linker would hand the popups.
        h.ExpectLog(engine::LogLevel::Error, "GameUIDatabaseLinker: no hub");
        engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
        LetterhiveScene::Wiring wiring;
        wiring.loadResourceData = [this](int id, std::function<void(const Resource&)> done) {
            requestedIds.push_back(id);
            Later([this, done] { done(resource_); });
        };
        wiring.downloadResourceInstructionsAssets = [this](const Resource&,
                                                           std::function<void(const ZeltorKorvo::Web::AssetsData&)> done) {
            ++instructionDownloads;
            Later([this, done] { done(instructionAssets); });
        };
        wiring.downloadQuestionAssets = [this](const Question& q,
                                               std::function<void(const ZeltorKorvo::Web::AssetsData&)> done) {
            askedQuestions.push_back(q.description);
            Later([this, q, done] {
                ZeltorKorvo::Web::AssetsData assets;
                if (withPictures(q)) assets.image = ZeltorKorvo::UI::UiLayout::SolidSprite(engine::Color(0.2f, 0.6f, 0.9f, 1.0f));
                assets.sound = engine::media::AudioClip::Create("word_" + q.description, 11025, 1, 22050);
                done(assets);
            });
        };
        wiring.showLeaderboard = [this](const GeneralScore& s, std::function<void()> replay, std::function<void()> exit) {
            ++leaderboards;
            score = s;
            replayAction = std::move(replay);
            exitAction = std::move(exit);
        };
        wiring.exitGame = [this] { ++exits; };
        wiring.showErrorPopup = [this](const std::string& message) { errorPopups.push_back(message); };
        if (extraWiring) extraWiring(wiring);
        h.LoadScene(GameController::kSceneName, [wiring](engine::Scene& scene) { LetterhiveScene::Build(scene, wiring); });
        for (int i = 0; i < 4; ++i) Frame();  // the resource, the instructions and the first word's assets
    }
    ~LetterhiveRun() { engine::Time::SetTimeScale(1.0f); }

    static engine::testing::HarnessOptions Options() {
        engine::testing::HarnessOptions options;
        options.frameDelta = 0.02f;
        return options;
    }

    void Later(std::function<void()> f) { pending_.push_back(std::move(f)); }

    void Frame() {
        h.StepFrame();
        auto due = std::move(pending_);
        pending_.clear();
        for (auto& f : due) f();
    }
    void Seconds(float s) {
        const int frames = static_cast<int>(s / 0.02f + 0.5f);
        for (int i = 0; i < frames; ++i) Frame();
    }

    GameController& game() { return *GameController::Instance().Get(); }
    MainBee& bee() { return *MainBee::Instance().Get(); }

    // Title screen, then how to play, then play; the pause card of the first word closes.
    void Begin(bool easy) {
        auto& g = game();
        if (easy) {
            g.SetEasyMode();
        } else {
            g.SetNormalMode();
        }
        g.StartGame();
        Frame();
        Resume();
    }
    bool CardOpen() {
        auto* card = engine::GameObject::Find("Canvas/PauseCard");
        return card != nullptr && card->activeSelf();
    }
    void Resume() {
        ASSERT_TRUE(CardOpen());
        ASSERT_TRUE(ui.Click("Canvas/PauseCard/Container/ResumeButton"));
        ASSERT_FALSE(CardOpen());
        ASSERT_FALSE(bee().CheckPause());
        // The tests here meet bees and wasps at once: the shield after the card closes has
        // tests of its own.
        ASSERT_TRUE(bee().Shielded());
        bee().Shield(0.0f);
    }

    // The letter bees waiting to be collected.
    static std::vector<FollowerBee*> Waiting() {
        std::vector<FollowerBee*> out;
        for (auto* object : engine::GameObject::FindGameObjectsWithTag("Follower")) {
            auto* f = object->GetComponent<FollowerBee>();
            if (f != nullptr && !f->collected && !f->flying() && !object->destroyPending()) out.push_back(f);
        }
        return out;
    }
    std::string Wanted() {
        const auto& letters = game().letters();
        const auto i = static_cast<std::size_t>(game().currentLetterIndex);
        return i < letters.size() ? letters[i] : std::string();
    }
    FollowerBee* RightBee() {
        for (auto* f : Waiting()) {
            if (f->letter() == Wanted()) return f;
        }
        return nullptr;
    }
    FollowerBee* WrongBee() {
        for (auto* f : Waiting()) {
            if (f->letter() != Wanted()) return f;
        }
        return nullptr;
    }

    // Puts the player's bee on the letter bee and lets the physics report the contact.
    void Touch(FollowerBee* target) {
        ASSERT_NE(target, nullptr);
        bee().transform()->SetPosition(target->transform()->position());
        Frame();
        Frame();
    }
    // Keeps the wasps off: every wasp waits far away while the bee is moved.
    static void ParkWasps() {
        for (auto* object : engine::GameObject::FindGameObjectsWithTag("Enemy")) {
            object->transform()->SetPosition(engine::Vector3(0.0f, -40.0f, 0.0f));
        }
    }
    // Collects every letter of the current word, then waits for the next word (closing
    // its card) or the end.
    void SpellWord() {
        const int letters = static_cast<int>(game().letters().size());
        for (int i = 0; i < letters; ++i) {
            SCOPED_TRACE("letter " + std::to_string(i));
            ParkWasps();
            ASSERT_NO_FATAL_FAILURE(Touch(RightBee()));
        }
        Seconds(2.2f);
        if (CardOpen()) Resume();
    }

    // Flies into wrong bees until the lives are gone; when no decoy is left, the right bee
    // brings the next letter and its decoy.
    void LoseWord() {
        for (int guard = 0; guard < 20 && game().lives > 0; ++guard) {
            ParkWasps();
            FollowerBee* wrong = WrongBee();
            ASSERT_NO_FATAL_FAILURE(Touch(wrong != nullptr ? wrong : RightBee()));
        }
        ASSERT_EQ(game().lives, 0);
    }

    engine::testing::Harness h;
    engine::testing::UiDriver ui{h};
    std::vector<int> requestedIds;
    std::vector<std::string> askedQuestions;
    std::vector<std::string> errorPopups;
    int instructionDownloads = 0;
    ZeltorKorvo::Web::AssetsData instructionAssets;
    std::function<bool(const Question&)> withPictures = [](const Question&) { return true; };
    std::optional<GeneralScore> score;
    int leaderboards = 0;
    std::function<void()> replayAction;
    std::function<void()> exitAction;
    int exits = 0;

private:
    Resource resource_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace letterhive_test
