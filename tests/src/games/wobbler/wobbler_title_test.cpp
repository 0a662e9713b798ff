/*
 * Drives the title screen through its shop, its how-to-play page and its two ways out, to the game
 * and back to the menu. TitleRun writes the preferences, builds the scene without a door and steps
 * it. The tests then call the controller's handlers or click through a UiDriver, and read the
 * result from the preferences, the active objects and the scenes that get built. Coins, ownership
 * and the chosen character live in the preferences, so a purchase is checked both there and on the
 * screen. The test of leaving through the app's door builds its own scene, because the door has to
 * be passed to Build.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "src/games/shell/game_door.h"
#include "src/games/wobbler/load_scene.h"
#include "src/games/wobbler/title_controller.h"
#include "src/games/wobbler/wobbler_rules.h"
#include "src/games/wobbler/wobbler_title_scene.h"

namespace {

using ZeltorKorvo::Wobbler::LoadScene;
using ZeltorKorvo::Wobbler::TitleController;
using ZeltorKorvo::Wobbler::WobblerRules;
using ZeltorKorvo::Wobbler::WobblerTitleScene;

// The title screen on a harness, with the preferences set before it starts.
class TitleRun {
public:
    // The preferences are written before the scene loads, because the screen shows them as it
    // starts. Arguments left at zero write nothing, so a plain TitleRun sees the missing keys of a
    // fresh install.
    explicit TitleRun(float coins = 0.0f, int owned = 0) {
        h.ExpectLog(engine::LogLevel::Error, "GameUIDatabaseLinker: no hub");
        auto& prefs = engine::Prefs::Current();
        if (coins > 0.0f) prefs.SetFloat("Coin", coins);
        if (owned != 0) prefs.SetInt(TitleController::CharState(owned), 1);
        h.LoadScene(WobblerTitleScene::kSceneName, [](engine::Scene& scene) { WobblerTitleScene::Build(scene); });
        h.StepFrame();
        h.StepFrame();
    }
    // Looked up by name on each call and not checked for null, so it may be used only while the
    // title scene is loaded.
    TitleController& title() {
        return *engine::GameObject::Find("TitleController")->GetComponent<TitleController>();
    }
    // The tests expect 1, which catches an old mark left visible beside the new one.
    int VisibleMarks() {
        int n = 0;
        for (auto& mark : title().checkedCharacter) n += mark->activeSelf() ? 1 : 0;
        return n;
    }
    engine::testing::Harness h;
};

TEST(WobblerTitle, AFreshInstallShowsTheFirstCharacterChosenEveryPriceAndNoCoins) {
    TitleRun run;
    auto& title = run.title();
    EXPECT_EQ(title.coinAmount->text(), "0");
    EXPECT_TRUE(title.checkedCharacter[0]->activeSelf());
    EXPECT_EQ(run.VisibleMarks(), 1);
    // Seven cards carry a price, as the first character is free. Card i belongs to character i +
    // 2, so character 5 is at index 3, while its mark in checkedCharacter is at index 4.
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_TRUE(title.characterPrice[i]->activeSelf());
        EXPECT_FALSE(title.availableCharacter[i]->activeSelf());
    }
    // The fallback of -1 tells a stored 0 from a missing key, so this proves that the start wrote
    // the value.
    EXPECT_EQ(engine::Prefs::Current().GetInt("LanguagePicked", -1), 0);
}

TEST(WobblerTitle, BuyingCharacterFiveWithAThousandCoinsLeavesHundredFiftyAndKeepsTheChoice) {
    TitleRun run(1000.0f);
    auto& title = run.title();
    // Pressing a priced card only opens the question and notes the price of 850. The coins are
    // spent by BuyBtn_Onclick, which leaves 1000 - 850 = 150.
    title.BuyCharacterBtn_Onclick(WobblerRules::CharacterPrice(5));
    ASSERT_TRUE(title.purchaseOrNot->activeSelf());
    EXPECT_EQ(title.currentPrice, 850);
    title.BuyBtn_Onclick();
    EXPECT_FLOAT_EQ(engine::Prefs::Current().GetFloat("Coin"), 150.0f);
    EXPECT_EQ(title.coinAmount->text(), "150");
    EXPECT_EQ(engine::Prefs::Current().GetInt("CharState5"), 1);
    EXPECT_FALSE(title.characterPrice[3]->activeSelf());
    EXPECT_TRUE(title.availableCharacter[3]->activeSelf());
    EXPECT_FALSE(title.purchaseOrNot->activeSelf());
    // Buying does not choose: the first character stays selected, whether its key is missing or
    // holds 1.
    EXPECT_EQ(engine::Prefs::Current().GetInt("CharacterSelect", 1), 1);
    EXPECT_TRUE(title.checkedCharacter[0]->activeSelf());
    // A second press on the owned card chooses it, with one mark left.
    title.BuyCharacterBtn_Onclick(850);
    EXPECT_EQ(engine::Prefs::Current().GetInt("CharacterSelect"), 5);
    EXPECT_TRUE(title.checkedCharacter[4]->activeSelf());
    EXPECT_EQ(run.VisibleMarks(), 1);
}

// At 600 coins the price of 650 is 50 short. The question stays open, the coins and the ownership
// flag stay as they were, and it takes a cancel to close it.
TEST(WobblerTitle, TooFewCoinsBuyNothing) {
    TitleRun run(600.0f);
    auto& title = run.title();
    title.BuyCharacterBtn_Onclick(650);
    title.BuyBtn_Onclick();
    EXPECT_TRUE(title.purchaseOrNot->activeSelf());
    EXPECT_FLOAT_EQ(engine::Prefs::Current().GetFloat("Coin"), 600.0f);
    EXPECT_EQ(engine::Prefs::Current().GetInt("CharState3"), 0);
    title.CancelBtn_Onclick();
    EXPECT_FALSE(title.purchaseOrNot->activeSelf());
    title.BuyCharacterBtn_Onclick(123);  // no character costs that
    EXPECT_FALSE(title.purchaseOrNot->activeSelf());
    EXPECT_EQ(run.VisibleMarks(), 1);
}

TEST(WobblerTitle, OwnedCharactersShowAsOwnedWhenTheScreenStarts) {
    TitleRun run(0.0f, 7);
    EXPECT_FALSE(run.title().characterPrice[5]->activeSelf());
    EXPECT_TRUE(run.title().availableCharacter[5]->activeSelf());
    // Character 7 is at index 5. Its neighbour at index 4 must keep its price, which catches an
    // index that is off by one.
    EXPECT_TRUE(run.title().characterPrice[4]->activeSelf());
}

TEST(WobblerTitle, TheStripSlidesInHalfASecondAndStopsAtItsLimits) {
    TitleRun run;
    auto& title = run.title();
    title.ShopBtn_Onclick();
    EXPECT_TRUE(title.shopSection->activeSelf());
    EXPECT_FALSE(title.playSection->activeSelf());
    const float x0 = title.scrollContent->anchoredPosition().x;
    title.LeftArrowBtn_Onclick();
    // Halfway through the slide the strip must be strictly between its start and its goal, so a
    // jump in one frame would fail.
    run.h.StepSeconds(0.25f);
    EXPECT_LT(title.scrollContent->anchoredPosition().x, x0);
    EXPECT_GT(title.scrollContent->anchoredPosition().x, x0 - 220.0f);
    // The total of 0.55 seconds is past the half second, and the strip must rest exactly 220 to
    // the left without overshooting.
    run.h.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(title.scrollContent->anchoredPosition().x, x0 - 220.0f);
    // Far to the left the strip does not move further.
    title.scrollContent->SetAnchoredPosition(engine::Vector2(-700.0f, title.scrollContent->anchoredPosition().y));
    // At -700 a further move left is refused, and at 700 a further move right. The flag stays
    // false because no slide begins.
    title.LeftArrowBtn_Onclick();
    EXPECT_FALSE(title.isLerping);
    title.scrollContent->SetAnchoredPosition(engine::Vector2(700.0f, title.scrollContent->anchoredPosition().y));
    title.RightArrowBtn_Onclick();
    EXPECT_FALSE(title.isLerping);
    title.MenuBtn_Onclick();
    EXPECT_TRUE(title.playSection->activeSelf());
}

TEST(WobblerTitle, PlayLoadsTheGameSceneAfterASecond) {
    TitleRun run;
    bool built = false;
    // The builder stands in for the game scene and sets the flag when that scene is loaded.
    engine::SceneManager::RegisterScene(run.title().playScene, [&built](engine::Scene&) { built = true; });
    run.title().PlayGameBtn_Onclick();
    // The checks at 0.9 and 1.4 seconds lie on either side of the one-second delay.
    run.h.StepSeconds(0.9f);
    EXPECT_FALSE(built);
    run.h.StepSeconds(0.5f);
    EXPECT_TRUE(built);
}

// The title's exit button is its LoadScene's menu request: with the app's door it leaves
// once through the door, however often it is pressed; Escape takes the same way.
TEST(WobblerTitle, TheExitButtonAndEscapeLeaveThroughTheScenesLoaderOnce) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Escape" : "the exit button");
        // Each way out gets a fresh harness and scene, so a request made by the first cannot count
        // for the second.
        engine::testing::Harness h;
        h.ExpectLog(engine::LogLevel::Error, "GameUIDatabaseLinker: no hub");
        int exits = 0;
        ZeltorKorvo::Games::GameDoor door;
        door.exitGame = [&exits] { ++exits; };
        h.LoadScene(WobblerTitleScene::kSceneName, [door](engine::Scene& scene) { WobblerTitleScene::Build(scene, door); });
        h.StepFrame();
        engine::testing::UiDriver ui(h);
        auto* loader = engine::GameObject::Find("TitleController")->GetComponent<LoadScene>();
        ASSERT_NE(loader, nullptr);
        auto* title = engine::GameObject::Find("TitleController")->GetComponent<TitleController>();
        EXPECT_EQ(title->menuLoader.Get(), loader);
        // The second press comes after the request was made. It must still be accepted, yet the
        // door may be called once only.
        for (int press = 0; press < 2; ++press) {
            if (byKey) {
                EXPECT_TRUE(title->GoBack());
                h.StepFrame();
            } else {
                ASSERT_TRUE(ui.Click("Canvas/PlaySection/QuitButton"));
            }
        }
        EXPECT_TRUE(loader->requested());
        EXPECT_EQ(exits, 1);
        h.StepSeconds(0.5f);
        EXPECT_GT(loader->timeTaken, 0.4f) << "it counts the time the way back takes";
    }
}

// Without the app's door the loader loads its scene, "Menu" unless the scene names another.
TEST(WobblerTitle, WithoutADoorTheLoaderLoadsItsMenuScene) {
    TitleRun run;
    bool built = false;
    engine::SceneManager::RegisterScene("Menu", [&built](engine::Scene&) { built = true; });
    engine::testing::UiDriver ui(run.h);
    ASSERT_TRUE(ui.Click("Canvas/PlaySection/QuitButton"));
    // Three frames are enough here, as the way to the menu has no one-second wait like the way to
    // the game.
    run.h.StepFrames(3);
    EXPECT_TRUE(built);
}

// Play shows how to fly first; its start button loads the game, its back button and Escape
// return to the title, and Enter starts too.
TEST(WobblerTitle, PlayShowsHowToFlyWhoseStartLoadsTheGame) {
    TitleRun run;
    // A counter and not a flag, so that a second load of the game would show.
    int built = 0;
    engine::SceneManager::RegisterScene(run.title().playScene, [&built](engine::Scene&) { ++built; });
    engine::testing::UiDriver ui(run.h);
    TitleController& title = run.title();
    ASSERT_TRUE(ui.Click("Canvas/PlaySection/PlayButton"));
    ASSERT_TRUE(title.howToPlay->activeSelf());
    EXPECT_FALSE(title.playSection->activeSelf());
    // Longer than the one-second delay of a game start, so a start set off by the page itself
    // would be noticed.
    run.h.StepSeconds(1.5f);
    EXPECT_EQ(built, 0) << "the page waits for its start button";
    ASSERT_TRUE(ui.Click("Canvas/HowToPlay/BackButton"));
    EXPECT_TRUE(title.playSection->activeSelf());
    EXPECT_FALSE(title.howToPlay->activeSelf());
    ASSERT_TRUE(ui.Click("Canvas/PlaySection/PlayButton"));
    // From this page GoBack returns to the title, whereas on the title it asks to leave.
    EXPECT_TRUE(title.GoBack());
    EXPECT_TRUE(title.playSection->activeSelf());
    EXPECT_FALSE(title.howToPlay->activeSelf());
    EXPECT_FALSE(title.Submit()) << "Enter starts nothing from the title itself";
    ASSERT_TRUE(ui.Click("Canvas/PlaySection/PlayButton"));
    // Enter and the start button are both used before the delay has passed, so two requests
    // overlap and must end in one load.
    EXPECT_TRUE(title.Submit());
    ASSERT_TRUE(ui.Click("Canvas/HowToPlay/StartButton"));
    run.h.StepSeconds(1.5f);
    EXPECT_EQ(built, 1) << "once, however often it is asked";
}

}  // namespace
