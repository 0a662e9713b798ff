#pragma once

// Peekaroo reached as a person reaches it: the scene built as the app builds it, with the
// string table, a resource handed in by script, the start panel's play button clicked and
// the phone held upright until the first word, on the 960x540 landscape screen.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "src/core/localization_manger.h"
#include "src/games/peekaroo/peekaroo_game_controller.h"
#include "src/games/peekaroo/peekaroo_scene.h"
#include "tests/screens/screen_player.h"

namespace zeltor_screens {

// Words like the seeded ones, the longest the seed has among them.
inline ZeltorKorvo::Models::Resource PeekarooWords(const std::vector<std::string>& words) {
    ZeltorKorvo::Models::Resource resource;
    resource.title = "Play Peekaroo 1";
    for (const auto& word : words) {
        ZeltorKorvo::Models::Question q;
        q.title = word;
        resource.questions.push_back(q);
    }
    return resource;
}

inline ZeltorKorvo::Peekaroo::PeekarooGameController* PeekarooGame() {
    auto* object = engine::GameObject::Find("GameController");
    return object != nullptr ? object->GetComponent<ZeltorKorvo::Peekaroo::PeekarooGameController>() : nullptr;
}

inline ZeltorKorvo::Peekaroo::GameStates PeekarooState() {
    auto* game = PeekarooGame();
    return game != nullptr ? game->state().value_or(ZeltorKorvo::Peekaroo::GameStates::Idle)
                           : ZeltorKorvo::Peekaroo::GameStates::Idle;
}

// Loads the scene with `resource` and waits on its start panel. False when a step did not
// happen.
[[nodiscard]] inline bool OpenPeekaroo(ScreenPlayer& screen, const ZeltorKorvo::Models::Resource& resource,
                                       std::function<void(const ZeltorKorvo::Models::GeneralScore&)> onScore = {}) {
    using ZeltorKorvo::Peekaroo::PeekarooGameController;
    using ZeltorKorvo::Peekaroo::PeekarooScene;
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
    PeekarooScene::Wiring wiring;
    wiring.loadResourceData = [resource](int, std::function<void(const ZeltorKorvo::Models::Resource&)> done) {
        done(resource);
    };
    wiring.showLeaderboard = [onScore](const ZeltorKorvo::Models::GeneralScore& s, std::function<void()>,
                                       std::function<void()>) {
        if (onScore) onScore(s);
    };
    engine::SceneManager::RegisterScene(PeekarooGameController::kSceneName, [wiring](engine::Scene& scene) {
        engine::GameObject::Create("Localization")->AddComponent<LocalizationManger>();
        PeekarooScene::Build(scene, wiring);
    });
    if (!screen.player().LoadSceneNow(PeekarooGameController::kSceneName)) return false;
    screen.StepFrames(3);
    return PeekarooGame() != nullptr && PeekarooGame()->state().has_value();
}

// From the start panel to the first word on the card.
[[nodiscard]] inline bool PlayPeekaroo(ScreenPlayer& screen, const ZeltorKorvo::Models::Resource& resource,
                                       std::function<void(const ZeltorKorvo::Models::GeneralScore&)> onScore = {}) {
    if (!OpenPeekaroo(screen, resource, std::move(onScore))) return false;
    screen.input().SetAcceleration(engine::Vector3(0.0f, -1.0f, 0.0f));
    if (!screen.Click(engine::GameObject::Find("Canvas/StartPanel/PlayButton"))) return false;
    // Get ready and the countdown run on game time; long frames get through them quickly.
    for (int i = 0; i < 200 && PeekarooState() != ZeltorKorvo::Peekaroo::GameStates::Gameplay; ++i) screen.StepFrame(0.05f);
    screen.StepFrames(3);
    return PeekarooState() == ZeltorKorvo::Peekaroo::GameStates::Gameplay;
}

}  // namespace zeltor_screens
