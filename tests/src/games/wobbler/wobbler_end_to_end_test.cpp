// Wobbler played in the app against the in-process service: its row of the game roads,
// and what only Wobbler has (its title's shop and ways out, the guest's end buttons).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/input/key_code.h"
#include "engine/math/color32.h"
#include "engine/physics/box_collider2d.h"
#include "engine/prefs/prefs.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "service/test_server.h"
#include "src/core/ui_database.h"
#include "src/core/zeltor_lib.h"
#include "src/data/persistence.h"
#include "src/data/user.h"
#include "src/games/wobbler/game_controller.h"
#include "src/games/wobbler/load_scene.h"
#include "src/games/wobbler/obstacle_script.h"
#include "src/games/wobbler/player_controller.h"
#include "src/games/wobbler/title_controller.h"
#include "src/games/wobbler/ui_manager.h"
#include "src/games/wobbler/wobbler_art.h"
#include "src/games/wobbler/wobbler_rules.h"
#include "src/games/wobbler/wobbler_title_scene.h"
#include "tests/src/games/game_road.h"

namespace {

using namespace game_roads;
using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::Wobbler::GameController;
using ZeltorKorvo::Wobbler::ObstacleScript;
using ZeltorKorvo::Wobbler::PlayerController;
using ZeltorKorvo::Wobbler::TitleController;
using ZeltorKorvo::Wobbler::WobblerArt;
using ZeltorKorvo::Wobbler::WobblerRules;
using ZeltorKorvo::Wobbler::WobblerTitleScene;
using engine::input::KeyCode;

constexpr int kWobbler = 13;

// What the game sent is what it counted.
Posted Sent() {
    auto* game = GameController::Instance;
    const auto& sent = game->lastScore;
    EXPECT_EQ(sent.score, static_cast<int>(game->coinAmount));
    EXPECT_EQ(sent.number_of_questions, game->timesQuestionWasAsked);
    EXPECT_GE(sent.number_of_questions, 0);
    EXPECT_EQ(sent.number_of_correct_answers, PlayerController::Instance->numberOfCorrectAnswers);
    return {sent.score, sent.number_of_questions, sent.number_of_correct_answers};
}

// Wobbler driven in the served app as a person does: the game picker, the list's card, the
// title screen, and the player flown by holding and releasing Space.
class Wobbler {
public:
    explicit Wobbler(RoadApp& served) : app(served) {}

    // The title screen the game list opens, once it is laid out and takes clicks.
    static bool OnTheTitle() {
        return engine::SceneManager::activeSceneName() == WobblerTitleScene::kSceneName &&
               engine::GameObject::Find("Canvas/PlaySection/PlayButton") != nullptr;
    }
    bool WaitForTheTitle() { return app.WaitFor(&OnTheTitle, 3000); }

    // Presses the title's play button, then the start button of the how-to-play page it
    // opens.
    void PlayFromTheTitle() {
        ASSERT_TRUE(WaitForTheTitle());
        ASSERT_TRUE(app.ui.Click("Canvas/PlaySection/PlayButton"));
        ASSERT_TRUE(ActiveAt("Canvas/HowToPlay")) << "how to fly comes first";
        ASSERT_TRUE(app.ui.Click("Canvas/HowToPlay/StartButton"));
    }

    // Picks Wobbler and the resource, as the game picker and a resource card do (unless a
    // card has opened its title already), plays from its title and waits until the player
    // has appeared, or the empty resource's popup.
    void OpenWobbler(std::int64_t resource) {
        if (engine::SceneManager::activeSceneName() != WobblerTitleScene::kSceneName) {
            RoadApp::ChooseResource(kWobbler, resource);
        }
        ASSERT_NO_FATAL_FAILURE(PlayFromTheTitle());
        ASSERT_TRUE(app.WaitFor([] {
            return engine::SceneManager::activeSceneName() == GameController::kSceneName &&
                   GameController::Instance != nullptr &&
                   (!GameController::Instance->_currentGameData.questions.empty() ||
                    ActiveAt("Canvas/PopUpMessage"));
        }, 3000));
        engine::Random::InitState(11);
    }

