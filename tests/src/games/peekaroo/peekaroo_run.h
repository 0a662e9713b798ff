#pragma once

// Peekaroo's scene on a test harness with scripted services: the resource arrives on the
// frame after it was asked for, the end of the game is recorded, the tilt is set by the
// test, and every clip the scene starts is noted by name.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/media/mixer.h"
#include "engine/media/silent_mixer.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/text.h"
#include "src/data/resource.h"
#include "src/data/score_records.h"
#include "src/games/peekaroo/peekaroo_game_controller.h"
#include "src/games/peekaroo/peekaroo_scene.h"

namespace peekaroo_test {

using ZeltorKorvo::Models::GeneralScore;
using ZeltorKorvo::Models::Question;
using ZeltorKorvo::Models::Resource;
using ZeltorKorvo::Peekaroo::GameStates;
using ZeltorKorvo::Peekaroo::PeekarooGameController;
using ZeltorKorvo::Peekaroo::PeekarooScene;
using ZeltorKorvo::Peekaroo::WordStates;

inline Resource Words(const std::vector<std::string>& titles) {
    Resource r;
    r.title = "Animals";
    for (const auto& title : titles) {
        Question q;
        q.title = title;
        r.questions.push_back(q);
    }
    return r;
}

inline Resource CountedWords(int n) {
    std::vector<std::string> titles;
    for (int i = 0; i < n; ++i) titles.push_back("word" + std::to_string(i + 1));
    return Words(titles);
}

// The silent mixer, noting the name of every clip started on it.
class RecordingMixer final : public engine::media::Mixer {
public:
    explicit RecordingMixer(std::vector<std::string>* names, std::function<double()> clock)
        : names_(names), inner_(std::move(clock)) {}
    engine::media::VoiceId Start(std::shared_ptr<const engine::media::AudioClip> clip,
                                 const engine::media::VoiceSettings& settings, int startSample,
                                 float delaySeconds) override {
        if (clip) names_->push_back(clip->name);
        return inner_.Start(std::move(clip), settings, startSample, delaySeconds);
    }
    void Stop(engine::media::VoiceId voice) override { inner_.Stop(voice); }
    void SetPaused(engine::media::VoiceId voice, bool paused) override { inner_.SetPaused(voice, paused); }
    void Configure(engine::media::VoiceId voice, const engine::media::VoiceSettings& s) override {
        inner_.Configure(voice, s);
    }
    void Seek(engine::media::VoiceId voice, int sample) override { inner_.Seek(voice, sample); }
    bool IsActive(engine::media::VoiceId voice) const override { return inner_.IsActive(voice); }
    int Position(engine::media::VoiceId voice) const override { return inner_.Position(voice); }
    int ActiveVoiceCount() const override { return inner_.ActiveVoiceCount(); }
    void SetListenerVolume(float volume) override { inner_.SetListenerVolume(volume); }
    float ListenerVolume() const override { return inner_.ListenerVolume(); }
    void SetListenerPaused(bool paused) override { inner_.SetListenerPaused(paused); }
    bool ListenerPaused() const override { return inner_.ListenerPaused(); }

private:
    std::vector<std::string>* names_;
    engine::media::SilentMixer inner_;
};

class PeekarooRun {
public:
    // Tilts past the thresholds, and upright.
    static constexpr float kFloor = 0.9f;
    static constexpr float kCeiling = -0.9f;

    explicit PeekarooRun(Resource resource, std::function<void(PeekarooGameController*)> setUp = {},
                         engine::testing::HarnessOptions options = Options())
        : h(std::move(options)), resource_(std::move(resource)) {
        // The scene runs without the app's hub, to which its linker would hand the popups.
        h.ExpectLog(engine::LogLevel::Error, "GameUIDatabaseLinker: no hub");
        engine::media::Mixer::Install(std::make_unique<RecordingMixer>(&clips, [this] { return h.realtime(); }));
        PeekarooScene::Wiring wiring;
        wiring.loadResourceData = [this](int id, std::function<void(const Resource&)> done) {
            requestedIds.push_back(id);
            pending_.push_back([this, done] { done(resource_); });
        };
        wiring.showLeaderboard = [this](const GeneralScore& s, std::function<void()> replay, std::function<void()> exit) {
            scores.push_back(s);
            replayAction = std::move(replay);
            exitAction = std::move(exit);
        };
        wiring.exitGame = [this] { ++exits; };
        h.LoadScene(PeekarooGameController::kSceneName, [wiring, setUp](engine::Scene& scene) {
            auto* game = PeekarooScene::Build(scene, wiring);
            if (setUp) setUp(game);
        });
        Frame();  // Start asks for the resource
        Frame();  // the reply arrives
    }
    ~PeekarooRun() {
        engine::Time::SetTimeScale(1.0f);
        // The driver stays installed until the player shuts down.
        h.Shutdown();
    }

    static engine::testing::HarnessOptions Options() {
        engine::testing::HarnessOptions options;
        options.frameDelta = 0.05f;
        return options;
    }

    void Frame() {
        h.StepFrame();
        auto due = std::move(pending_);
        pending_.clear();
        for (auto& f : due) f();
    }

    PeekarooGameController& game() {
        auto* object = engine::GameObject::Find("GameController");
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<PeekarooGameController>();
    }
    GameStates state() { return game().state().value_or(GameStates::Idle); }

    void Tilt(float z) { ui.SetAcceleration(engine::Vector3(0.0f, -1.0f, z)); }
    void Upright() { Tilt(0.0f); }

    // Frames until `pred` holds, at most `seconds` of game time.
    bool RunUntil(const std::function<bool()>& pred, float seconds = 20.0f) {
        for (float t = 0.0f; t <= seconds; t += Options().frameDelta) {
            if (pred()) return true;
            Frame();
        }
        return pred();
    }
    bool RunUntilState(GameStates s, float seconds = 20.0f) {
        return RunUntil([this, s] { return state() == s; }, seconds);
    }

    // Play, upright on the forehead, through the get-ready pause and the countdown to the
    // first word.
    void StartToFirstWord() {
        game().Play();
        Upright();
        ASSERT_TRUE(RunUntilState(GameStates::Gameplay, 10.0f));
    }

    // Tilts for one frame and comes back upright once the result has been shown its second.
    void Answer(float z) {
        const GameStates from = state();
        Tilt(z);
        Frame();
        ASSERT_NE(state(), from) << "the tilt gave no result";
        Upright();
        ASSERT_TRUE(RunUntil([this] { return state() != GameStates::Correct && state() != GameStates::Pass; }, 3.0f));
    }

    // The ending list runs to its continue button.
    bool RunEnding() {
        return RunUntil([this] { return game().continueLeaderboard->activeSelf(); }, 30.0f);
    }

    // The ending list's rows, as their word labels read.
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (auto* row : game().wordRowContainer->children()) {
            auto* label = row->gameObject()->transform()->Find("WordLabel");
            rows.push_back(label != nullptr ? label->gameObject()->GetComponent<engine::ui::Text>()->text() : "(none)");
        }
        return rows;
    }

    int Count(const std::string& clip) const {
        int n = 0;
        for (const auto& name : clips) n += name == clip ? 1 : 0;
        return n;
    }

    engine::testing::Harness h;
    engine::testing::UiDriver ui{h};
    std::vector<int> requestedIds;
    std::vector<GeneralScore> scores;
    std::vector<std::string> clips;
    std::function<void()> replayAction;
    std::function<void()> exitAction;
    int exits = 0;

private:
    Resource resource_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace peekaroo_test
