#pragma once

// Dashlo's scene reached as a person reaches it: built as the app builds it, with the
// string table, a resource handed in by script, and clicks from the start button through
// the instructions and the first question into the rolling ball, on the 960x540
// landscape screen.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "src/core/localization_manger.h"
#include "src/games/dashlo/dashlo_scene.h"
#include "src/games/dashlo/game_manager.h"
#include "src/games/dashlo/pause_menu.h"
#include "src/games/dashlo/utils.h"
#include "tests/screens/screen_player.h"

namespace zeltor_screens {

// Two questions of one right and a few wrong answers.
inline ZeltorKorvo::Models::Resource DashloAnimals() {
    ZeltorKorvo::Models::Resource resource;
    resource.title = "Animals";
    resource.description = "Roll the ball onto the coin of the right answer.";
    const std::vector<std::vector<std::string>> questions = {{"Which animal says meow?", "cat", "dog", "cow"},
                                                             {"Which one can fly?", "bird", "fish", "horse"}};
    for (const auto& texts : questions) {
        ZeltorKorvo::Models::Question q;
        q.title = texts[0];
        for (std::size_t i = 1; i < texts.size(); ++i) {
            ZeltorKorvo::Models::Answer a;
            a.text = texts[i];
            a.is_correct = i == 1;
            q.answer.push_back(a);
        }
        resource.questions.push_back(q);
    }
    return resource;
}

inline ZeltorKorvo::Dashlo::GameManager& DashloGame() {
    return *engine::GameObject::Find("GameController")->GetComponent<ZeltorKorvo::Dashlo::GameManager>();
}

// Loads the scene with `resource`, clicks through to the first question and rolls off;
// false when a step did not happen.
[[nodiscard]] inline bool PlayDashlo(ScreenPlayer& screen, const ZeltorKorvo::Models::Resource& resource) {
    using ZeltorKorvo::Dashlo::DashloScene;
    using ZeltorKorvo::Dashlo::GameManager;
    ZeltorKorvo::Dashlo::Utils::Seed(5);
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
    DashloScene::Wiring wiring;
    wiring.loadResourceData = [resource](int, std::function<void(const ZeltorKorvo::Models::Resource&)> done) {
        done(resource);
    };
    wiring.showLeaderboard = [](const ZeltorKorvo::Models::GeneralScore&, std::function<void()>, std::function<void()>) {};
    engine::SceneManager::RegisterScene(GameManager::kSceneName, [wiring](engine::Scene& scene) {
        engine::GameObject::Create("Localization")->AddComponent<LocalizationManger>();
        DashloScene::Build(scene, wiring);
    });
    if (!screen.player().LoadSceneNow(GameManager::kSceneName)) return false;
    screen.StepFrames(3);
    if (!screen.Click(engine::GameObject::Find("Canvas/StartButton"))) return false;
    screen.StepFrames(2);
    if (!screen.Click(engine::GameObject::Find("Canvas/InstructionsPanel/PlayButton"))) return false;
    if (!screen.RunUntil([] { return DashloGame().pauseMenu->questionGoButton->activeInHierarchy(); }, 600)) return false;
    return screen.Click(engine::GameObject::Find("Canvas/PausePanel/GoButton"));
}

}  // namespace zeltor_screens