    // Picks Wobbler in the game picker and opens the first card of its list, by clicks, up
    // to the title screen; gives the resource id the card chose.
    std::int64_t OpenTitleFromTheList() {
        auto shown = [](const engine::Ref<engine::GameObject>& w) { return Active(w) && !Active(ZeltorLib::UIDatabase()->LoadingWidget); };
        EXPECT_TRUE(app.WaitFor([&] { return shown(ZeltorLib::UIDatabase()->GameSelectionWindow); }, 2000));
        EXPECT_TRUE(app.ui.Click("Canvas/GameSelectionWindow/GameGrid/Wobbler"));
        EXPECT_TRUE(app.ui.Click("Canvas/GameSelectionWindow/LaunchGameButton"));
        return OpenTitleFromTheCard();
    }

    // Opens the first card of Wobbler's list, by a click, up to the title screen; gives the
    // resource id the card chose.
    std::int64_t OpenTitleFromTheCard() {
        auto shown = [](const engine::Ref<engine::GameObject>& w) { return Active(w) && !Active(ZeltorLib::UIDatabase()->LoadingWidget); };
        const char* card = "Canvas/GameListWindow/ResourceList/Content/CardContainer(Clone)/Card(Clone)/Cover";
        EXPECT_TRUE(app.WaitFor([&] { return shown(ZeltorLib::UIDatabase()->GameListWindow) && app.ui.Find(card) != nullptr; }, 2000));
        EXPECT_TRUE(app.ui.Click(card));
        EXPECT_TRUE(WaitForTheTitle());
        return ZeltorLib::Store().GetResourceID();
    }

    // Waits for the played game the title's play button loads.
    void WaitForTheGame() {
        ASSERT_TRUE(app.WaitFor([] {
            return engine::SceneManager::activeSceneName() == GameController::kSceneName &&
                   GameController::Instance != nullptr && !GameController::Instance->_currentGameData.questions.empty();
        }, 3000));
        // The play from here on is the same on every run.
        engine::Random::InitState(11);
    }

    // The list's first card played from the title: gives the resource id.
    std::int64_t OpenWobblerFromTheList() {
        const auto resource = OpenTitleFromTheList();
        PlayFromTheTitle();
        WaitForTheGame();
        return resource;
    }

    void Hold(bool hold) {
        if (hold == holding_) return;
        holding_ = hold;
        if (hold) {
            app.ui.input().KeyDown(KeyCode::Space);
        } else {
            app.ui.input().KeyUp(KeyCode::Space);
        }
    }

    // Steers the player towards height y: Space held while below it.
    void SteerTo(float y) {
        auto* player = PlayerController::Instance;
        if (player != nullptr) Hold(player->transform()->position().y < y);
    }

    // The right (or a wrong) answer's bubble still ahead of the player, if one is flying.
    static engine::GameObject* RightItemAhead(bool right = true) {
        auto* game = GameController::Instance;
        const float px = PlayerController::Instance->transform()->position().x;
        for (std::size_t i = 0; i < game->itemTypes.size(); ++i) {
            auto& item = game->itemTypes[i];
            if (!item->activeSelf() || item->transform()->position().x < px - 0.5f) continue;
            if (!item->GetComponent<engine::physics::BoxCollider2D>()->enabled()) continue;
            const auto& list = game->currentCorrectList;
            const bool isRight = std::find(list.begin(), list.end(), game->itemText[i]->text) != list.end();
            if (isRight == right) return item.Get();
        }
        return nullptr;
    }

    // The nearest flying or running enemy ahead of the player.
    static engine::GameObject* EnemyAhead() {
        auto* game = GameController::Instance;
        const float px = PlayerController::Instance->transform()->position().x;
        engine::GameObject* nearest = nullptr;
        for (auto& enemy : game->enemiesRun) {
            const float x = enemy->transform()->position().x;
            if (!enemy->activeSelf() || x < px) continue;
            if (nearest == nullptr || x < nearest->transform()->position().x) nearest = enemy.Get();
        }
        return nearest;
    }

