#pragma once

// Gulpfin reached as a person reaches it: the scene built as the app builds it, with the
// string table and a resource handed in by script, and clicks from the intro through the
// tutorial and the instructions into play, on the 960x540 landscape screen.

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "src/core/localization_manger.h"
#include "src/games/gulpfin/gulpfin_game_controller.h"
#include "src/games/gulpfin/gulpfin_scene.h"
#include "tests/screens/screen_player.h"

namespace zeltor_screens {

// Questions like the seeded ones: a sum with two right and three wrong short answers.
inline ZeltorKorvo::Models::Resource GulpfinSums(int questions) {
    ZeltorKorvo::Models::Resource resource;
    resource.title = "Play Gulpfin 1";
    resource.description = "Answer every question";
    for (int i = 0; i < questions; ++i) {
        ZeltorKorvo::Models::Question q;
        q.title = "Eat the answers to " + std::to_string(i + 3) + " + 4";
        const int sum = i + 7;
        const std::pair<std::string, bool> answers[] = {{std::to_string(sum), true},
                                                        {"4+" + std::to_string(i + 3), true},
                                                        {std::to_string(sum + 1), false},
                                                        {std::to_string(sum + 2), false},
                                                        {"horse", false}};
        for (const auto& [text, right] : answers) {
            ZeltorKorvo::Models::Answer a;
            a.text = text;
            a.is_correct = right;
            q.answer.push_back(a);
        }
        resource.questions.push_back(q);
    }
    return resource;
}

// Loads the scene with `resource`, in the language of the string table that outlives
// scenes (as the hub's does), made on the first load. False when the scene did not load.
// `exit` stands in for the hub's way out of a game, `ended` for its end board (it is handed
// the game's score).
[[nodiscard]] inline bool LoadGulpfin(
    ScreenPlayer& screen, const ZeltorKorvo::Models::Resource& resource, std::function<void()> exit = {},
    std::function<void(const ZeltorKorvo::Models::GeneralScore&)> ended = {}) {
    using ZeltorKorvo::Gulpfin::GulpfinGameController;
    using ZeltorKorvo::Gulpfin::GulpfinScene;
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
    GulpfinScene::Wiring wiring;
    wiring.loadResourceData = [resource](int, std::function<void(const ZeltorKorvo::Models::Resource&)> done) {
        done(resource);
    };
    wiring.showLeaderboard = [ended = std::move(ended)](const ZeltorKorvo::Models::GeneralScore& score,
                                                        std::function<void()>, std::function<void()>) {
        if (ended) ended(score);
    };
    wiring.exitGame = std::move(exit);
    engine::SceneManager::RegisterScene(GulpfinGameController::kSceneName, [wiring](engine::Scene& scene) {
        if (LocalizationManger::instance() == nullptr) {
            auto* table = engine::GameObject::Create("Localization");
            table->AddComponent<LocalizationManger>();
            engine::Object::KeepAcrossScenes(table);
        }
        GulpfinScene::Build(scene, wiring);
    });
    if (!screen.player().LoadSceneNow(GulpfinGameController::kSceneName)) return false;
    screen.StepFrames(3);
    return true;
}

// From the intro to play, by clicks, then `seconds` of play.
[[nodiscard]] inline bool PlayGulpfin(ScreenPlayer& screen, float seconds) {
    for (const char* button : {"Canvas/Intro/PlayButton", "Canvas/Tutorial/NextButton", "Canvas/Instructions/StartButton"}) {
        if (!screen.Click(engine::GameObject::Find(button))) return false;
        screen.StepFrames(2);
    }
    screen.StepSeconds(seconds);
    auto* hud = engine::GameObject::Find("Canvas/GameUI");
    return hud != nullptr && hud->activeInHierarchy();
}

}  // namespace zeltor_screens
