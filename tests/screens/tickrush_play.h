#pragma once

// The Tickrush scene on a screen player, taken through its set-up menus by clicks into a
// round of easy addition.

#include <functional>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/input/key_code.h"
#include "src/core/localization_manger.h"
#include "src/games/tickrush/game_controller.h"
#include "src/games/tickrush/tickrush_scene.h"
#include "tests/screens/screen_player.h"

namespace zeltor_screens {

// Loads the scene on its start panel, its texts in `language`.
// `exitGame`, when given, is what leaving the game runs.
[[nodiscard]] inline bool LoadTickrush(ScreenPlayer& screen, const std::string& language = "en",
                                       std::function<void()> exitGame = {}) {
    using ZeltorKorvo::Tickrush::GameController;
    using ZeltorKorvo::Tickrush::TickrushScene;
    engine::Random::InitState(99);
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
    TickrushScene::Wiring wiring;
    wiring.showLeaderboard = [](const ZeltorKorvo::Models::GeneralScore&, std::function<void()>, std::function<void()>) {};
    wiring.exitGame = std::move(exitGame);
    engine::SceneManager::RegisterScene(GameController::kSceneName, [wiring](engine::Scene& scene) {
        engine::GameObject::Create("Localization")->AddComponent<LocalizationManger>();
        TickrushScene::Build(scene, wiring);
    });
    if (!screen.player().LoadSceneNow(GameController::kSceneName)) return false;
    if (LocalizationManger::instance() == nullptr) return false;
    LocalizationManger::instance()->ChangeLanguage(language);
    screen.StepFrames(3);
    return true;
}

[[nodiscard]] inline bool PlayTickrush(ScreenPlayer& screen, const char* operation = "Addition", const char* level = "Easy",
                                       std::function<void()> exitGame = {}) {
    if (!LoadTickrush(screen, "en", std::move(exitGame))) return false;
    auto click = [&screen](const std::string& path) {
        const bool done = screen.Click(engine::GameObject::Find("Canvas/Stage/" + path));
        screen.StepFrames(2);
        return done;
    };
    return click("StartPanel/StartButton") && click(std::string("OperationPanel/") + operation) &&
           click("OperationPanel/OperatorNextButton") && click(std::string("DifficultySelectPanel/") + level + "Button") &&
           click("DifficultySelectPanel/DifficultyNextButton") && click("CustomSelectPanel/PlayButton") &&
           click("TutorialPrompt/NoButton");
}

// A key pressed and let go, a frame each.
inline void PressKey(ScreenPlayer& screen, engine::input::KeyCode key) {
    screen.input().KeyDown(key);
    screen.StepFrame();
    screen.input().KeyUp(key);
    screen.StepFrame();
}

}  // namespace zeltor_screens