    // Plays until the leaderboard's score is posted: collects `rightAnswers` right answers
    // (or, with none asked for, `wrongAnswers` wrong ones) first, then flies into the
    // enemies. Every coin change on the way follows the rules:
    // +50 for a right answer or a hit, +500 for a boss, -500 (floored at 0) for a wrong one.
    void PlayUntilTheEnd(int rightAnswers, int wrongAnswers = 0) {
        auto* game = GameController::Instance;
        float coins = game->coinAmount;
        for (int frame = 0; frame < 60 * 50 * 4 && !game->gameOver; ++frame) {
            auto* player = PlayerController::Instance;
            if (player == nullptr) break;
            engine::GameObject* target = nullptr;
            if (player->numberOfCorrectAnswers < rightAnswers) target = RightItemAhead();
            if (rightAnswers == 0 && wrongLosses < wrongAnswers) target = RightItemAhead(false);
            float y = -3.0f;
            if (target == nullptr && player->numberOfCorrectAnswers >= rightAnswers && wrongLosses >= wrongAnswers) {
                target = EnemyAhead();
            }
            if (target != nullptr) y = target->transform()->position().y;
            // Enough right answers: a right bubble close ahead is flown around.
            if (player->numberOfCorrectAnswers >= rightAnswers) {
                if (auto* right = RightItemAhead()) {
                    const auto p = player->transform()->position(), r = right->transform()->position();
                    if (r.x - p.x < 4.0f && std::fabs(r.y - p.y) < 1.6f) y = r.y > p.y ? -3.0f : 6.0f;
                }
            }
            SteerTo(y);
            app.h.StepFrame();
            const float now = game->coinAmount;
            if (now != coins) {
                const float delta = now - coins;
                const bool gain = delta > 0.0f && std::fmod(delta, 50.0f) == 0.0f;
                const bool loss = now == std::max(0.0f, coins - 500.0f);
                EXPECT_TRUE(gain || loss) << coins << " -> " << now;
                if (!gain && loss) ++wrongLosses;
                coins = now;
            }
        }
        Hold(false);
        ASSERT_TRUE(game->gameOver) << "the game did not end";
        ASSERT_TRUE(app.WaitFor([] { return Active(ZeltorLib::UIDatabase()->LeaderboardPopup); }, 1000));
    }

    // The service keeps the last score the game sent, and the leaderboard shows it.
    void ExpectStored(std::int64_t resource) {
        const Posted sent = Sent();
        ASSERT_TRUE(app.WaitFor([&] { return app.LastPosted(resource).score == sent.score; }, 500));
        const Posted stored = app.LastPosted(resource);
        EXPECT_EQ(stored.questions, sent.questions);
        EXPECT_EQ(stored.correct, sent.correct);
        EXPECT_EQ(FinalScore(), std::to_string(sent.score));
    }

