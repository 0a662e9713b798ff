#pragma once

// Wobbler's play view reached as a person reaches it: the scene built as the app builds it,
// with the string table and a resource handed in by script, on the 960x540 landscape
// screen, played until the player has appeared and the question's banner has slid in.

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "src/core/localization_manger.h"
#include "src/games/wobbler/controlled_update.h"
#include "src/games/wobbler/game_controller.h"
#include "src/games/wobbler/wobbler_scene.h"
#include "tests/screens/screen_player.h"

namespace zeltor_screens {

// Sums like the seeded ones: the question on the banner, the right answer first.
inline ZeltorKorvo::Models::Resource WobblerSums(int questions) {
    ZeltorKorvo::Models::Resource resource;
    resource.title = "Play Wobbler 1";
    for (int i = 0; i < questions; ++i) {
        ZeltorKorvo::Models::Question q;
        q.title = "Sums";
        q.description = "What is " + std::to_string(i + 3) + " + 4?";
        for (int a = 0; a < 4; ++a) {
            ZeltorKorvo::Models::Answer answer;
            answer.text = std::to_string(i + 7 + a * 3);
            answer.is_correct = a == 0;
            q.answer.push_back(answer);
        }
        resource.questions.push_back(q);
    }
    return resource;
}

// Loads the scene with `resource` and plays until the banner has arrived. False when a
// step did not happen.
[[nodiscard]] inline bool PlayWobbler(ScreenPlayer& screen, const ZeltorKorvo::Models::Resource& resource) {
    using ZeltorKorvo::Wobbler::GameController;
    using ZeltorKorvo::Wobbler::WobblerScene;
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
    WobblerScene::Wiring wiring;
    wiring.loadResourceData = [resource](int, std::function<void(const ZeltorKorvo::Models::Resource&)> done) {
        done(resource);
    };
    wiring.showLeaderboard = [](const ZeltorKorvo::Models::GeneralScore&, std::function<void()>, std::function<void()>) {};
    engine::SceneManager::RegisterScene(GameController::kSceneName, [wiring](engine::Scene& scene) {
        engine::GameObject::Create("Localization")->AddComponent<LocalizationManger>();
        WobblerScene::Build(scene, wiring);
    });
    if (!screen.player().LoadSceneNow(GameController::kSceneName)) return false;
    return screen.RunUntil(
        [] {
            auto* game = GameController::Instance;
            return game != nullptr && game->timesQuestionWasAsked == 1 &&
                   ZeltorKorvo::Wobbler::ControlledUpdate::_fixedUpdaterRunning;
        },
        600);
}

}  // namespace zeltor_screens
