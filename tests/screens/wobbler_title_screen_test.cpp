/*
 * Loads the Wobbler title scene in English and in Spanish, clicks through it as a player would,
 * and puts what appears through legibility and layout checks. One ScreenPlayer in the fixture does
 * the loading, frame stepping, clicking and capturing. A test has to call Open first, since the
 * lookups by path and the controller accessor need a loaded scene. Each further page is then
 * opened by a click, given two frames and asserted active before it is captured and inspected.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/ui/text.h"
#include "src/core/localization_manger.h"
#include "src/core/localized_text.h"
#include "src/games/wobbler/title_controller.h"
#include "src/games/wobbler/wobbler_title_scene.h"
#include "tests/screens/screen_player.h"

namespace {

using ZeltorKorvo::Wobbler::TitleController;
using ZeltorKorvo::Wobbler::WobblerTitleScene;
using zeltor_screens::ScreenPlayer;

// The title screen in each offered language.
class WobblerTitleScreen : public ::testing::TestWithParam<const char*> {
protected:
    // The member screen is already built when this body runs, and the expected error is registered
    // here, before Open can load the scene that logs it.
    WobblerTitleScreen() { screen.ExpectLog(engine::LogLevel::Error, "GameUIDatabaseLinker: no hub"); }

    // The ASSERT macros in here only return from Open, not from the calling test, so callers wrap
    // the call in ASSERT_NO_FATAL_FAILURE to stop there as well.
    void Open() {
        engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
        // The localization object is created before Build so that its component already exists
        // while the title scene is put together.
        engine::SceneManager::RegisterScene(WobblerTitleScene::kSceneName, [](engine::Scene& scene) {
            engine::GameObject::Create("Localization")->AddComponent<LocalizationManger>();
            WobblerTitleScene::Build(scene);
        });
        ASSERT_TRUE(screen.player().LoadSceneNow(WobblerTitleScene::kSceneName));
        screen.StepFrames(3);
        // Stops before the next line would call through a null instance.
        ASSERT_NE(LocalizationManger::instance(), nullptr);
        LocalizationManger::instance()->ChangeLanguage(GetParam());
        // What the app's language event does; this scene runs without the hub that raises it.
        auto* canvas = engine::GameObject::Find("Canvas");
        // One pass covers the labels under the whole canvas. The tests open the shop, purchase and
        // how-to-play pages later without calling UpdateString again.
        for (auto* label : canvas->GetComponentsInChildren<LocalizedText>(true)) label->UpdateString();
        screen.StepFrames(2);
    }
    // The language suffix keeps the two runs apart: "wobbler_title" becomes wobbler_title_en.png
    // or wobbler_title_es.png.
    std::string Shot(const std::string& name) const { return name + "_" + GetParam() + ".png"; }
    // Looks the controller up afresh on each call and dereferences it unchecked, so it may be used
    // only after Open has succeeded.
    TitleController& title() { return *engine::GameObject::Find("TitleController")->GetComponent<TitleController>(); }

    // Every shown text under `root` that lies inside `clip` (the whole screen by default).
    void ExpectTextsLegible(engine::GameObject* root) {
        ScreenPlayer::Legibility rules;
        rules.minPixels = 18.0f;
        for (auto* text : root->GetComponentsInChildren<engine::ui::Text>()) screen.ExpectLegible(text, rules);
    }

    ScreenPlayer screen;
};

// Each TEST_P runs twice, with GetParam giving "en" and then "es". The expected words below treat
// anything other than "es" as English, so another language here needs its own expectations there.
INSTANTIATE_TEST_SUITE_P(Languages, WobblerTitleScreen, ::testing::Values("en", "es"));

TEST_P(WobblerTitleScreen, ThePlaySectionAndTheShopAreReadableAndReachable) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(screen.Capture(Shot("wobbler_title")));
    // The way back to the menu is on screen beside the others, in the language chosen.
    const std::string quit = engine::GameObject::Find("Canvas/PlaySection/QuitButton/Text")->GetComponent<engine::ui::Text>()->text();
    // GetParam is a plain char pointer; wrapping it in std::string makes the comparison look at
    // the characters, not at the addresses.
    EXPECT_EQ(quit, std::string(GetParam()) == "es" ? "Salir" : "Exit");
    ScreenPlayer::ExpectLaidOut({engine::GameObject::Find("Canvas/PlaySection/PlayButton"),
                                 engine::GameObject::Find("Canvas/PlaySection/ShopButton"),
                                 engine::GameObject::Find("Canvas/PlaySection/FeedbackButton"),
                                 engine::GameObject::Find("Canvas/PlaySection/QuitButton")});
    ExpectTextsLegible(title().playSection.Get());
    screen.ExpectTidy(title().playSection.Get());

    // The click needs frames stepped after it before the section is inspected.
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/PlaySection/ShopButton")));
    screen.StepFrames(2);
    ASSERT_TRUE(title().shopSection->activeInHierarchy());
    ASSERT_TRUE(screen.Capture(Shot("wobbler_shop")));
    // The first three cards are in view; the others wait behind the arrows.
    ScreenPlayer::Legibility rules;
    rules.minPixels = 18.0f;
    // The check goes card by card because ExpectTextsLegible on the shop root would also take in
    // texts from cards further along the strip. Cards are numbered from 1.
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
    ASSERT_TRUE(screen.Capture(Shot("wobbler_purchase")));
    ExpectTextsLegible(title().purchaseOrNot.Get());
    screen.ExpectTidy(title().purchaseOrNot.Get());
}

// Play opens a page that tells how to fly, readable, with its way on and its way back.
TEST_P(WobblerTitleScreen, PlayFirstShowsHowToFlyWithAWayOnAndBack) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/PlaySection/PlayButton")));
    screen.StepFrames(2);
    // The pointer is checked first because the next line calls through it.
    ASSERT_NE(title().howToPlay.Get(), nullptr);
    ASSERT_TRUE(title().howToPlay->activeInHierarchy());
    EXPECT_FALSE(title().playSection->activeInHierarchy());
    ASSERT_TRUE(screen.Capture(Shot("wobbler_how_to_play")));
    const bool es = std::string(GetParam()) == "es";
    const std::string text = engine::GameObject::Find("Canvas/HowToPlay/Text")->GetComponent<engine::ui::Text>()->text();
    // The search is case-sensitive, so the page must spell the key with a capital and the click
    // and touch words in lower case. A failure prints the whole text.
    EXPECT_NE(text.find(es ? "Espacio" : "Space"), std::string::npos) << text;
    EXPECT_NE(text.find(es ? "clic" : "click"), std::string::npos) << text;
    EXPECT_NE(text.find(es ? "toca" : "touch"), std::string::npos) << text;
    ScreenPlayer::ExpectLaidOut({engine::GameObject::Find("Canvas/HowToPlay/Title"),
                                 engine::GameObject::Find("Canvas/HowToPlay/Hero"),
                                 engine::GameObject::Find("Canvas/HowToPlay/Text"),
                                 engine::GameObject::Find("Canvas/HowToPlay/StartButton"),
                                 engine::GameObject::Find("Canvas/HowToPlay/BackButton")});
    ExpectTextsLegible(title().howToPlay.Get());
    screen.ExpectTidy(title().howToPlay.Get());

    // Going back must do both halves, show the play section and hide this page, so both states are
    // checked.
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/HowToPlay/BackButton")));
    screen.StepFrames(2);
    EXPECT_TRUE(title().playSection->activeInHierarchy());
    EXPECT_FALSE(title().howToPlay->activeInHierarchy());
}

}  // namespace