    RoadApp& app;
    // Wrong pick-ups seen as coin losses.
    int wrongLosses = 0;

private:
    bool holding_ = false;
};

// The end of the game's high-five and comments buttons: live for a signed-in student,
// grey and inert for the guest.
void ExpectEndButtons(bool live) {
    auto* hud = ZeltorKorvo::Wobbler::UIManager::Instance;
    ASSERT_NE(hud, nullptr);
    for (const char* name : {"HighFiveButton", "ReflectionButton"}) {
        SCOPED_TRACE(name);
        auto* object = engine::GameObject::Find(std::string("Canvas/LeaderboardPopup/Card/") + name);
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(object == hud->HighFiveButton.Get() || object == hud->CommentsButton.Get());
        auto* button = object->GetComponent<engine::ui::Button>();
        auto* image = object->GetComponent<engine::ui::Image>();
        EXPECT_EQ(button->enabled() && button->IsInteractable(), live);
        const engine::Color32 tint(image->color());
        if (live) {
            EXPECT_EQ(tint, engine::Color32(255, 255, 255, 255));
        } else {
            EXPECT_EQ(tint.r, tint.g);
            EXPECT_EQ(tint.g, tint.b);
            EXPECT_LT(tint.r, 140) << "grey";
        }
    }
}

// The first card of the game list, up to its title screen: the resource it chose, a
// seeded one.
int64_t FirstCardsResource(RoadApp& app) {
    const auto resource = Wobbler(app).OpenTitleFromTheList();
    const auto& seeded = app.server.seeded().resourcesByGame.at(kWobbler);
    EXPECT_NE(std::find(seeded.begin(), seeded.end(), resource), seeded.end());
    return resource;
}

void Open(RoadApp& app, int64_t resource) { ASSERT_NO_FATAL_FAILURE(Wobbler(app).OpenWobbler(resource)); }

// A right answer caught, then the enemies flown into; the end buttons are live.
void WinRound(RoadApp& app, int64_t, Posted& expected) {
    ASSERT_FALSE(GameController::Instance->_currentGameData.questions.empty());
    EXPECT_FALSE(GameController::Instance->QuestionLabel->text.empty());
    ASSERT_NO_FATAL_FAILURE(Wobbler(app).PlayUntilTheEnd(1));
    EXPECT_GE(PlayerController::Instance->numberOfCorrectAnswers, 1);
    EXPECT_GE(GameController::Instance->timesQuestionWasAsked, 1);
    expected = Sent();
    ExpectEndButtons(true);
    app.playedController = GameController::Instance;
}

// Replay loads the scene anew, with no coins; the pause menu's exit returns to the list
// the game came from.
void AfterReplay(RoadApp& app, int64_t) {
    const engine::Ref<engine::Component> first = app.playedController;
    ASSERT_TRUE(app.WaitFor([first] { return !first && GameController::Instance != nullptr; }, 500));
    ASSERT_TRUE(app.WaitFor([] { return PlayerController::Instance != nullptr; }, 500));
    EXPECT_FLOAT_EQ(GameController::Instance->coinAmount, 0.0f);
    EXPECT_EQ(PlayerController::Instance->numberOfCorrectAnswers, 0);
    ASSERT_TRUE(app.ui.Click("Canvas/PauseButton"));
    ASSERT_TRUE(app.ui.Click("Canvas/PauseMenu/Card/MenuButton"));
    EXPECT_TRUE(app.WaitFor([] {
        return OnTheStartScene() && ZeltorLib::UIDatabase() != nullptr &&
               Active(ZeltorLib::UIDatabase()->GameListWindow);
    }, 2000));
}

// Wrong answers caught, then the enemies flown into.
void LoseRound(RoadApp& app, int64_t, Posted& expected) {
    ASSERT_FALSE(GameController::Instance->_currentGameData.questions.empty());
    Wobbler wobbler(app);
    ASSERT_NO_FATAL_FAILURE(wobbler.PlayUntilTheEnd(0, 2));
    EXPECT_GE(wobbler.wrongLosses, 1);
    expected = Sent();
}

void IdleBehindThePopup(RoadApp& app) {
    app.Settle(100);
    EXPECT_FALSE(Active(GameController::Instance->PlayerCharacter));
}

bool OnTheTitle() { return Wobbler::OnTheTitle(); }

// The title's quit leads back to the list and never quits the app.
void LeaveForTheList(RoadApp& app, int64_t resource) {
    const auto& seeded = app.server.seeded().resourcesByGame.at(kWobbler);
    EXPECT_NE(std::find(seeded.begin(), seeded.end(), resource), seeded.end());
    ASSERT_TRUE(app.ui.Click("Canvas/PlaySection/QuitButton"));
    EXPECT_TRUE(app.WaitFor(&BackOnTheList, 2000));
    EXPECT_FALSE(engine::Application::quitRequested());
}

// The student signed in by clicks against the in-process service, playing Wobbler.
class WobblerEndToEnd : public ::testing::Test, public RoadApp {
protected:
    WobblerEndToEnd() : RoadApp(Frames(0.02f)) {}

    void SetUp() override { ASSERT_TRUE(SignInAsStudent()); }

