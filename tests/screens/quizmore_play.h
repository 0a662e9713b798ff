#pragma once

// Quizmore's play panel reached as a person reaches it: the scene built as the app builds
// it, with the string table, a resource handed in by script, and clicks from the home panel
// through the instructions to the first question, on the 960x540 landscape screen.

#include <functional>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/input/key_code.h"
#include "src/core/localization_manger.h"
#include "src/games/quizmore/game_controller.h"
#include "src/games/quizmore/quizmore_scene.h"
#include "tests/screens/screen_player.h"

namespace zeltor_screens {

// Questions like the seeded ones: a sum and four numbers, the first one right.
inline ZeltorKorvo::Models::Resource SumsResource(int questions) {
    ZeltorKorvo::Models::Resource resource;
    resource.title = "Play Quizmore 1";
    resource.description = "Answer every question";
    for (int i = 0; i < questions; ++i) {
        ZeltorKorvo::Models::Question q;
        q.title = "What is " + std::to_string(i + 3) + " + 4?";
        for (int a = 0; a < 4; ++a) {
            ZeltorKorvo::Models::Answer answer;
            answer.text = std::to_string(i + 7 + a);
            answer.is_correct = a == 0;
            q.answer.push_back(answer);
        }
        resource.questions.push_back(q);
    }
    return resource;
}

// Loads the scene with `resource` on its home panel; `onScore` gets the score the game hands
// to the leaderboard, `exitGame` (when given) is what leaving the game runs.
[[nodiscard]] inline bool LoadQuizmore(ScreenPlayer& screen, const ZeltorKorvo::Models::Resource& resource,
                                       std::function<void(const ZeltorKorvo::Models::GeneralScore&)> onScore,
                                       std::function<void()> exitGame = {}) {
    using ZeltorKorvo::Quizmore::GameController;
    using ZeltorKorvo::Quizmore::QuizmoreScene;
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
    QuizmoreScene::Wiring wiring;
    wiring.loadResourceData = [resource](int, std::function<void(const ZeltorKorvo::Models::Resource&)> done) {
        done(resource);
    };
    wiring.showLeaderboard = [onScore](const ZeltorKorvo::Models::GeneralScore& s, std::function<void()>,
                                       std::function<void()>) {
        if (onScore) onScore(s);
    };
    wiring.exitGame = std::move(exitGame);
    QuizmoreScene::Register(wiring);
    engine::SceneManager::RegisterScene(GameController::kSceneName, [wiring](engine::Scene& scene) {
        engine::GameObject::Create("Localization")->AddComponent<LocalizationManger>();
        QuizmoreScene::Build(scene, wiring);
    });
    if (!screen.player().LoadSceneNow(GameController::kSceneName)) return false;
    screen.StepFrames(3);
    return true;
}

// Loads the scene with `resource` and plays up to its first question. False when a step did
// not happen.
[[nodiscard]] inline bool PlayQuizmore(ScreenPlayer& screen, const ZeltorKorvo::Models::Resource& resource,
                                       std::function<void(const ZeltorKorvo::Models::GeneralScore&)> onScore,
                                       std::function<void()> exitGame = {}) {
    if (!LoadQuizmore(screen, resource, std::move(onScore), std::move(exitGame))) return false;
    if (!screen.Click(engine::GameObject::Find("Canvas/HomePanel/PlayButton"))) return false;
    screen.StepFrames(2);
    if (!screen.Click(engine::GameObject::Find("Canvas/InstructionsPanel/StartButton"))) return false;
    const bool playing = screen.RunUntil([] {
        auto* panel = engine::GameObject::Find("Canvas/GamePanel");
        return panel != nullptr && panel->activeInHierarchy();
    });
    screen.StepFrames(3);
    return playing;
}

// A key pressed and let go, a frame each.
inline void TapKey(ScreenPlayer& screen, engine::input::KeyCode key) {
    screen.input().KeyDown(key);
    screen.StepFrame();
    screen.input().KeyUp(key);
    screen.StepFrame();
}

}  // namespace zeltor_screens
