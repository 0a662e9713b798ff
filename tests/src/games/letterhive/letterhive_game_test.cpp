/*
 * Plays Letterhive rounds in-process and checks the rules of words, letters, lives, wasps, sound
 * and slots against the live scene. The first tests call the static word functions of the
 * controller alone; the others build a LetterhiveRun from a list of words, start play with
 * Begin(easy) and act through Touch, SpellWord and LoseWord. What happened is then read from the
 * controller, from objects found by path or tag, and from what the run recorded, such as score,
 * leaderboards and exits. Time moves only when a test steps it with Frame or Seconds or through
 * those helpers, so the order of calls matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/media/audio_source.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/ui/image.h"
#include "src/data/persistence.h"
#include "src/games/letterhive/camera_utility.h"
#include "src/games/letterhive/pause_menu_controller.h"
#include "src/games/shell/pop_up_message.h"
#include "tests/src/games/letterhive/letterhive_run.h"

namespace {

using letterhive_test::LetterhiveRun;
using letterhive_test::WordsResource;
using ZeltorKorvo::Letterhive::FollowerBee;
using ZeltorKorvo::Letterhive::GameController;
using ZeltorKorvo::Letterhive::GameMode;
using ZeltorKorvo::Letterhive::Wasp;
using ZeltorKorvo::Letterhive::WaspPhases;

// A path that finds nothing reads as not active, the same as a hidden object. An object whose own
// flag is on still counts as hidden when a parent is off.
bool Active(const char* path) {
    auto* object = engine::GameObject::Find(path);
    return object != nullptr && object->activeInHierarchy();
}

// Counts the hearts that are shown, not which ones they are. The path is a temporary string, which
// lives until the whole statement ends, so its c_str() stays valid during the call.
int Hearts() {
    int shown = 0;
    for (int i = 1; i <= 3; ++i) shown += Active(("Canvas/GameController/Hud/Lives/Life" + std::to_string(i)).c_str()) ? 1 : 0;
    return shown;
}

TEST(LetterhiveWords, ADescriptionLosesItsBlanksAndKeepsFifteenCodePoints) {
    struct Case {
        const char* description;
        const char* word;
    };
    // Blanks go first and the cut comes second. The row of four "ñandú" holds 20 letters without
    // its blanks, and 15 of them make three words. Cutting first would keep "ñandú ñandú ñan",
    // which is only 13 letters. The limit counts code points: those 15 letters take 21 bytes in
    // UTF-8, and a cut at 15 bytes would split the third "ñ" in half.
    const std::vector<Case> cases = {
        {"ice cream", "icecream"},
        {"abcdefghijklmnopqrst", "abcdefghijklmno"},
        {"Paris", "Paris"},
        {"  ", ""},
        {"", ""},
        {"a\tb", "a\tb"},  // only blanks go
        {"ñandú ñandú ñandú ñandú", "ñandúñandúñandú"},
        {" sun ", "sun"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        EXPECT_EQ(GameController::TruncateWord(c.description), c.word);
    }
    // The split follows code points too, so "ñ" and "ú" come out as one entry of two bytes. Bees
    // are compared by these strings, so a split by bytes would ask for letters that no bee can
    // show.
    EXPECT_EQ(GameController::Letters("ñandú"), (std::vector<std::string>{"ñ", "a", "n", "d", "ú"}));
}

// The index is the distance from "a", so 15 gives "p" and 24, the highest one checked here, gives
// "y". The decoy range test further down relies on the same two ends.
TEST(LetterhiveWords, DecoysRunFromAToY) {
    EXPECT_EQ(GameController::DecoyLetter(0), "a");
    EXPECT_EQ(GameController::DecoyLetter(15), "p");
    EXPECT_EQ(GameController::DecoyLetter(24), "y");
}

// One round of three words. The expected score is wordsSpelled times 50 on easy or 100 on normal,
// so one word spelled on normal gives 100; the word that was lost adds nothing.
struct ScoreCase {
    const char* name;
    bool easy;
    int wordsSpelled;  // then the lives are lost on the next word
    int score;
    int correct;
};

TEST(LetterhiveGame, ScoresAPointsPerWordAndCountsTheWordsCompleted) {
    const std::vector<ScoreCase> cases = {
        {"normal, all spelled", false, 3, 300, 3},
        {"normal, lost during the second word", false, 1, 100, 1},
        {"easy, all spelled", true, 3, 150, 3},
        {"easy, lost during the first word", true, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LetterhiveRun run(WordsResource({"cat", "dog", "sun"}));
        run.Begin(c.easy);
        for (int w = 0; w < c.wordsSpelled; ++w) ASSERT_NO_FATAL_FAILURE(run.SpellWord());
        // The 3 here is the number of words in the resource. With all of them spelled, the score
        // must already be there when SpellWord returns. With fewer, the lives are lost on the next
        // word, and 3.1 seconds carry the run just past the three seconds for which that word is
        // shown.
        if (c.wordsSpelled < 3) {
            ASSERT_NO_FATAL_FAILURE(run.LoseWord());
            EXPECT_EQ(run.leaderboards, 0) << "the word is shown first";
            EXPECT_TRUE(run.bee().CheckPause());
            run.Seconds(3.1f);
        }
        ASSERT_TRUE(run.score.has_value());
        EXPECT_EQ(run.leaderboards, 1);
        EXPECT_EQ(run.score->score, c.score);
        EXPECT_EQ(run.score->number_of_correct_answers, c.correct);
        // The question count is that of the whole resource, even when the round was lost on the
        // first word.
        EXPECT_EQ(run.score->number_of_questions, 3);
        EXPECT_TRUE(run.game().gameEnded());
    }
}

// Follows the number of waiting bees over one step: one right bee and two decoys make three, the
// touch takes one away, and the next letter brings its own bee and one decoy, which makes four.
// The test relies on the right bee being first in the list.
TEST(LetterhiveGame, AWordStartsWithItsFirstLetterAmongDecoys) {
    LetterhiveRun run(WordsResource({"cat", "dog"}));
    run.Begin(true);
    EXPECT_EQ(run.game().currentWord, "cat");
    auto first = LetterhiveRun::Waiting();
    ASSERT_EQ(first.size(), 3u) << "the first letter of the first word comes with two decoys";
    EXPECT_EQ(first[0]->letter(), "c");
    for (auto* decoy : {first[1], first[2]}) {
        ASSERT_EQ(decoy->letter().size(), 1u);
        EXPECT_GE(decoy->letter()[0], 'a');
        EXPECT_LE(decoy->letter()[0], 'y');
    }
    ASSERT_NO_FATAL_FAILURE(run.Touch(run.RightBee()));
    EXPECT_EQ(run.game().currentLetterIndex, 1);
    // The decoys stay; the next letter comes with one decoy more.
    EXPECT_EQ(LetterhiveRun::Waiting().size(), 4u);
    EXPECT_NE(run.RightBee(), nullptr);
    // The collected bee follows the player's bee.
    auto* collected = first[0];
    EXPECT_TRUE(collected->collected);
    EXPECT_EQ(collected->previousBee.Get(), run.bee().gameObject());
    // The tail is the last link of the chain, which the next collected bee has to follow. With one
    // bee collected it is that bee; with none it is the player's own bee, as the parking test
    // checks.
    EXPECT_EQ(FollowerBee::tail().Get(), collected->gameObject());
}

TEST(LetterhiveGame, UpperCaseCountsAndALowerCaseDecoyIsWrong) {
    LetterhiveRun run(WordsResource({"Paris"}));
    run.Begin(true);
    ASSERT_EQ(run.Wanted(), "P");
    auto* right = run.RightBee();
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->letter(), "P");
    // A decoy carrying "p" looks the same but is wrong.
    auto* decoy = run.WrongBee();
    ASSERT_NE(decoy, nullptr);
    decoy->SetLetter("p");
    // Both cases share one sprite, so the picture cannot tell right from wrong; only the letter
    // string, compared with its case, decides.
    EXPECT_EQ(decoy->letterSpriteRenderer->sprite, right->letterSpriteRenderer->sprite);
    ASSERT_NO_FATAL_FAILURE(run.Touch(decoy));
    EXPECT_EQ(run.game().lives, 2);
    EXPECT_EQ(run.game().currentLetterIndex, 0);
    EXPECT_TRUE(decoy->flying());
    // The bee and the decoy meet no more while it flies away through the bee.
    EXPECT_TRUE(engine::physics::Physics2D::GetIgnoreCollision(run.bee().GetComponent<engine::physics::CircleCollider2D>(),
                                                               decoy->GetComponent<engine::physics::CircleCollider2D>()));
    // Puts the bee right on top of the decoy that is flying off and steps on, so that a second
    // contact would show as a life less. The count has to stay at 2.
    run.bee().transform()->SetPosition(decoy->transform()->position());
    run.Frame();
    run.Frame();
    EXPECT_EQ(run.game().lives, 2);
}

TEST(LetterhiveGame, ADecoyWithTheRightLetterIsRightToo) {
    LetterhiveRun run(WordsResource({"cat"}));
    run.Begin(true);
    auto* decoy = run.WrongBee();
    ASSERT_NE(decoy, nullptr);
    // The letter decides, not the role in which the bee was created: a decoy that carries the
    // wanted letter is collected and moves the index on like the right bee.
    decoy->SetLetter("c");
    ASSERT_NO_FATAL_FAILURE(run.Touch(decoy));
    EXPECT_TRUE(decoy->collected);
    EXPECT_EQ(run.game().currentLetterIndex, 1);
    EXPECT_EQ(run.game().lives, 3);
}

// A decoy flown through while nothing counts (the shield just after the card) is not
// spent: once its letter is the one wanted, flying into it again collects it.
TEST(LetterhiveGame, ADecoyMetUnderTheShieldCanBeCollectedWhenItsLetterComesUp) {
    LetterhiveRun run(WordsResource({"cat"}));
    run.Begin(true);
    auto* decoy = run.WrongBee();
    ASSERT_NE(decoy, nullptr);
    // "a" is the second letter of "cat", so this decoy is wrong at index 0 and becomes right once
    // "c" has been collected.
    decoy->SetLetter("a");
    run.bee().Shield(ZeltorKorvo::Letterhive::MainBee::kShieldSeconds);
    ASSERT_NO_FATAL_FAILURE(run.Touch(decoy));
    EXPECT_FALSE(decoy->collected);
    EXPECT_FALSE(decoy->flying()) << "it cost nothing and stays";
    EXPECT_EQ(run.game().lives, 3);
    // The shield is ended by hand, and the bee is taken far below the field so that it no longer
    // overlaps the decoy. The later Touch is then a new contact and not the rest of the old one.
    run.bee().Shield(0.0f);
    run.bee().transform()->SetPosition(engine::Vector3(0, -40, 0));
    run.Frame();
    ASSERT_NO_FATAL_FAILURE(run.Touch(run.RightBee()));
    ASSERT_EQ(run.Wanted(), "a");
    ASSERT_NO_FATAL_FAILURE(run.Touch(decoy));
    EXPECT_TRUE(decoy->collected);
    EXPECT_EQ(run.game().currentLetterIndex, 2);
    EXPECT_EQ(run.game().lives, 3);
}

// The lives go 3, 2, 1 with two wrong bees, then 2 and 3 with the next two words, and stay at 3
// with the last one. The hearts are compared as well, because they are separate objects that have
// to follow the number.
TEST(LetterhiveGame, LivesFallPerWrongBeeComeBackPerWordAndNeverPassThree) {
    LetterhiveRun run(WordsResource({"cat", "dog", "sun"}));
    run.Begin(true);
    ASSERT_NO_FATAL_FAILURE(run.Touch(run.WrongBee()));
    ASSERT_NO_FATAL_FAILURE(run.Touch(run.WrongBee()));
    EXPECT_EQ(run.game().lives, 1);
    EXPECT_EQ(Hearts(), 1);
    ASSERT_NO_FATAL_FAILURE(run.SpellWord());
    EXPECT_EQ(run.game().lives, 2);
    EXPECT_EQ(Hearts(), 2);
    ASSERT_NO_FATAL_FAILURE(run.SpellWord());
    EXPECT_EQ(run.game().lives, 3);
    ASSERT_NO_FATAL_FAILURE(run.SpellWord());
    EXPECT_EQ(run.game().lives, 3);
    EXPECT_EQ(Hearts(), 3);
}

TEST(LetterhiveGame, ACompletedWordParksInItsSlotsRightAlignedAndTheChainEmpties) {
    LetterhiveRun run(WordsResource({"cat", "sun"}));
    run.Begin(true);
    // These are Refs and not raw pointers because the bees are destroyed before the test ends; a
    // Ref then reads as empty, which the last check needs. The letters are touched one by one
    // instead of through SpellWord, so that the state right after the last letter can be seen.
    std::vector<engine::Ref<FollowerBee>> collected;
    for (int i = 0; i < 3; ++i) {
        auto* right = run.RightBee();
        ASSERT_NE(right, nullptr);
        collected.emplace_back(right);
        ASSERT_NO_FATAL_FAILURE(run.Touch(right));
    }
    EXPECT_EQ(run.game().score, 50);
    EXPECT_TRUE(LetterhiveRun::Waiting().empty()) << "the decoys are gone";
    EXPECT_EQ(FollowerBee::tail().Get(), run.bee().gameObject());
    EXPECT_FALSE(Active("Canvas/GameController/Hud/PauseButton"));
    EXPECT_TRUE(Active("Canvas/GameController/WordComplete"));
    const auto& limit = run.game().limit;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(collected[static_cast<std::size_t>(i)]);
        auto* place = run.game().worldSlots->transform()->GetChild(i);
        // The last letter sits 0.8 from the right edge and the ones before it step left by 0.876.
        // With the edge at 8.8889 the three places are at about 6.337, 7.213 and 8.089. The row
        // lies 0.75 below the upper edge.
        const engine::Vector3 expected(limit.right.x - 0.8f - 0.876f * static_cast<float>(2 - i), limit.up.y - 0.75f, 0.0f);
        EXPECT_NEAR(place->position().x, expected.x, 1e-4f);
        EXPECT_NEAR(place->position().y, expected.y, 1e-4f);
        // A parked bee still follows something: its previousBee is now the place in the slot row
        // instead of the bee ahead of it, so it moves to the slot by itself in the time stepped
        // below.
        EXPECT_EQ(collected[static_cast<std::size_t>(i)]->previousBee.Get(), place->gameObject());
    }
    run.Seconds(2.5f);
    for (int i = 0; i < 3; ++i) {
        auto* place = run.game().worldSlots->transform()->GetChild(i);
        EXPECT_LT(engine::Vector3::Distance(collected[static_cast<std::size_t>(i)]->transform()->position(), place->position()), 0.05f)
            << "letter " << i << " sits in its place";
    }
    // Reading left to right: c, a, t.
    EXPECT_LT(collected[0]->transform()->position().x, collected[1]->transform()->position().x);
    EXPECT_LT(collected[1]->transform()->position().x, collected[2]->transform()->position().x);
    EXPECT_TRUE(run.CardOpen()) << "the next word opens the pause card";
    EXPECT_EQ(run.game().currentWord, "sun");
    EXPECT_FALSE(Active("Canvas/GameController/WordComplete"));
    // Together with the 2.5 seconds above this makes 3.1, just past the three seconds after which
    // parked bees go.
    run.Seconds(0.6f);
    EXPECT_FALSE(collected[0]) << "parked bees go after three seconds";
}

TEST(LetterhiveGame, LosingShowsTheRestOfTheWordThenTheLeaderboard) {
    LetterhiveRun run(WordsResource({"house"}));
    run.Begin(true);
    ASSERT_NO_FATAL_FAILURE(run.Touch(run.RightBee()));
    ASSERT_NO_FATAL_FAILURE(run.Touch(run.RightBee()));
    ASSERT_NO_FATAL_FAILURE(run.LoseWord());
    EXPECT_EQ(Hearts(), 0);
    // The whole word stands in its slots: two collected, three shown.
    std::vector<std::string> parked;
    for (auto* object : engine::GameObject::FindGameObjectsWithTag("Follower")) {
        auto* f = object->GetComponent<FollowerBee>();
        if (f->collected && !object->destroyPending()) parked.push_back(f->letter());
    }
    // The search by tag promises no word order, so the letters are sorted before they are
    // compared: "h" and "o" were collected, "u", "s" and "e" were added by the loss.
    std::sort(parked.begin(), parked.end());
    EXPECT_EQ(parked, (std::vector<std::string>{"e", "h", "o", "s", "u"}));
    // A further contact counts nothing.
    run.game().RemoveLife();
    EXPECT_EQ(run.game().lives, 0);
    run.Seconds(2.9f);
    EXPECT_EQ(run.leaderboards, 0);
    run.Seconds(0.2f);
    EXPECT_EQ(run.leaderboards, 1);
    EXPECT_EQ(run.score->score, 0);
    run.Seconds(4.0f);
    EXPECT_EQ(run.leaderboards, 1) << "the leaderboard comes once";
}

// Four words take the round through the levels at which the normal game brings one wasp, a pair, a
// chaser and a faster chaser, so a zero on the first word alone would prove little.
TEST(LetterhiveGame, EasyModeHasNoWasps) {
    LetterhiveRun run(WordsResource({"cat", "dog", "sun", "fish"}));
    run.Begin(true);
    for (int w = 0; w < 4; ++w) {
        EXPECT_EQ(Wasp::counter, 0);
        ASSERT_NO_FATAL_FAILURE(run.SpellWord());
    }
    EXPECT_EQ(Wasp::counter, 0);
}

TEST(LetterhiveGame, WaspsComeByLevel) {
    LetterhiveRun run(WordsResource({"cat", "dog", "sun", "fish", "bird"}));
    run.Begin(false);
    // Names the wasps that are in play. Those flying off or waiting to be destroyed still carry
    // the tag after a word ends and would be counted with the new ones, so they are skipped.
    // Chasing is asked first, and a speed above 4 marks the faster kind.
    auto phases = [] {
        std::vector<std::string> out;
        for (auto* object : engine::GameObject::FindGameObjectsWithTag("Enemy")) {
            auto* w = object->GetComponent<Wasp>();
            if (object->destroyPending() || w->flying()) continue;
            out.push_back(w->chasing() ? (w->speed() > 4.0f ? "faster chase" : "chase")
                                       : (w->bouncing() ? "ping-pong" : "horizontal"));
        }
        return out;
    };
    EXPECT_EQ(phases(), (std::vector<std::string>{"horizontal"}));
    ASSERT_NO_FATAL_FAILURE(run.SpellWord());
    EXPECT_EQ(phases(), (std::vector<std::string>{"ping-pong", "ping-pong"}));
    ASSERT_NO_FATAL_FAILURE(run.SpellWord());
    EXPECT_EQ(phases(), (std::vector<std::string>{"chase"}));
    ASSERT_NO_FATAL_FAILURE(run.SpellWord());
    EXPECT_EQ(phases(), (std::vector<std::string>{"faster chase"}));
    // The fifth word has no level of its own: the last kind of wasp stays for the words that
    // follow.
    ASSERT_NO_FATAL_FAILURE(run.SpellWord());
    EXPECT_EQ(phases(), (std::vector<std::string>{"faster chase"}));
}

TEST(LetterhiveGame, AStingCostsALifeOnceAndNoNewPairComesWhileAWaspIsLeft) {
    LetterhiveRun run(WordsResource({"cat", "dog"}));
    run.Begin(false);
    ASSERT_NO_FATAL_FAILURE(run.SpellWord());
    auto wasps = engine::GameObject::FindGameObjectsWithTag("Enemy");
    ASSERT_EQ(wasps.size(), 2u);
    EXPECT_EQ(run.game().lives, 3);
    // Sting: the bee meets the first wasp.
    run.bee().transform()->SetPosition(wasps[0]->transform()->position());
    // The second wasp is moved far away so that the loss can come from one sting only: 3 lives
    // become 2, and a 1 would mean that the same wasp had counted twice.
    wasps[1]->transform()->SetPosition(engine::Vector3(0, -40, 0));
    run.Frame();
    run.Frame();
    EXPECT_EQ(run.game().lives, 2);
    EXPECT_TRUE(wasps[0]->GetComponent<Wasp>()->flying());
    // Touching the stinging wasp again while it flies away counts nothing.
    wasps[0]->GetComponent<Wasp>()->OnTriggerEnter2D(run.bee().GetComponent<engine::physics::CircleCollider2D>());
    EXPECT_EQ(run.game().lives, 2);
    run.bee().transform()->SetPosition(engine::Vector3(-6, -3, 0));
    run.bee().Pause();  // keeps the bee out of the way while time passes
    run.bee().Resume();
    // The letter bees wait out of its reach, so that it does not spell the word by chance.
    for (auto* f : run.Waiting()) f->transform()->SetPosition(engine::Vector3(0, 40, 0));
    run.Seconds(5.5f);
    int live = 0;
    for (auto* object : engine::GameObject::FindGameObjectsWithTag("Enemy")) live += object->destroyPending() ? 0 : 1;
    EXPECT_EQ(live, 1) << "the other wasp is still there, so no new pair";
}

// The last step matters as much as the freeze: the wasp has to move again one frame after Resume,
// which shows that the card held it and that it was not simply standing still.
TEST(LetterhiveGame, PausingFreezesTheWaspsButNotTheLeavingBees) {
    LetterhiveRun run(WordsResource({"cat"}));
    run.Begin(false);
    auto* wasp = engine::GameObject::FindWithTag("Enemy");
    ASSERT_NE(wasp, nullptr);
    wasp->transform()->SetPosition(engine::Vector3(0, -3.5f, 0));
    auto* wrong = run.WrongBee();
    ASSERT_NO_FATAL_FAILURE(run.Touch(wrong));
    ASSERT_TRUE(wrong->flying());
    run.game().OnPause();
    ASSERT_TRUE(run.CardOpen());
    const engine::Vector3 waspAt = wasp->transform()->position();
    const engine::Vector3 beeAt = wrong->transform()->position();
    run.Frame();
    run.Frame();
    EXPECT_EQ(wasp->transform()->position(), waspAt);
    EXPECT_NE(wrong->transform()->position(), beeAt);
    run.Resume();
    run.Frame();
    EXPECT_NE(wasp->transform()->position(), waspAt);
}

TEST(LetterhiveGame, ThePauseCardShowsTheWordsPictureOrHidesItsPanel) {
    LetterhiveRun run(WordsResource({"cat", "dog", "sun"}));
    // Set before Begin, because the first word's picture is already needed when play starts.
    run.withPictures = [](const ZeltorKorvo::Models::Question& q) { return q.description != "dog"; };
    run.Begin(true);
    // "cat" has a picture; "dog" has none; "sun" has one again.
    for (const bool picture : {true, false, true}) {
        SCOPED_TRACE(run.game().currentWord);
        run.game().OnPause();
        EXPECT_EQ(Active("Canvas/PauseCard/Container/ImagePanel"), picture);
        if (picture) {
            auto* image = engine::GameObject::Find("Canvas/PauseCard/Container/ImagePanel/Image")->GetComponent<engine::ui::Image>();
            EXPECT_EQ(image->sprite(), run.game().currentImage);
        }
        run.Resume();
        ASSERT_NO_FATAL_FAILURE(run.SpellWord());
    }
    EXPECT_EQ(run.askedQuestions, (std::vector<std::string>{"cat", "dog", "sun"}));
}

TEST(LetterhiveGame, TheWordsSoundDucksTheMusicToTwoThirdsUnlessInstructionsAreOff) {
    for (const bool instructions : {true, false}) {
        SCOPED_TRACE(instructions ? "instructions on" : "instructions off");
        LetterhiveRun run(WordsResource({"cat"}));
        // The setting has to be in place before Begin, which starts the word's sound. The full
        // volume is read before Begin as well, since the music is already at 0 right after it.
        ZeltorKorvo::Persistence().SetInstructionVolume(instructions);
        auto& g = run.game();
        ASSERT_TRUE(g.bgMusic);
        const float full = g.bgMusic->volume();
        run.Begin(true);
        EXPECT_EQ(g.currentSound != nullptr, true);
        if (!instructions) {
            EXPECT_FLOAT_EQ(g.bgMusic->volume(), full);
            EXPECT_FALSE(g.audioSource->isPlaying());
            continue;
        }
        EXPECT_FLOAT_EQ(g.bgMusic->volume(), 0.0f);
        EXPECT_FLOAT_EQ(g.waspAudio->volume(), 0.0f);
        // The times add up: still silent at 1.9 seconds, part of the way up at 2.9, at two thirds
        // by 4.9 and unchanged at 6.9. A full volume of 0.6 would come back to 0.4.
        run.Seconds(1.9f);
        EXPECT_FLOAT_EQ(g.bgMusic->volume(), 0.0f) << "silent for two seconds";
        run.Seconds(1.0f);
        EXPECT_GT(g.bgMusic->volume(), 0.0f);
        EXPECT_LT(g.bgMusic->volume(), full * 2.0f / 3.0f);
        run.Seconds(2.0f);
        EXPECT_NEAR(g.bgMusic->volume(), full * 2.0f / 3.0f, 0.02f) << "back to about two thirds, and it stays";
        run.Seconds(2.0f);
        EXPECT_NEAR(g.bgMusic->volume(), full * 2.0f / 3.0f, 0.02f);
    }
}

TEST(LetterhiveGame, AnEmptyResourceShowsTheEmptyMessageWhoseButtonExits) {
    struct Case {
        const char* name;
        std::vector<std::string> descriptions;
    };
    const std::vector<Case> cases = {{"no questions", {}}, {"only blanks", {"  ", ""}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LetterhiveRun run(WordsResource(c.descriptions));
        auto* popup = engine::GameObject::Find("Canvas/PopUpMessage");
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->activeSelf());
        EXPECT_EQ(popup->GetComponent<PopUpMessage>()->messageString, "Resource is Empty");
        EXPECT_EQ(popup->GetComponent<PopUpMessage>()->buttonString, "EXIT");
        EXPECT_EQ(run.instructionDownloads, 0);
        // Started anyway, the game says there are no words and ends at once.
        run.game().SetNormalMode();
        run.game().StartGame();
        EXPECT_EQ(run.errorPopups.size(), 1u);
        EXPECT_EQ(Wasp::counter, 0) << "no wasp comes after the end";
        ASSERT_TRUE(run.score.has_value());
        EXPECT_EQ(run.score->score, 0);
        EXPECT_EQ(run.score->number_of_questions, static_cast<int>(c.descriptions.size()));
        EXPECT_TRUE(LetterhiveRun::Waiting().empty()) << "no bee for an empty word";
        ASSERT_TRUE(run.ui.Click("Canvas/PopUpMessage/Panel/Button"));
        EXPECT_EQ(run.exits, 1);
    }
}

TEST(LetterhiveGame, AQuestionWithoutAWordIsLeftOutAndTheRestPlays) {
    LetterhiveRun run(WordsResource({"cat", "   ", "dog"}));
    // The list holds positions in the resource, not words, so the blank question leaves a gap at
    // 1. It still counts in the total: two words give 100 points and 2 correct out of 3.
    EXPECT_EQ(run.game().playableQuestions(), (std::vector<int>{0, 2}));
    run.Begin(true);
    ASSERT_NO_FATAL_FAILURE(run.SpellWord());
    EXPECT_EQ(run.game().currentWord, "dog");
    ASSERT_NO_FATAL_FAILURE(run.SpellWord());
    ASSERT_TRUE(run.score.has_value());
    EXPECT_EQ(run.score->score, 100);
    EXPECT_EQ(run.score->number_of_correct_answers, 2);
    EXPECT_EQ(run.score->number_of_questions, 3);
    EXPECT_EQ(run.askedQuestions, (std::vector<std::string>{"cat", "dog"}));
}

TEST(LetterhiveGame, ReplayReloadsTheSceneAndExitStopsTheMusicAndRunsTheExitStep) {
    LetterhiveRun run(WordsResource({"cat"}));
    run.Begin(true);
    ASSERT_NO_FATAL_FAILURE(run.SpellWord());
    ASSERT_TRUE(run.exitAction);
    run.exitAction();
    EXPECT_EQ(run.exits, 1);
    run.Frame();
    EXPECT_TRUE(engine::GameObject::FindGameObjectsWithTag("Follower").empty());
    // A Ref reads as empty once its object is destroyed, so it can show that the old controller
    // went with its scene. The second entry in requestedIds shows that the resource was asked for
    // anew and not reused.
    engine::Ref<GameController> first(&run.game());
    run.replayAction();
    run.Frame();
    run.Frame();
    EXPECT_FALSE(first);
    ASSERT_NE(GameController::Instance().Get(), nullptr);
    EXPECT_EQ(run.requestedIds.size(), 2u);
    EXPECT_TRUE(Active("Canvas/StartScene"));
}

TEST(LetterhiveGame, TheTitleScreenLeadsThroughTheInstructionsToPlay) {
    LetterhiveRun run(WordsResource({"cat"}));
    EXPECT_TRUE(Active("Canvas/StartScene"));
    EXPECT_TRUE(run.bee().CheckPause());
    ASSERT_TRUE(run.ui.Click("Canvas/StartScene/NormalButton"));
    EXPECT_EQ(run.game().mode, GameMode::NORMAL);
    // This amount is paid for a whole word, whatever the field's name says: the score test gets
    // 100 for "cat", not 300.
    EXPECT_EQ(run.game().pointsPerLetter, 100);
    EXPECT_FALSE(Active("Canvas/StartScene"));
    EXPECT_TRUE(Active("Canvas/HowToPlay/Page1"));
    EXPECT_FALSE(Active("Canvas/HowToPlay/Page2"));
    ASSERT_TRUE(run.ui.Click("Canvas/HowToPlay/Page1/AboutButton"));
    EXPECT_TRUE(Active("Canvas/HowToPlay/Page2"));
    EXPECT_EQ(engine::GameObject::Find("Canvas/HowToPlay/Page2/Title")->GetComponent<engine::ui::Text>()->text(), "Animals");
    ASSERT_TRUE(run.ui.Click("Canvas/HowToPlay/StartButton"));
    EXPECT_FALSE(Active("Canvas/HowToPlay"));
    EXPECT_TRUE(run.CardOpen());
    run.Resume();
    const engine::Vector3 at = run.bee().transform()->position();
    run.Frame();
    EXPECT_GT(engine::Vector3::Distance(run.bee().transform()->position(), at), 0.05f) << "the bee flies on its own";
}

// The view is 10 high and 16:9 wide, so half the width is 5 * 16 / 9 = 8.8889. The point passed in
// supplies the other coordinate of the edges, which is why left.y and up.x are 1.
TEST(LetterhiveGame, TheCameraLimitsAreTheEdgesOfTheView) {
    LetterhiveRun run(WordsResource({"cat"}));
    const auto limits = ZeltorKorvo::Letterhive::CameraUtility::GetCameraLimits(engine::Camera::main(), engine::Vector3(1, 1, 0));
    EXPECT_NEAR(limits.left.x, -8.8889f, 1e-3f);
    EXPECT_NEAR(limits.right.x, 8.8889f, 1e-3f);
    EXPECT_NEAR(limits.up.y, 5.0f, 1e-3f);
    EXPECT_NEAR(limits.down.y, -5.0f, 1e-3f);
    EXPECT_NEAR(limits.left.y, 1.0f, 1e-4f);
    EXPECT_NEAR(limits.up.x, 1.0f, 1e-4f);
}

TEST(LetterhiveGame, APlaceForABeeIsFoundEvenWhenTheFieldIsFull) {
    LetterhiveRun run(WordsResource({"cat"}));
    run.Begin(true);
    // A collider over the whole field: no point is free, and a point is still given.
    auto* wall = engine::GameObject::Create("Wall");
    // A radius of 30 reaches far past the corners, which lie about 10.2 from the middle of the
    // view. The search has to end all the same and keep its margins: 1 on the left, 2 on the
    // right, 1.5 below and 2 above.
    wall->AddComponent<engine::physics::CircleCollider2D>()->radius = 30.0f;
    const engine::Vector3 p = run.game().GetRandomPosition();
    const auto& l = run.game().limit;
    EXPECT_GE(p.x, l.left.x + 1.0f);
    EXPECT_LE(p.x, l.right.x - 2.0f);
    EXPECT_GE(p.y, l.down.y + 1.5f);
    EXPECT_LE(p.y, l.up.y - 2.0f);
}

TEST(LetterhiveGame, TheSlotRowShowsOneSlotPerLetterRightAligned) {
    LetterhiveRun run(WordsResource({"apple", "abcdefghijklmnopqrs"}));
    run.Begin(true);
    auto slotsShown = [] {
        int shown = 0;
        for (int i = 1; i <= 15; ++i) shown += Active(("SlotRow/Slots/Slot" + std::to_string(i)).c_str()) ? 1 : 0;
        return shown;
    };
    EXPECT_EQ(slotsShown(), 5);
    const auto& l = run.game().limit;
    for (int j = 0; j < 5; ++j) {
        auto* slot = engine::GameObject::Find(("SlotRow/Slots/Slot" + std::to_string(j + 1)).c_str());
        // GetBeeSlot counts from the right, with 0 for the last letter, while the slot objects are
        // numbered from the left. In a word of five, Slot1 therefore matches place 4 and Slot5
        // place 0; in the word cut to fifteen letters, Slot1 matches place 14.
        EXPECT_NEAR(slot->transform()->position().x, run.game().GetBeeSlot(4 - j).x, 1e-3f) << j;
        EXPECT_NEAR(slot->transform()->position().y, l.up.y - 0.75f, 1e-3f);
    }
    ASSERT_NO_FATAL_FAILURE(run.SpellWord());
    EXPECT_EQ(run.game().currentWord, "abcdefghijklmno");
    EXPECT_EQ(slotsShown(), 15);
    auto* first = engine::GameObject::Find("SlotRow/Slots/Slot1");
    EXPECT_NEAR(first->transform()->position().x, run.game().GetBeeSlot(14).x, 1e-3f);
}

}  // namespace