    Wobbler w{*this};
};

TEST_F(WobblerEndToEnd, TheListOpensTheTitleWhoseShopSuitsThePlayerForAPlayedGameAndExitReturnsToTheList) {
    engine::Prefs::Current().SetFloat("Coin", 1000.0f);
    const auto resource = w.OpenTitleFromTheList();
    ASSERT_FALSE(HasFailure());
    auto* title = engine::GameObject::Find("TitleController")->GetComponent<TitleController>();
    // The balance shows once the screen has started.
    EXPECT_TRUE(WaitFor([title] { return title->coinAmount->text() == "1000"; }, 10)) << title->coinAmount->text();

    // The shop: the second character is bought, then chosen with a second press.
    ASSERT_TRUE(ui.Click("Canvas/PlaySection/ShopButton"));
    EXPECT_TRUE(title->shopSection->activeSelf());
    EXPECT_FALSE(title->playSection->activeSelf());
    const std::string card2 = "Canvas/ShopSection/Viewport/Strip/Card2";
    ASSERT_TRUE(ui.Click(card2));
    ASSERT_TRUE(title->purchaseOrNot->activeSelf());
    ASSERT_TRUE(ui.Click("Canvas/PurchaseOrNot/Panel/BuyButton"));
    const float left = 1000.0f - static_cast<float>(WobblerRules::CharacterPrice(2));
    EXPECT_FLOAT_EQ(engine::Prefs::Current().GetFloat("Coin"), left);
    EXPECT_EQ(engine::Prefs::Current().GetInt("CharState2"), 1);
    EXPECT_FALSE(title->purchaseOrNot->activeSelf());
    ASSERT_TRUE(ui.Click(card2));
    EXPECT_EQ(engine::Prefs::Current().GetInt("CharacterSelect"), 2);
    ASSERT_TRUE(ui.Click("Canvas/ShopSection/MenuButton"));
    EXPECT_TRUE(title->playSection->activeSelf());

    // Play: the game wears the chosen suit, plays to the leaderboard and adds its coins.
    ASSERT_TRUE(ui.Click("Canvas/PlaySection/PlayButton"));
    ASSERT_TRUE(ui.Click("Canvas/HowToPlay/StartButton"));
    ASSERT_NO_FATAL_FAILURE(w.WaitForTheGame());
    EXPECT_EQ(engine::SceneManager::activeSceneName(), GameController::kSceneName);
    ASSERT_NE(PlayerController::Instance, nullptr);
    const auto suit = WobblerArt::SuitColour(2);
    EXPECT_EQ(PlayerController::Instance->bodyTint, suit);
    ASSERT_NO_FATAL_FAILURE(w.PlayUntilTheEnd(1));
    ASSERT_NO_FATAL_FAILURE(w.ExpectStored(resource));
    EXPECT_FLOAT_EQ(engine::Prefs::Current().GetFloat("Coin"), left + GameController::Instance->coinAmount);

    ASSERT_TRUE(ui.Click("Canvas/LeaderboardPopup/Card/ExitButton"));
    EXPECT_TRUE(WaitFor(&BackOnTheList, 2000));
    EXPECT_FALSE(engine::Application::quitRequested());
}

TEST_F(WobblerEndToEnd, TheTitlesQuitAndEscapeLeadBackToTheListAndNeverQuitTheApp) {
    w.OpenTitleFromTheList();
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(ui.Click("Canvas/PlaySection/QuitButton"));
    EXPECT_TRUE(WaitFor(&BackOnTheList, 2000));
    EXPECT_FALSE(engine::Application::quitRequested());

    // Escape closes the confirmation, then the shop, then leaves the title.
    w.OpenTitleFromTheCard();
    ASSERT_FALSE(HasFailure());
    auto* title = engine::GameObject::Find("TitleController")->GetComponent<TitleController>();
    ASSERT_TRUE(ui.Click("Canvas/PlaySection/ShopButton"));
    ASSERT_TRUE(ui.Click("Canvas/ShopSection/Viewport/Strip/Card3"));
    ASSERT_TRUE(title->purchaseOrNot->activeSelf());
    ui.PressKey(KeyCode::Escape);
    Settle(2);
    EXPECT_FALSE(title->purchaseOrNot->activeSelf());
    EXPECT_TRUE(title->shopSection->activeSelf());
    ui.PressKey(KeyCode::Escape);
    Settle(2);
    EXPECT_FALSE(title->shopSection->activeSelf());
    EXPECT_TRUE(title->playSection->activeSelf());
    EXPECT_EQ(engine::SceneManager::activeSceneName(), WobblerTitleScene::kSceneName);
    ui.PressKey(KeyCode::Escape);
    EXPECT_TRUE(WaitFor(&BackOnTheList, 2000));
    EXPECT_FALSE(engine::Application::quitRequested());
}

// Play first tells how to fly; Escape and its back button return to the title, the
// title's exit goes through its scene loader, and Enter on the page starts the game.
TEST_F(WobblerEndToEnd, PlayFirstTellsHowToFlyWhichEscapeLeavesAndEnterStarts) {
    w.OpenTitleFromTheList();
    ASSERT_FALSE(HasFailure());
    auto* title = engine::GameObject::Find("TitleController")->GetComponent<TitleController>();
    ASSERT_TRUE(ui.Click("Canvas/PlaySection/PlayButton"));
    Settle(2);
    ASSERT_TRUE(ActiveAt("Canvas/HowToPlay"));
    EXPECT_FALSE(title->playSection->activeSelf());
    const std::string text = ComponentAt<engine::ui::Text>("Canvas/HowToPlay/Text")->text();
    EXPECT_NE(text.find("Space"), std::string::npos) << text;
    EXPECT_NE(text.find("click"), std::string::npos) << text;
    ui.PressKey(KeyCode::Escape);
    Settle(2);
    EXPECT_FALSE(ActiveAt("Canvas/HowToPlay"));
    EXPECT_TRUE(title->playSection->activeSelf());
    EXPECT_EQ(engine::SceneManager::activeSceneName(), WobblerTitleScene::kSceneName) << "Escape left only the page";
    ASSERT_TRUE(ui.Click("Canvas/PlaySection/PlayButton"));
    ASSERT_TRUE(ui.Click("Canvas/HowToPlay/BackButton"));
    EXPECT_TRUE(title->playSection->activeSelf());

    ASSERT_TRUE(ui.Click("Canvas/PlaySection/PlayButton"));
    ui.PressKey(KeyCode::Return);
    ASSERT_NO_FATAL_FAILURE(w.WaitForTheGame());
}

// The title's exit is its scene loader's menu request, which leaves for the list.
TEST_F(WobblerEndToEnd, TheTitlesExitIsItsSceneLoadersMenuRequest) {
    w.OpenTitleFromTheList();
    ASSERT_FALSE(HasFailure());
    auto* loader = ComponentAt<ZeltorKorvo::Wobbler::LoadScene>("TitleController");
    ASSERT_NE(loader, nullptr) << "the title carries a LoadScene";
    EXPECT_FALSE(loader->requested());
    EXPECT_NE(loader->exitGame, nullptr) << "it carries the app's way out";
    ASSERT_TRUE(ui.Click("Canvas/PlaySection/QuitButton"));
    EXPECT_TRUE(WaitFor(&BackOnTheList, 2000));
    EXPECT_FALSE(engine::Application::quitRequested());
}

// The same game played by the guest, signed in by the start window's guest button.
class WobblerGuestEndToEnd : public WobblerEndToEnd {
protected:
    void SetUp() override {
        ASSERT_TRUE(Start());
        ASSERT_TRUE(WaitFor([] { return ZeltorLib::UIDatabase() != nullptr && Active(ZeltorLib::UIDatabase()->Start); }));
        ASSERT_TRUE(ui.Click("Canvas/StartWindow/GuestButton"));
        ASSERT_TRUE(WaitFor([] { return Active(ZeltorLib::UIDatabase()->GameSelectionWindow); }, 2000));
        ASSERT_TRUE(ZeltorLib::User().isGuest());
    }
};

TEST_F(WobblerGuestEndToEnd, TheGuestSeesTheHighFiveAndCommentsButtonsGreyAndInertAtTheEnd) {
    w.OpenWobblerFromTheList();
    ASSERT_FALSE(HasFailure());
    // Grey from the start of the game, before the end shows them.
    auto* hud = ZeltorKorvo::Wobbler::UIManager::Instance;
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->HighFiveButton);
    ASSERT_TRUE(hud->CommentsButton);
    EXPECT_EQ(engine::Color32(hud->HighFiveButton->GetComponent<engine::ui::Image>()->color()),
              ZeltorKorvo::Wobbler::UIManager::kGuestTint);
    EXPECT_FALSE(hud->CommentsButton->GetComponent<engine::ui::Button>()->IsInteractable());
    ASSERT_NO_FATAL_FAILURE(w.PlayUntilTheEnd(1));
    ExpectEndButtons(false);
}

}  // namespace

game_roads::GameRoad game_roads::WobblerRoad() {
    return {
        .name = "Wobbler",
        .game = kWobbler,
        .options = RoadApp::Frames(0.02f),
        .scene = GameController::kSceneName,
        .resource = FirstCardsResource,
        .open = Open,
        .winRound = WinRound,
        .afterReplay = AfterReplay,
        .lostResource = [](RoadApp& app) { return app.server.seeded().resourcesByGame.at(kWobbler).back(); },
        .loseRound = LoseRound,
        .emptied = GameRoad::Emptied::kQuestionsRemoved,
        .idleBehindThePopup = IdleBehindThePopup,
        .openedFromTheList = OnTheTitle,
        .leaveForTheList = LeaveForTheList,
    };
}
