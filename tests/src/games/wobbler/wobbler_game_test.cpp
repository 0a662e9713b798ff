/*
 * Checks the rules of a flying quiz game by running its scene in a WobblerRun and reading the
 * public fields of the controller, player and HUD. A test moves time on by Frame or Seconds, then
 * brings about one event, either by laying an item or enemy on the player or by calling a method
 * directly. The effects are read across several objects, since one contact can change coins,
 * power-up, lives, question and sound together. Tests that need moving play call WaitForPlay
 * first, because the world is frozen while the player spawns. Stored preferences and the time
 * scale are read through static calls and not through the scene's objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider2d.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/ui_driver.h"
#include "src/games/shell/pop_up_message.h"
#include "engine/core/object_pool.h"
#include "engine/physics/collider2d.h"
#include "src/games/wobbler/boss.h"
#include "src/games/wobbler/bullet.h"
#include "src/games/wobbler/enemy.h"
#include "src/games/wobbler/game_events.h"
#include "src/games/wobbler/sound_manager.h"
#include "src/games/wobbler/wobbler_art.h"
#include "tests/src/games/wobbler/wobbler_run.h"

namespace {

using namespace wobbler_test;
using ZeltorKorvo::Wobbler::Boss;
using ZeltorKorvo::Wobbler::BossType;
using ZeltorKorvo::Wobbler::ControlledUpdate;
using ZeltorKorvo::Wobbler::PowerupState;
using ZeltorKorvo::Wobbler::UIManager;

// Empty references count as inactive, and an empty list gives false. Only an object's own flag is
// read, so a parent that is switched off makes no difference.
bool AnyActive(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    return std::any_of(objects.begin(), objects.end(), [](const auto& o) { return o && o->activeSelf(); });
}

TEST(WobblerGame, AnEmptyResourceShowsThePopupAndNothingStarts) {
    WobblerRun run(Resource{});
    auto& game = run.game();
    ASSERT_TRUE(game.popUpMessage);
    EXPECT_TRUE(game.popUpMessage->gameObject()->activeSelf());
    EXPECT_EQ(game.popUpMessage->messageString, "Resource is Empty");
    EXPECT_EQ(game.popUpMessage->buttonString, "EXIT");
    // Twelve seconds is well past the four after which a first item comes in a filled resource, so
    // a spawn timer that had been started would show here.
    run.Seconds(12.0f);
    EXPECT_FALSE(game.PlayerCharacter->activeSelf());
    EXPECT_FALSE(AnyActive(game.itemTypes));
    EXPECT_FALSE(AnyActive(game.enemiesRun));
    EXPECT_FALSE(AnyActive(game.obstacles));
    // The question counter stays at zero too, so an empty resource cannot add to the number of
    // questions reported.
    EXPECT_EQ(game.timesQuestionWasAsked, 0);
    // Its button leaves the game.
    game.popUpMessage->button->onClick.Invoke();
    EXPECT_EQ(run.exits, 1);
}

TEST(WobblerGame, TheWorldStandsStillUntilTheSpawnHasFinished) {
    WobblerRun run(SumsResource(3));
    ASSERT_TRUE(run.game().PlayerCharacter->activeSelf());
    EXPECT_FALSE(ControlledUpdate::_fixedUpdaterRunning);
    const auto start = run.player().transform()->position();
    // The button goes down while the world is frozen and is not pressed again. The player must
    // stay put now, yet climb once play starts, so the held state has to outlast the spawn.
    run.player().JumpBtnDown();
    run.Seconds(0.8f);
    EXPECT_EQ(run.player().transform()->position(), start);
    // The player fires by itself, so an active bullet here would mean that shooting had begun
    // before the spawn finished.
    EXPECT_FALSE(std::any_of(run.player().bulletPool.begin(), run.player().bulletPool.end(),
                             [](const auto& b) { return b->activeSelf(); }));
    ASSERT_TRUE(run.WaitForPlay());
    run.Seconds(0.5f);
    EXPECT_GT(run.player().transform()->position().y, start.y);  // flying while held
    run.player().JumpBtnUp();
    run.Seconds(2.0f);
    EXPECT_NEAR(run.player().transform()->position().y, -2.05f, 0.1f);  // back on the ground
    EXPECT_EQ(UIManager::Instance->lifeCount, 1);
}

TEST(WobblerGame, TheBannerSlidesInAndTheFirstItemComesFourSecondsAfterLoading) {
    WobblerRun run(SumsResource(3));
    auto& game = run.game();
    EXPECT_EQ(game.questionCount, 1);
    EXPECT_EQ(game.currentCorrectList.size(), 1u);
    EXPECT_EQ(game.currentWrongList.size(), 3u);
    // rfind from position 0 can only match at the start, which makes this a prefix test.
    EXPECT_EQ(game.QuestionLabel->text.rfind("What is ", 0), 0u);
    run.Seconds(2.2f);
    EXPECT_LE(game.QuestionBanner->transform()->position().x, 0.0f);
    // questionCount is already 1 on loading, when the question is picked. timesQuestionWasAsked
    // counts banners that have slid in, so a death in between sees the two differ.
    EXPECT_EQ(game.timesQuestionWasAsked, 1);
    EXPECT_TRUE(game.ShouldSpawnAnswers);
    // This stops at 2.2 + 1.66 = 3.86 s, just before the first item is due. The next 0.2 s leads
    // to 4.06 s, so the item must appear inside that narrow gap.
    run.Seconds(3.9f - 2.2f - 0.04f);
    EXPECT_EQ(run.ActiveItem(), nullptr);
    run.Seconds(0.2f);
    auto* item = run.ActiveItem();
    ASSERT_NE(item, nullptr);
    // Still far to the right, so the item has only just entered and was not left over from
    // earlier.
    EXPECT_GT(item->transform()->position().x, 9.0f);
    // By about 7 s a second item has joined, while the first is still in flight.
    run.Seconds(3.0f);
    int active = 0;
    for (auto& i : game.itemTypes) active += i->activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 2);
}

TEST(WobblerGame, TheFirstQuestionsItemsWearHintColoursAndLaterOnesTheNeutralColour) {
    WobblerRun run(SumsResource(3));
    auto& game = run.game();
    // Raised by hand, because no time has passed for the banner to slide in and the cycle is
    // called directly.
    game.ShouldSpawnAnswers = true;
    for (int i = 0; i < 4; ++i) {
        // Clearing the items before each cycle leaves just the new one active, so ActiveItem
        // cannot return one from an earlier round.
        for (auto& item : game.itemTypes) item->SetActive(false);
        game.AnswerCycle();
        auto* item = run.ActiveItem();
        ASSERT_NE(item, nullptr);
        auto* label = item->GetComponent<ObstacleScript>()->label.Get();
        const auto& right = game.currentCorrectList;
        // Right or wrong is judged by the label's text against the question's list, so the check
        // holds whichever kind the cycle picks.
        const bool isRight = std::find(right.begin(), right.end(), label->text) != right.end();
        EXPECT_EQ(label->color, isRight ? game.correctAnswerColor : game.incorrectAnswerColor) << label->text;
    }
    // Moves on to the second question, where the colours must no longer give the answer away.
    game.DecideThingToPickUp();
    game.ShouldSpawnAnswers = true;
    for (auto& item : game.itemTypes) item->SetActive(false);
    game.AnswerCycle();
    ASSERT_NE(run.ActiveItem(), nullptr);
    EXPECT_EQ(run.ActiveItem()->GetComponent<ObstacleScript>()->label->color, game.nuetralAnswerColor);
    EXPECT_FALSE(game.useAnswerHelper);
}

TEST(WobblerGame, ACycleWithEveryItemInFlightOrNoTextToShowIsSkipped) {
    // The only question has no right answer that is not blank.
    Resource resource;
    // The right answer is made of spaces only and is left out of the list, so this question has
    // wrong answers to show but no right one.
    resource.questions.push_back(MakeQuestion("Pick one", {{"  ", true}, {"2", false}, {"3", false}}));
    WobblerRun run(resource);
    auto& game = run.game();
    EXPECT_TRUE(game.currentCorrectList.empty());
    game.ShouldSpawnAnswers = true;
    // Many rounds, so that the chooser also asks for a right answer. Such a round has no text to
    // show and may leave no item active, hence the condition below.
    for (int i = 0; i < 30; ++i) {
        for (auto& item : game.itemTypes) item->SetActive(false);
        game.AnswerCycle();
        if (auto* item = run.ActiveItem()) {
            const auto& text = item->GetComponent<ObstacleScript>()->label->text;
            EXPECT_TRUE(text == "2" || text == "3") << text;
        }
    }
    for (auto& item : game.itemTypes) item->SetActive(true);
    // Packs the chooser's two fields into one number so that a single comparison sees either
    // change. One wrong answer in a row gives 1 and two give 2, while a right one before adds 100.
    const int before = game.answerChooser.wrongAnswerCount + (game.answerChooser.previousWasCorrect ? 100 : 0);
    game.AnswerCycle();  // returns: nothing free
    const int after = game.answerChooser.wrongAnswerCount + (game.answerChooser.previousWasCorrect ? 100 : 0);
    EXPECT_NE(before, after);  // the streak rule still ran
}

TEST(WobblerGame, ARightPickUpPowersUpSendsTheBannerOffAndBringsTheFirstBoss) {
    WobblerRun run(SumsResource(3));
    ASSERT_TRUE(run.WaitForPlay());
    auto& game = run.game();
    run.Seconds(1.5f);
    // Nothing else on the way, so that only the pick-up pays.
    game.playerSpeed = 0.0f;
    for (auto& o : game.obstacles) o->SetActive(false);
    const float coins = game.coinAmount;
    // The item is given a known right text, so the result does not hang on what the random cycle
    // would have brought.
    auto* item = run.ShowItem(2, game.currentCorrectList.front());
    run.PutOnPlayer(item);
    auto& player = run.player();
    EXPECT_TRUE(player.isPoweredUp);
    EXPECT_EQ(player.numberOfCorrectAnswers, 1);
    EXPECT_FALSE(item->activeSelf());
    EXPECT_FLOAT_EQ(game.coinAmount, coins + 50.0f);
    EXPECT_FALSE(game.ShouldSpawnAnswers);
    EXPECT_EQ(UIManager::Instance->coinText->text(), std::to_string(static_cast<int>(coins) + 50));
    // The power-up counts as a second life: one at the start of play, two while it lasts.
    EXPECT_EQ(UIManager::Instance->lifeCount, 2);
    EXPECT_FLOAT_EQ(UIManager::Instance->playerHPBar->localScale().x, 1.0f);
    run.Seconds(10.0f);
    // Ten seconds are enough for the banner to leave the screen, but not for the boss to come.
    EXPECT_LE(game.QuestionBanner->transform()->position().x, -50.0f);
    EXPECT_FALSE(AnyActive(game.bossMonsters));
    // Keeps the power-up: nothing may hit the player while the boss timer runs.
    for (auto& enemy : game.enemiesRun) enemy->transform()->SetPosition(engine::Vector3(30.0f, 30.0f, 0.0f));
    run.Seconds(9.0f);
    // Checked before the boss, so that a power-up lost to a stray hit is not mistaken for a boss
    // that fails to come.
    ASSERT_TRUE(player.isPoweredUp);
    // 10 + 9 + 1.2 = 20.2 s since the pick-up, just past the twenty seconds the boss waits.
    run.Seconds(1.2f);
    ASSERT_TRUE(game.bossMonsters[0]->activeSelf());
    auto* boss = game.bossMonsters[0]->GetComponent<Boss>();
    EXPECT_EQ(boss->bossType, BossType::Vexaroo);
    EXPECT_EQ(boss->HP, 500);
    EXPECT_TRUE(game.IsThereBoss);
    // The index already points at the next boss while the first is on screen.
    EXPECT_EQ(game.currentBossIndex, 1);
    EXPECT_FLOAT_EQ(game.currentAISpawnMax, 4.5f);
}

TEST(WobblerGame, AWrongPickUpCostsFiveHundredCoinsButNeverGoesBelowZero) {
    struct Case {
        float coins;
        float left;
    };
    // 120 - 500 is floored at 0, 500 - 500 lands exactly on the floor, and 1050 - 500 leaves 550
    // with no floor involved.
    for (const Case c : {Case{120.0f, 0.0f}, Case{500.0f, 0.0f}, Case{1050.0f, 550.0f}}) {
        SCOPED_TRACE(c.coins);
        // Each case gets a fresh game, since the pick-up changes both the item and the coins.
        WobblerRun run(SumsResource(3));
        ASSERT_TRUE(run.WaitForPlay());
        auto& game = run.game();
        game.coinAmount = c.coins;
        auto* item = run.ShowItem(1, game.currentWrongList.front());
        run.PutOnPlayer(item);
        EXPECT_FLOAT_EQ(game.coinAmount, c.left);
        EXPECT_FALSE(run.player().isPoweredUp);
        EXPECT_TRUE(item->activeSelf());  // flies on, red and no longer collectable
        auto* script = item->GetComponent<ObstacleScript>();
        EXPECT_EQ(script->backgroundImage->color, script->backColor);
        EXPECT_FALSE(item->GetComponent<engine::physics::BoxCollider2D>()->enabled());
        // The second contact must cost nothing, because the collider is off. In the third case a
        // second charge would leave 50 instead of 550.
        run.PutOnPlayer(item);
        EXPECT_FLOAT_EQ(game.coinAmount, c.left);
    }
}

TEST(WobblerGame, ThePickUpReadsTheItemsOwnPlaceNotItsName) {
    WobblerRun run(SumsResource(3));
    ASSERT_TRUE(run.WaitForPlay());
    auto& game = run.game();
    // With every item named alike, a slot number read out of the name can no longer be found.
    for (auto& item : game.itemTypes) item->name = "balloon";
    auto* item = run.ShowItem(3, game.currentCorrectList.front());
    // Slot 0 holds a wrong text while slot 3 shows the right one, so a lookup that fell back to
    // the first slot would judge this pick-up wrong.
    game.itemText[0]->text = game.currentWrongList.front();
    run.PutOnPlayer(item);
    EXPECT_TRUE(run.player().isPoweredUp);
    EXPECT_EQ(run.player().numberOfCorrectAnswers, 1);
}

TEST(WobblerGame, ACoinBurstCountsEvenWhenEveryBurstIsInUse) {
    WobblerRun run(SumsResource(1));
    auto& game = run.game();
    // Uses up every burst, so the call below finds no free one to show. The fifty coins must be
    // paid all the same.
    for (auto& effect : game.coinEffect) effect->SetActive(true);
    game.CreateCoinEffect(engine::Vector3::Zero());
    EXPECT_FLOAT_EQ(game.coinAmount, 50.0f);
    // The true argument selects the small explosions, which are a separate set from the coin
    // bursts.
    game.CreateExplosion(true, engine::Vector3::Zero());
    EXPECT_TRUE(AnyActive(game.smallExplosion));
}

TEST(WobblerGame, AnUnpoweredHitEndsTheGameAndTheCoinsJoinTheBalance) {
    engine::testing::Harness* harness = nullptr;
    WobblerRun run(SumsResource(3));
    harness = &run.h;
    (void)harness;
    // Written after the scene has started, so the end must add to the balance stored by then: 100
    // + 250 = 350.
    engine::Prefs::Current().SetFloat("Coin", 100.0f);
    ASSERT_TRUE(run.WaitForPlay());
    auto& game = run.game();
    run.Seconds(2.0f);
    ASSERT_EQ(game.timesQuestionWasAsked, 1);
    // Replaces whatever the two seconds of play earned, so that the posted score is known exactly.
    game.coinAmount = 250.0f;
    auto* enemy = game.enemiesRun[2].Get();  // a flyer
    enemy->SetActive(true);
    run.PutOnPlayer(enemy);
    EXPECT_TRUE(run.player().isDead);
    EXPECT_FALSE(ControlledUpdate::_fixedUpdaterRunning);
    EXPECT_FALSE(enemy->activeSelf());
    // Death and the posting of the score are separate steps: nothing is sent at the moment of the
    // hit, only within the seconds that follow.
    EXPECT_FALSE(run.score.has_value());
    run.Seconds(3.0f);
    ASSERT_TRUE(run.score.has_value());
    EXPECT_EQ(run.score->score, 250);
    EXPECT_EQ(run.score->number_of_questions, 0);  // the question on screen is not counted
    EXPECT_EQ(run.score->number_of_correct_answers, 0);
    EXPECT_FLOAT_EQ(engine::Prefs::Current().GetFloat("Coin"), 350.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(UIManager::Instance->gameOverBG->activeSelf());
    EXPECT_FALSE(UIManager::Instance->hudUI->activeSelf());
    // Exit sets the time running again and leaves.
    run.exitAction();
    EXPECT_EQ(run.exits, 1);
    // The time scale belongs to the engine and not to the scene, so leaving it at zero would
    // freeze whatever comes next.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST(WobblerGame, ADeathBeforeTheFirstBannerCountsNoQuestion) {
    WobblerRun run(SumsResource(3));
    ASSERT_TRUE(run.WaitForPlay());
    auto& game = run.game();
    // No banner has arrived yet, so there is no question on screen to take off the count.
    ASSERT_EQ(game.timesQuestionWasAsked, 0);
    auto* enemy = game.enemiesRun[0].Get();
    enemy->SetActive(true);
    run.PutOnPlayer(enemy);
    ASSERT_TRUE(run.player().isDead);
    // The unanswered question is taken off only if its banner was shown: 1 becomes 0 in the test
    // above, while 0 stays 0 here and never turns into -1.
    EXPECT_EQ(game.timesQuestionWasAsked, 0);
    run.Seconds(3.0f);
    ASSERT_TRUE(run.score.has_value());
    EXPECT_EQ(run.score->number_of_questions, 0);
}

TEST(WobblerGame, ADeathWhileTheNextBannerSlidesInKeepsTheQuestionsShownBefore) {
    WobblerRun run(SumsResource(3));
    ASSERT_TRUE(run.WaitForPlay());
    auto& game = run.game();
    run.Seconds(1.5f);
    ASSERT_EQ(game.timesQuestionWasAsked, 1);
    run.PutOnPlayer(run.ShowItem(0, game.currentCorrectList.front()));
    ASSERT_TRUE(run.player().isPoweredUp);
    // The first hit takes the power-up and brings a new question, the second one kills. Each uses
    // its own enemy, because a hit switches the enemy off.
    for (int hit = 0; hit < 2; ++hit) {
        auto* enemy = game.enemiesRun[static_cast<std::size_t>(2 + hit)].Get();
        enemy->SetActive(true);
        run.PutOnPlayer(enemy);
    }
    ASSERT_TRUE(run.player().isDead);
    run.Seconds(3.0f);
    ASSERT_TRUE(run.score.has_value());
    // The second question's banner had not arrived, so nothing is taken off and the first,
    // answered question still counts.
    EXPECT_EQ(run.score->number_of_questions, 1);
    EXPECT_EQ(run.score->number_of_correct_answers, 1);
}

TEST(WobblerGame, APoweredHitCostsOnlyThePowerUpAndBringsANewQuestion) {
    WobblerRun run(SumsResource(3));
    ASSERT_TRUE(run.WaitForPlay());
    auto& game = run.game();
    run.PutOnPlayer(run.ShowItem(0, game.currentCorrectList.front()));
    ASSERT_TRUE(run.player().isPoweredUp);
    // Read after the pick-up, so that only the question brought by the hit is measured.
    const int questions = game.questionCount;
    auto* enemy = game.enemiesRun[3].Get();
    enemy->SetActive(true);
    run.PutOnPlayer(enemy);
    EXPECT_FALSE(run.player().isPoweredUp);
    EXPECT_FALSE(run.player().isDead);
    EXPECT_EQ(run.player().HP, 1);
    EXPECT_EQ(game.questionCount, questions + 1);
    EXPECT_FALSE(enemy->activeSelf());
    // The bar shows the power-up's strength, so it is empty although the player lives on with 1
    // HP.
    EXPECT_FLOAT_EQ(UIManager::Instance->playerHPBar->localScale().x, 0.0f);
}

TEST(WobblerGame, RunnersAreChosenAmongTheFreeOnesAndTheNinthOnlyWhenAdmitted) {
    WobblerRun run(SumsResource(1));
    auto& game = run.game();
    // The choice is random, so it is repeated often enough that a ninth enemy slipping in would
    // very likely be seen.
    for (int i = 0; i < 200; ++i) {
        game.SpawnRunner();
        for (std::size_t e = 0; e < game.enemiesRun.size(); ++e) {
            auto& enemy = game.enemiesRun[e];
            if (!enemy->activeSelf()) continue;
            // Index 8 is the ninth enemy, which stays barred until useNewEnemies is set.
            EXPECT_NE(e, 8u);
            if (enemy->CompareTag("Run")) {
                EXPECT_FLOAT_EQ(enemy->transform()->position().y, -2.0f);
            }
            // Frees the enemy again, so every round chooses among the full set.
            enemy->SetActive(false);
        }
    }
    for (auto& enemy : game.enemiesRun) enemy->SetActive(true);
    game.enemiesRun[8]->SetActive(false);
    game.SpawnRunner();  // only the ninth is free, and it is not admitted: skipped
    EXPECT_FALSE(game.enemiesRun[8]->activeSelf());
    game.useNewEnemies = true;
    game.SpawnRunner();
    EXPECT_TRUE(game.enemiesRun[8]->activeSelf());
    game.SpawnRunner();  // none free at all: skipped
}

TEST(WobblerGame, OneObstacleIsBroughtPerRequestUntilTheLastOneHasLeft) {
    WobblerRun run(SumsResource(1));
    auto& game = run.game();
    for (auto& o : game.obstacles) o->SetActive(false);
    // Lowered flag means that a request may be served. The first call brings an obstacle and
    // raises it, so the second call does nothing.
    game.IsRespawnObstacle = false;
    game.RespawnObstacle();
    game.RespawnObstacle();
    int active = 0;
    for (auto& o : game.obstacles) active += o->activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 1);
    for (auto& o : game.obstacles) o->SetActive(true);
    game.IsRespawnObstacle = false;
    game.RespawnObstacle();  // every obstacle on its way: skipped, and the next call may try again
    // The flag stands for an obstacle really brought, so it must stay down when none was free.
    EXPECT_FALSE(game.IsRespawnObstacle);
}

TEST(WobblerGame, BossesComeInTheirCycleAndGrowTougherAfterTheBrute) {
    WobblerRun run(SumsResource(1));
    auto& game = run.game();
    ASSERT_TRUE(run.WaitForPlay());
    // The fourth entry is the first boss again, one cycle later: 500 HP has become 625.
    const std::vector<std::pair<BossType, int>> expected = {
        {BossType::Vexaroo, 500}, {BossType::Ploddoc, 750}, {BossType::Gruffwick, 1000}, {BossType::Vexaroo, 625}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        auto& boss = game.bossMonsters[i % 3];
        // Type and HP are read with no frame in between, so switching the boss on must set them at
        // once.
        boss->SetActive(true);
        auto* script = boss->GetComponent<Boss>();
        EXPECT_EQ(script->bossType, expected[i].first);
        EXPECT_EQ(script->HP, expected[i].second);
        boss->SetActive(false);
    }
}

TEST(WobblerGame, AKilledBossPaysFiveHundredAndFallsAway) {
    WobblerRun run(SumsResource(1));
    auto& game = run.game();
    ASSERT_TRUE(run.WaitForPlay());
    // Set directly instead of by a pick-up. The next boss, checked at the end, comes only while
    // the power-up lasts.
    run.player().isPoweredUp = true;
    // Nothing reaches the player while the boss falls.
    run.player().GetComponent<engine::physics::BoxCollider2D>()->SetEnabled(false);
    auto& boss = game.bossMonsters[0];
    boss->SetActive(true);
    auto* script = boss->GetComponent<Boss>();
    run.Seconds(0.5f);
    EXPECT_TRUE(script->isInvulnerable);  // still dropping in
    const float coins = game.coinAmount;
    // Five hits use up the 500 HP of a first boss, so each takes at least 100.
    for (int i = 0; i < 5; ++i) script->TakeDamage();  // hits count while invulnerable
    EXPECT_FALSE(script->isAlive);
    EXPECT_FLOAT_EQ(game.coinAmount, coins + 500.0f);
    // A hit on a boss already dead and falling must not pay the reward again.
    script->TakeDamage();
    EXPECT_FLOAT_EQ(game.coinAmount, coins + 500.0f);  // paid once
    run.Seconds(12.5f);  // falls at one unit a second to below the screen
    EXPECT_FALSE(boss->activeSelf());
    EXPECT_FALSE(game.IsThereBoss);
    // With the power-up still on, the next boss of the cycle comes 20 s after the kill.
    run.Seconds(7.0f);
    // 12.5 + 7 = 19.5 s since the kill, just short of the wait. One more second passes it.
    EXPECT_FALSE(AnyActive(game.bossMonsters));
    run.Seconds(1.0f);
    // The same boss returns because the test switched the first one on by hand, which did not move
    // the game's own place in the cycle.
    EXPECT_TRUE(game.bossMonsters[static_cast<std::size_t>(0)]->activeSelf());
    EXPECT_TRUE(game.IsThereBoss);
}

// A bullet that strikes a boss sparks where its tip touched, from the scene's object pool,
// and the spark goes back to the pool once it has played.
TEST(WobblerGame, ABulletStrikingABossSparksAtItsNoseAndTheSparkReturnsToThePool) {
    WobblerRun run(SumsResource(1));
    auto& game = run.game();
    ASSERT_TRUE(run.WaitForPlay());
    run.player().GetComponent<engine::physics::BoxCollider2D>()->SetEnabled(false);
    auto& boss = game.bossMonsters[0];
    boss->SetActive(true);
    auto* script = boss->GetComponent<Boss>();
    const int hp = script->HP;
    auto* pool = engine::ObjectPool::Instance();
    ASSERT_NE(pool, nullptr);
    // The count before the hit is the measure for both halves: one fewer while the spark plays,
    // the same again afterwards.
    const int ready = pool->PooledCount(0);
    ASSERT_GT(ready, 0);
    auto* bullet = run.player().bulletPool[0].Get();
    bullet->SetActive(true);
    // Three units left of the boss, so a spark placed at the boss's centre would be clearly told
    // from one at the nose.
    bullet->transform()->SetPosition(boss->transform()->position() - engine::Vector3(3.0f, 0.0f, 0.0f));
    auto* shot = bullet->GetComponent<ZeltorKorvo::Wobbler::Bullet>();
    ASSERT_TRUE(shot->NoseOfBullet);
    // Taken before the hit, which switches the bullet off.
    const engine::Vector3 nose = shot->NoseOfBullet->position();
    EXPECT_GT(nose.x, bullet->transform()->position().x) << "the nose is at the front";
    // The contact is reported by hand, so the bullet is still exactly where the nose was measured.
    shot->OnTriggerEnter2D(boss->GetComponent<engine::physics::Collider2D>());
    EXPECT_FALSE(bullet->activeSelf());
    EXPECT_LT(script->HP, hp);
    EXPECT_EQ(pool->PooledCount(0), ready - 1);
    engine::GameObject* spark = nullptr;
    for (auto* object : engine::GameObject::FindGameObjectsWithTag("Untagged")) {
        // Sparks waiting in the pool share the name, so only the one active in the scene is the
        // spark just shown.
        if (object->name == "BossHitEffect" && object->activeInHierarchy()) spark = object;
    }
    ASSERT_NE(spark, nullptr) << "a spark is shown";
    EXPECT_NEAR(spark->transform()->position().x, nose.x, 1e-4f);
    EXPECT_NEAR(spark->transform()->position().y, nose.y, 1e-4f);
    for (auto& blast : game.smallExplosion) EXPECT_FALSE(blast->activeSelf()) << "the spark, not an explosion";
    engine::Ref<engine::GameObject> shown(spark);
    run.Seconds(0.6f);
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_EQ(pool->PooledCount(0), ready) << "back in the pool for the next hit";
}

TEST(WobblerGame, AShotFlyerFreezesAndLeavesItsBulletsFlyingAsLargerCopies) {
    WobblerRun run(SumsResource(1));
    ASSERT_TRUE(run.WaitForPlay());
    auto& game = run.game();
    game.playerSpeed = 0.0f;
    for (auto& o : game.obstacles) o->SetActive(false);
    auto* flyer = game.enemiesRun[2].Get();
    flyer->SetActive(true);
    flyer->transform()->SetPosition(engine::Vector3(6.0f, 3.0f, 0.0f));
    auto* enemy = flyer->GetComponent<ZeltorKorvo::Wobbler::Enemy>();
    auto& shot = enemy->bullets[0];
    shot->SetActive(true);
    // The flyer's shot is put well clear of the flyer, so the player's bullet touches only the
    // flyer.
    shot->transform()->SetPosition(engine::Vector3(3.0f, 3.0f, 0.0f));
    // Kept from before the hit, for comparison with the larger copy.
    const auto shotScale = shot->transform()->localScale();
    const float coins = game.coinAmount;
    auto* bullet = run.player().bulletPool[0].Get();
    bullet->SetActive(true);
    bullet->transform()->SetPosition(flyer->transform()->position());
    run.Frame();
    run.Frame();
    EXPECT_FALSE(flyer->activeSelf());
    EXPECT_FALSE(bullet->activeSelf());
    EXPECT_FALSE(shot->activeSelf());
    // At least fifty, as other earnings in these two frames are not ruled out.
    EXPECT_GE(game.coinAmount, coins + 50.0f);
    EXPECT_TRUE(game.iceCube && game.iceCube->activeSelf());
    engine::GameObject* copy = nullptr;
    for (auto* e : engine::GameObject::FindGameObjectsWithTag("EBullet")) {
        // The original shot is passed over, and the height of 3 picks out the copy that took over
        // its course.
        if (e != shot.Get() && std::fabs(e->transform()->position().y - 3.0f) < 0.01f) copy = e;
    }
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->transform()->localScale().x, shotScale.x * 1.9f);
    const float x = copy->transform()->position().x;
    run.Seconds(0.2f);
    // The flyer is switched off by now, so the copy has to carry its own movement.
    EXPECT_LT(copy->transform()->position().x, x);  // flies on by itself
}

TEST(WobblerGame, ABossShieldTurnsPlayerBulletsBack) {
    WobblerRun run(SumsResource(1));
    ASSERT_TRUE(run.WaitForPlay());
    auto& game = run.game();
    auto* boss = game.bossMonsters[0].Get();
    // A stand-alone shield with the boss's tag and layer but no Boss component, so the bullet has
    // to be turned back without any boss to damage.
    auto* shield = engine::GameObject::Create("InvulnerableArea");
    shield->tag = "Boss";
    shield->layer = boss->layer;
    auto* box = shield->AddComponent<engine::physics::BoxCollider2D>();
    box->isTrigger = true;
    shield->transform()->SetPosition(engine::Vector3(4.0f, 3.0f, 0.0f));
    auto* bullet = run.player().bulletPool[0].Get();
    bullet->SetActive(true);
    bullet->transform()->SetPosition(engine::Vector3(4.0f, 3.0f, 0.0f));
    run.Frame();
    EXPECT_TRUE(bullet->activeSelf());
    const float angle = bullet->transform()->eulerAngles().z;
    // The allowed range is 180 degrees give or take 45, so the bullet always heads left, at a
    // slant of up to 45 degrees.
    EXPECT_GE(angle, 135.0f - 0.01f);
    EXPECT_LE(angle, 225.0f + 0.01f);
    // The bullet still overlaps the shield, which could turn it a second time in the next frame.
    shield->SetActive(false);
    const float x = bullet->transform()->position().x;
    run.Frame();
    EXPECT_LT(bullet->transform()->position().x, x);  // flies back
}

TEST(WobblerGame, ThePlayerWearsTheCharacterChosenInTheShop) {
    // The choice is handed over as a setup step, because it must be stored before the player puts
    // on its suit.
    WobblerRun run(SumsResource(1), 7, [] { engine::Prefs::Current().SetInt("CharacterSelect", 3); });
    ASSERT_TRUE(run.WaitForPlay());
    const auto tint = ZeltorKorvo::Wobbler::WobblerArt::SuitColour(3);
    // If this suit were white, an untinted player would pass the next check as well.
    EXPECT_NE(tint, engine::Color::White());
    EXPECT_EQ(run.player().bodyRenderer->color, tint);
    // A powered hit flashes red, then the tint comes back.
    run.player().isPoweredUp = true;
    auto* enemy = run.game().enemiesRun[2].Get();
    enemy->SetActive(true);
    run.PutOnPlayer(enemy);
    EXPECT_NE(run.player().bodyRenderer->color, tint);
    run.Seconds(0.4f);
    EXPECT_EQ(run.player().bodyRenderer->color, tint);
}

TEST(WobblerGame, InvalidPowerUpRequestsAreIgnored) {
    WobblerRun run(SumsResource(1));
    run.h.ExpectLog(engine::LogLevel::Warning, "Trying to set powerup state to invalid. Ignoring!");
    ZeltorKorvo::Wobbler::GameEvents::RequestPowerupStateChange(PowerupState::kInvalid);
    EXPECT_EQ(run.game().currentPowerupState, PowerupState::kNormal);
    EXPECT_TRUE(run.h.LogContains(engine::LogLevel::Info, "Requesting powerup state be changed to invalid. Ignoring"));
    // This event skips the request step, so the controller has to refuse the invalid state here as
    // well.
    ZeltorKorvo::Wobbler::GameEvents::PowerupStateChange(PowerupState::kInvalid);
    EXPECT_EQ(run.game().currentPowerupState, PowerupState::kNormal);
    ZeltorKorvo::Wobbler::GameEvents::RequestPowerupStateChange(PowerupState::kPowerup);
    EXPECT_EQ(run.game().currentPowerupState, PowerupState::kPowerup);
    // Nobody asks for the normal state: the power-up has to run out by itself once PowerupTime has
    // passed.
    run.Seconds(run.game().PowerupTime + 0.1f);
    EXPECT_EQ(run.game().currentPowerupState, PowerupState::kNormal);
}

TEST(WobblerGame, TheHudShowsWholeCoinsClampsTheBarAndKeepsTwoLivesAtMost) {
    WobblerRun run(SumsResource(1));
    auto* ui = UIManager::Instance;
    ui->UpdateCoin(1050.0f);
    EXPECT_EQ(ui->coinText->text(), "1050");
    run.Frame();
    EXPECT_GT(ui->scoreParentUI->transform()->localScale().x, 1.0f);  // the counter pops
    run.Seconds(0.3f);
    EXPECT_FLOAT_EQ(ui->scoreParentUI->transform()->localScale().x, 1.0f);
    // The fraction is dropped from the display only: 12.5 reads as 12.
    ui->UpdateCoin(12.5f);
    EXPECT_EQ(ui->coinText->text(), "12");
    ui->playerHPBar->SetLocalScale(engine::Vector3::Zero());
    // The argument is a change, not a new value. From empty, +100 fills the bar, another +100 is
    // held at 1, and -250 stops at 0.
    ui->UpdatePlayerHP(100);
    EXPECT_FLOAT_EQ(ui->playerHPBar->localScale().x, 1.0f);
    ui->UpdatePlayerHP(100);
    EXPECT_FLOAT_EQ(ui->playerHPBar->localScale().x, 1.0f);
    ui->UpdatePlayerHP(-250);
    EXPECT_FLOAT_EQ(ui->playerHPBar->localScale().x, 0.0f);
    ui->lifeCount = 0;
    ui->UpdateLifeCount(-1);
    EXPECT_EQ(ui->lifeCount, 0);
    EXPECT_FALSE(ui->seal_Icons[0]->activeSelf());
    // Three lives are added to none, but the count stops at 2, the number that the power-up gives.
    for (int i = 0; i < 3; ++i) ui->UpdateLifeCount(1);
    EXPECT_EQ(ui->lifeCount, 2);
    EXPECT_TRUE(ui->seal_Icons[1]->activeSelf());
}

TEST(WobblerGame, TheGameSoundsItsEvents) {
    WobblerRun run(SumsResource(2));
    auto* sounds = ZeltorKorvo::Wobbler::SoundManager::Instance;
    ASSERT_NE(sounds, nullptr);
    EXPECT_TRUE(sounds->spawnIn->isPlaying());  // the player appears
    EXPECT_TRUE(sounds->selectedBGM->isPlaying());
    ASSERT_TRUE(run.WaitForPlay());
    auto& game = run.game();
    game.playerSpeed = 0.0f;
    for (auto& o : game.obstacles) o->SetActive(false);
    run.player().JumpBtnDown();
    EXPECT_TRUE(sounds->thrusters->isPlaying());
    run.player().JumpBtnUp();
    EXPECT_FALSE(sounds->thrusters->isPlaying());
    bool shot = false;  // it fires by itself, every half second
    // The point reached in the firing rhythm is not known, so frames are run until a shot is
    // heard, thirty at most.
    for (int frame = 0; frame < 30 && !shot; ++frame) {
        run.Frame();
        shot = sounds->selectedPlayerShoot->isPlaying();
    }
    EXPECT_TRUE(shot);
    run.PutOnPlayer(run.ShowItem(0, game.currentWrongList.front()));
    EXPECT_TRUE(sounds->selectedWrong->isPlaying());
    // A different item from the wrong one, whose collider is switched off after its contact.
    run.PutOnPlayer(run.ShowItem(1, game.currentCorrectList.front()));
    EXPECT_TRUE(sounds->coin->isPlaying());
    auto* enemy = game.enemiesRun[2].Get();
    enemy->SetActive(true);
    // The right answer just caught has powered the player up, so this hit costs only the power-up
    // and sounds as damage, not as a death.
    run.PutOnPlayer(enemy);
    EXPECT_TRUE(sounds->selectedTakeDamage->isPlaying());
}

TEST(WobblerGame, EscapeOpensAndClosesThePauseMenu) {
    WobblerRun run(SumsResource(1));
    engine::testing::UiDriver ui(run.h);
    auto* ui_ = UIManager::Instance;
    ui.PressKey(engine::input::KeyCode::Escape);
    EXPECT_TRUE(ui_->pauseMenu->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    // This press arrives while the time scale is zero, so reading the key must not depend on game
    // time.
    ui.PressKey(engine::input::KeyCode::Escape);
    EXPECT_FALSE(ui_->pauseMenu->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST(WobblerGame, PauseStopsTheGameAndReplayReloadsTheSceneAfterASecond) {
    WobblerRun run(SumsResource(1));
    auto* ui = UIManager::Instance;
    ui->PauseBtn_Onclick();
    EXPECT_TRUE(ui->pauseMenu->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    ui->PlayBtn_Onlick();
    EXPECT_FALSE(ui->pauseMenu->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // The reference turns empty when its controller is destroyed, which is how the reload is
    // noticed.
    engine::Ref<GameController> first(&run.game());
    // Replay is pressed with time stopped, so RestartGame must set it running first, or its
    // one-second wait would never end.
    engine::Time::SetTimeScale(0.0f);
    first->RestartGame();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // At 0.9 s the old controller must still be there, and at 1.2 s it must be gone, which places
    // the reload at about one second.
    run.Seconds(0.9f);
    EXPECT_TRUE(first);
    run.Seconds(0.3f);
    EXPECT_FALSE(first);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), GameController::kSceneName);
}

}  // namespace
