#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/ui/text.h"
#include "src/core/localization_manger.h"
#include "src/games/wobbler/title_controller.h"
#include "src/games/wobbler/wobbler_title_scene.h"
#include "tests/screens/screen_player.h"

namespace {

using ZeltorKorvo::Wobbler::TitleController;
using ZeltorKorvo::Wobbler::WobblerTitleScene;
using zeltor_screens::ScreenPlayer;

class WobblerTitleScreen : public ::testing::Test {
protected:
    void Open() {
        engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
        engine::SceneManager::RegisterScene(WobblerTitleScene::kSceneName, [](engine::Scene& scene) {
            engine::GameObject::Create("Localization")->AddComponent<LocalizationManger>();
            WobblerTitleScene::Build(scene);
        });
        ASSERT_TRUE(screen.player().LoadSceneNow(WobblerTitleScene::kSceneName));
        screen.StepFrames(3);
    }
    TitleController& title() { return *engine::GameObject::Find("TitleController")->GetComponent<TitleController>(); }

    // Every shown text under `root` that lies inside `clip` (the whole screen by default).
    void ExpectTextsLegible(engine::GameObject* root) {
        ScreenPlayer::Legibility rules;
        rules.minPixels = 18.0f;
        for (auto* text : root->GetComponentsInChildren<engine::ui::Text>()) screen.ExpectLegible(text, rules);
    }

    ScreenPlayer screen;
};

TEST_F(WobblerTitleScreen, ThePlaySectionAndTheShopAreReadableAndReachable) {
    Open();
    ASSERT_TRUE(screen.Capture("wobbler_title.png"));
    ExpectTextsLegible(title().playSection.Get());
    screen.ExpectTidy(title().playSection.Get());

    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/PlaySection/ShopButton")));
    screen.StepFrames(2);
    ASSERT_TRUE(title().shopSection->activeInHierarchy());
    ASSERT_TRUE(screen.Capture("wobbler_shop.png"));
    // The first three cards are in view; the others wait behind the arrows.
    ScreenPlayer::Legibility rules;
    rules.minPixels = 18.0f;
    for (int n = 1; n <= 3; ++n) {
        auto* card = engine::GameObject::Find("Canvas/ShopSection/Viewport/Strip/Card" + std::to_string(n));
        ASSERT_NE(card, nullptr);
        for (auto* text : card->GetComponentsInChildren<engine::ui::Text>()) screen.ExpectLegible(text, rules);
    }
    for (const char* path : {"Canvas/ShopSection/Title", "Canvas/ShopSection/MenuButton/Text"}) {
        screen.ExpectLegible(engine::GameObject::Find(path)->GetComponent<engine::ui::Text>(), rules);
    }
    ScreenPlayer::ExpectLaidOut({engine::GameObject::Find("Canvas/ShopSection/LeftArrow"),
                                 engine::GameObject::Find("Canvas/ShopSection/RightArrow"),
                                 engine::GameObject::Find("Canvas/ShopSection/Viewport"),
                                 engine::GameObject::Find("Canvas/ShopSection/MenuButton")});

    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/ShopSection/Viewport/Strip/Card2")));
    screen.StepFrames(2);
    ASSERT_TRUE(title().purchaseOrNot->activeInHierarchy());
    ASSERT_TRUE(screen.Capture("wobbler_purchase.png"));
    ExpectTextsLegible(title().purchaseOrNot.Get());
    screen.ExpectTidy(title().purchaseOrNot.Get());
}

}  // namespace
