#pragma once

// Noosle's play screen reached as a person reaches it: the scene built as the app builds it,
// with the string table, a resource handed in by script, and clicks from the tutorial
// through the instructions to the first question, on the 960x540 landscape screen.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/media/texture2d.h"
#include "engine/media/sprite.h"
#include "src/core/localization_manger.h"
#include "src/games/noosle/noosle_game_controller.h"
#include "src/games/noosle/noosle_scene.h"
#include "tests/screens/screen_player.h"

namespace zeltor_screens {

// Words like the seeded ones, each with a clue and, for the first, a picture.
inline ZeltorKorvo::Models::Resource NoosleWords() {
    ZeltorKorvo::Models::Resource resource;
    resource.title = "Play Noosle 1";
    resource.description = "Answer every question";
    const std::vector<std::pair<std::string, std::string>> words = {
        {"A cold sweet treat", "ice cream"}, {"It says meow", "cat"}, {"How many legs has a spider?", "8"}};
    for (const auto& [clue, word] : words) {
        ZeltorKorvo::Models::Question q;
        q.title = clue;
        ZeltorKorvo::Models::Answer answer;
        answer.text = word;
        answer.is_correct = true;
        q.answer.push_back(answer);
        resource.questions.push_back(q);
    }
    return resource;
}

// A question picture: a sky-blue square with a yellow sun.
inline std::shared_ptr<engine::media::Sprite> NooslePicture() {
    auto texture = engine::media::Texture2D::Create(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const float dx = static_cast<float>(x) - 32.0f, dy = static_cast<float>(y) - 32.0f;
            texture->SetPixel(x, y, dx * dx + dy * dy < 300.0f ? engine::Color(1.0f, 0.85f, 0.1f, 1.0f)
                                                               : engine::Color(0.45f, 0.75f, 1.0f, 1.0f));
        }
    }
    return engine::media::Sprite::FromTexture(std::move(texture));
}

// Loads the scene with `resource` and plays up to its running first question; `onScore` gets
// the score the game hands to the leaderboard. The questions that `pictured` refuses come
// without a picture (without it, every one has one). False when a step did not happen.
[[nodiscard]] inline bool PlayNoosle(ScreenPlayer& screen, const ZeltorKorvo::Models::Resource& resource,
                                     std::function<void(const ZeltorKorvo::Models::GeneralScore&)> onScore,
                                     std::function<bool(const ZeltorKorvo::Models::Question&)> pictured = {}) {
    using ZeltorKorvo::Noosle::NoosleGameController;
    using ZeltorKorvo::Noosle::NoosleScene;
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
    NoosleScene::Wiring wiring;
    wiring.loadResourceData = [resource](int, std::function<void(const ZeltorKorvo::Models::Resource&)> done) {
        done(resource);
    };
    wiring.downloadQuestionAssets = [pictured](const ZeltorKorvo::Models::Question& question,
                                               std::function<void(const ZeltorKorvo::Web::AssetsData&)> done) {
        ZeltorKorvo::Web::AssetsData assets;
        if (!pictured || pictured(question)) assets.image = NooslePicture();
        done(assets);
    };
    wiring.showLeaderboard = [onScore](const ZeltorKorvo::Models::GeneralScore& s, std::function<void()>,
                                       std::function<void()>) {
        if (onScore) onScore(s);
    };
    engine::SceneManager::RegisterScene(NoosleGameController::kSceneName, [wiring](engine::Scene& scene) {
        engine::GameObject::Create("Localization")->AddComponent<LocalizationManger>();
        NoosleScene::Build(scene, wiring);
    });
    if (!screen.player().LoadSceneNow(NoosleGameController::kSceneName)) return false;
    screen.StepFrames(3);
    if (!screen.Click(engine::GameObject::Find("Canvas/Tutorial/NextButton"))) return false;
    screen.StepFrames(2);
    if (!screen.Click(engine::GameObject::Find("Canvas/GameInstructions/PlayButton"))) return false;
    const bool playing = screen.RunUntil([] {
        auto* controller = engine::GameObject::Find("GameController");
        return controller != nullptr && controller->GetComponent<NoosleGameController>()->timer->running;
    });
    screen.StepFrames(3);
    return playing;
}

}  // namespace zeltor_screens
