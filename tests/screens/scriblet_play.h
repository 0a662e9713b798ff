#pragma once

// Scriblet's play view reached as a person reaches it: the scene built as the app builds
// it, with the string table, a resource handed in by script, and clicks from the title
// through the instructions until the first letter is laid out, on the 960x540 screen.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "src/core/localization_manger.h"
#include "src/games/scriblet/game_controller.h"
#include "src/games/scriblet/scriblet_scene.h"
#include "src/games/scriblet/seed2_flower.h"
#include "tests/screens/screen_player.h"

namespace zeltor_screens {

// One question per character, described as the seed describes them.
inline ZeltorKorvo::Models::Resource TracingResource(const std::vector<std::string>& characters) {
    ZeltorKorvo::Models::Resource resource;
    resource.title = "Play Scriblet 1";
    resource.language = 1;
    for (const auto& c : characters) {
        ZeltorKorvo::Models::Question q;
        q.title = c;
        q.description = "Trace the letter " + c;
        ZeltorKorvo::Models::Answer answer;
        answer.text = c;
        answer.is_correct = true;
        q.answer.push_back(answer);
        resource.questions.push_back(q);
    }
    return resource;
}

// Loads the scene with `resource`, clicks through the title and the instructions and waits
// for the question caption to show. False when a step did not happen.
[[nodiscard]] inline bool OpenScriblet(ScreenPlayer& screen, const ZeltorKorvo::Models::Resource& resource) {
    using ZeltorKorvo::Scriblet::GameController;
    using ZeltorKorvo::Scriblet::ScribletScene;
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
    ScribletScene::Wiring wiring;
    wiring.loadResourceData = [resource](int, std::function<void(const ZeltorKorvo::Models::Resource&)> done) {
        done(resource);
    };
    wiring.showLeaderboard = [](const ZeltorKorvo::Models::GeneralScore&, std::function<void()>, std::function<void()>) {};
    ScribletScene::Register(wiring);
    engine::SceneManager::RegisterScene(GameController::kSceneName, [wiring](engine::Scene& scene) {
        engine::GameObject::Create("Localization")->AddComponent<LocalizationManger>();
        ScribletScene::Build(scene, wiring);
    });
    if (!screen.player().LoadSceneNow(GameController::kSceneName)) return false;
    screen.StepFrames(3);
    return true;
}

[[nodiscard]] inline bool StartScriblet(ScreenPlayer& screen) {
    if (!screen.Click(engine::GameObject::Find("Canvas/TitlePanel/PlayButton"))) return false;
    screen.StepFrames(2);
    if (!screen.Click(engine::GameObject::Find("Canvas/InstructionsPanel/StartButton"))) return false;
    return screen.RunUntil([] {
        auto* caption = engine::GameObject::Find("Canvas/GamePanel/FinalResult");
        return caption != nullptr && caption->activeInHierarchy();
    });
}

// Waits until the caption has gone and the letter's seeds are laid out.
[[nodiscard]] inline bool WaitForLetter(ScreenPlayer& screen) {
    return screen.RunUntil(
        [] {
            auto* parent = engine::GameObject::Find("Canvas/GamePanel/PlayField/LetterParent");
            return parent != nullptr && !parent->GetComponentsInChildren<ZeltorKorvo::Scriblet::Seed2Flower>().empty();
        },
        600);
}

}  // namespace zeltor_screens
