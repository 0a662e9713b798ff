#pragma once

// Burstly's scene reached as a person reaches it: built as the app builds it, with the
// string table, a resource handed in by script (pictures drawn here), and clicks from the
// intro through the description panel into play, on the 960x540 landscape screen.

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/media/texture2d.h"
#include "engine/media/sprite.h"
#include "src/core/localization_manger.h"
#include "src/games/burstly/burstly_scene.h"
#include "src/games/burstly/game_controller.h"
#include "tests/screens/screen_player.h"

namespace zeltor_screens {

// Sums like the seeded ones: three short answers, the first right, pictures on the first
// question and its first answer.
inline ZeltorKorvo::Models::Resource BalloonSums(int questions) {
    ZeltorKorvo::Models::Resource resource;
    resource.title = "Play Burstly 1";
    resource.description = "Answer every question";
    resource.resource_image = "cover";
    for (int i = 0; i < questions; ++i) {
        ZeltorKorvo::Models::Question q;
        q.title = "What is " + std::to_string(i + 3) + " + 4?";
        if (i == 0) q.question_image = "question";
        for (int a = 0; a < 3; ++a) {
            ZeltorKorvo::Models::Answer answer;
            answer.text = std::to_string(i + 7 + a);
            answer.is_correct = a == 0;
            if (i == 0 && a == 0) answer.icon = "answer";
            q.answer.push_back(answer);
        }
        resource.questions.push_back(q);
    }
    return resource;
}

// A picture of a given address: a small checked square.
inline std::shared_ptr<engine::media::Sprite> BalloonPicture(const std::string& address) {
    if (address.empty()) return nullptr;
    auto texture = engine::media::Texture2D::Create(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool dark = ((x / 4) + (y / 4)) % 2 == 0;
            texture->SetPixel(x, y, dark ? engine::Color(0.2f, 0.3f, 0.7f, 1.0f) : engine::Color(0.95f, 0.95f, 1.0f, 1.0f));
        }
    }
    return engine::media::Sprite::FromTexture(std::move(texture));
}

// Loads the scene with `resource` and goes on to the description panel; false when a step
// did not happen. `onScore` gets the score the game hands to the leaderboard.
[[nodiscard]] inline bool OpenBurstly(ScreenPlayer& screen, const ZeltorKorvo::Models::Resource& resource,
                                      std::function<void(const ZeltorKorvo::Models::GeneralScore&)> onScore = {}) {
    using ZeltorKorvo::Burstly::BurstlyScene;
    using ZeltorKorvo::Burstly::GameController;
    using Assets = ZeltorKorvo::Web::AssetsData;
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
    BurstlyScene::Wiring wiring;
    wiring.loadResourceData = [resource](int, std::function<void(const ZeltorKorvo::Models::Resource&)> done) { done(resource); };
    wiring.downloadResourceInstructionsAssets = [](const ZeltorKorvo::Models::Resource& r, std::function<void(const Assets&)> done) {
        done(Assets{nullptr, BalloonPicture(r.resource_image)});
    };
    wiring.downloadQuestionAssets = [](const ZeltorKorvo::Models::Question& q, std::function<void(const Assets&)> done) {
        done(Assets{nullptr, BalloonPicture(q.question_image)});
    };
    wiring.downloadAnswerAssets = [](const ZeltorKorvo::Models::Answer& a, std::function<void(const Assets&)> done) {
        done(Assets{nullptr, BalloonPicture(a.icon)});
    };
    wiring.showLeaderboard = [onScore](const ZeltorKorvo::Models::GeneralScore& s, std::function<void()>, std::function<void()>) {
        if (onScore) onScore(s);
    };
    engine::SceneManager::RegisterScene(GameController::kSceneName, [wiring](engine::Scene& scene) {
        engine::GameObject::Create("Localization")->AddComponent<LocalizationManger>();
        BurstlyScene::Build(scene, wiring);
    });
    if (!screen.player().LoadSceneNow(GameController::kSceneName)) return false;
    screen.StepFrames(3);
    return true;
}

inline ZeltorKorvo::Burstly::GameController& BurstlyGame() {
    return *engine::GameObject::Find("GameController")->GetComponent<ZeltorKorvo::Burstly::GameController>();
}

}  // namespace zeltor_screens
