#pragma once

// Kartlane's race reached as a person reaches it: built as the app builds it, with the
// string table, a resource handed in by script, and clicks through the customisation, the
// instructions and the first question's popup, on the 540x960 portrait screen.

#include <functional>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "src/core/localization_manger.h"
#include "src/games/kartlane/game_manager.h"
#include "src/games/kartlane/kartlane_scene.h"
#include "tests/screens/screen_player.h"

namespace zeltor_screens {

// One sum with four answers, the first right.
inline ZeltorKorvo::Models::Resource KartlaneSum() {
    ZeltorKorvo::Models::Resource resource;
    resource.title = "Sums";
    resource.description = "Drive through the right answer";
    ZeltorKorvo::Models::Question q;
    q.title = "What is 2 + 3?";
    for (const auto& [text, right] : {std::pair<const char*, bool>{"5", true}, {"6", false}, {"7", false}, {"23", false}}) {
        ZeltorKorvo::Models::Answer a;
        a.text = text;
        a.is_correct = right;
        q.answer.push_back(a);
    }
    resource.questions = {q};
    return resource;
}

inline ZeltorKorvo::Kartlane::GameManager& KartlaneGame() {
    return *engine::GameObject::Find("GameManager")->GetComponent<ZeltorKorvo::Kartlane::GameManager>();
}

// Loads the scene with `resource` and clicks on to the race; false when a step did not
// happen.
[[nodiscard]] inline bool RaceKartlane(ScreenPlayer& screen, const ZeltorKorvo::Models::Resource& resource) {
    using ZeltorKorvo::Kartlane::GameManager;
    using ZeltorKorvo::Kartlane::KartlaneScene;
    engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
    KartlaneScene::Wiring wiring;
    wiring.loadResourceData = [resource](int, std::function<void(const ZeltorKorvo::Models::Resource&)> done) {
        done(resource);
    };
    wiring.showLeaderboard = [](const ZeltorKorvo::Models::GeneralScore&, std::function<void()>, std::function<void()>) {};
    engine::SceneManager::RegisterScene(GameManager::kSceneName, [wiring](engine::Scene& scene) {
        engine::GameObject::Create("Localization")->AddComponent<LocalizationManger>();
        KartlaneScene::Build(scene, wiring);
    });
    if (!screen.player().LoadSceneNow(GameManager::kSceneName)) return false;
    screen.StepFrames(3);
    if (!screen.Click(engine::GameObject::Find("Canvas/Customisation/PlayButton"))) return false;
    screen.StepSeconds(1.1f);
    for (int i = 0; i < 3; ++i) {
        if (!screen.Click(engine::GameObject::Find("Canvas/Customisation/NextButton"))) return false;
    }
    if (!screen.Click(engine::GameObject::Find("Canvas/Customisation/ConfirmDialog/StartButton")) ||
        !screen.Click(engine::GameObject::Find("Canvas/Instructions/StartButton"))) {
        return false;
    }
    if (!screen.RunUntil([] { return KartlaneGame().phase == GameManager::Phase::Question; }, 400)) return false;
    if (!screen.Click(engine::GameObject::Find("Canvas/QuestionPopup/ContinueButton"))) return false;
    screen.StepSeconds(1.2f);
    return KartlaneGame().phase == GameManager::Phase::Racing;
}

}  // namespace zeltor_screens
