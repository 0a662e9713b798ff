#pragma once

// Letterhive reached as a person reaches it: the scene built as the app builds it, with the
// string table, a resource handed in by script (each word with a picture), and clicks from
// the title screen through the instructions to the first word's card, on the 960x540
// landscape screen.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "src/core/localization_manger.h"
#include "src/games/letterhive/game_controller.h"
#include "src/games/letterhive/letterhive_scene.h"
#include "src/ui/ui_layout.h"
#include "tests/screens/screen_player.h"

namespace zeltor_screens {

inline ZeltorKorvo::Models::Resource LetterhiveWords(const std::vector<std::string>& words) {
    ZeltorKorvo::Models::Resource resource;
    resource.id = 5;
    resource.title = "Play Letterhive 1";
    resource.description = "Spell the animals you see and hear";
    for (const auto& word : words) {
        ZeltorKorvo::Models::Question q;
        q.title = "Spell the word";
        q.description = word;
        resource.questions.push_back(q);
    }
    return resource;
}

// Loads the scene with `resource` in `language` and clicks through to the first word's
// pause card (`mode` is "EasyButton" or "NormalButton"). False when a step did not happen.
[[nodiscard]] inline bool OpenLetterhive(ScreenPlayer& screen, const ZeltorKorvo::Models::Resource& resource,
                                         const std::string& language) {
    using ZeltorKorvo::Letterhive::GameController;
    using ZeltorKorvo::Letterhive::LetterhiveScene;
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
    LetterhiveScene::Wiring wiring;
    wiring.loadResourceData = [resource](int, std::function<void(const ZeltorKorvo::Models::Resource&)> done) {
        done(resource);
    };
    wiring.downloadQuestionAssets = [](const ZeltorKorvo::Models::Question&,
                                       std::function<void(const ZeltorKorvo::Web::AssetsData&)> done) {
        ZeltorKorvo::Web::AssetsData assets;
        assets.image = ZeltorKorvo::UI::UiLayout::SolidSprite(engine::Color(0.9f, 0.3f, 0.2f, 1.0f));
        done(assets);
    };
    wiring.showLeaderboard = [](const ZeltorKorvo::Models::GeneralScore&, std::function<void()>, std::function<void()>) {};
    engine::SceneManager::RegisterScene(GameController::kSceneName, [wiring](engine::Scene& scene) {
        engine::GameObject::Create("Localization")->AddComponent<LocalizationManger>();
        LetterhiveScene::Build(scene, wiring);
    });
    if (!screen.player().LoadSceneNow(GameController::kSceneName)) return false;
    if (LocalizationManger::instance() == nullptr) return false;
    LocalizationManger::instance()->ChangeLanguage(language);
    screen.StepFrames(3);
    return true;
}

[[nodiscard]] inline bool PlayLetterhive(ScreenPlayer& screen, const std::string& mode) {
    if (!screen.Click(engine::GameObject::Find("Canvas/StartScene/" + mode))) return false;
    screen.StepFrames(2);
    if (!screen.Click(engine::GameObject::Find("Canvas/HowToPlay/StartButton"))) return false;
    // The card slides in for a second.
    screen.StepSeconds(1.2f);
    auto* card = engine::GameObject::Find("Canvas/PauseCard");
    return card != nullptr && card->activeInHierarchy();
}

[[nodiscard]] inline bool ResumeLetterhive(ScreenPlayer& screen) {
    engine::Ref<engine::GameObject> card(engine::GameObject::Find("Canvas/PauseCard"));
    if (!card || !screen.Click(engine::GameObject::Find("Canvas/PauseCard/Container/ResumeButton"))) return false;
    screen.StepFrames(2);
    return card && !card->activeInHierarchy();
}

}  // namespace zeltor_screens
