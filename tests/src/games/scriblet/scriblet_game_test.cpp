/*
 * Plays the Scriblet scene from its title to the reported score, using resources made up of chosen
 * questions. A run goes through a fixed order: leave the title, wait for the caption to give way
 * to the letter, lead the bee over the seeds, then let the celebration pass. After that the next
 * letter follows or, after the last one, the score is reported. The tests watch the score, the
 * bonus, stone hits and the choice of template along the way, mostly moving simulated time on by
 * hand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/prefabs.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "engine/media/texture2d.h"
#include "engine/testing/scoped_temp_dir.h"
#include "engine/media/wav.h"
#include "engine/net/player_hooks.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "src/games/scriblet/bee_controller.h"
#include "src/games/scriblet/game_controller.h"
#include "src/games/scriblet/game_ui.h"
#include "src/games/scriblet/scriblet_scene.h"
#include "src/games/scriblet/scriblet_sounds.h"
#include "src/games/shell/game_events.h"
#include "src/games/shell/pop_up_message.h"
#include "tests/src/games/scriblet/scriblet_run.h"

namespace {

using ZeltorKorvo::Models::Answer;
using ZeltorKorvo::Models::GeneralScore;
using ZeltorKorvo::Models::Question;
using ZeltorKorvo::Models::Resource;
using ZeltorKorvo::Scriblet::GameController;
using ZeltorKorvo::Scriblet::GameUI;
using ZeltorKorvo::Scriblet::ScribletScene;
using namespace scriblet_test;

// An answer's text and the template path it should lead to.
struct TemplateCase {
    const char* text;
    const char* path;
};

// One code point picks its folder by kind: lowercase letter, numeric character or other letter.
// Empty text, a space or punctuation gives Level_, and more than one code point gives LevelA. That
// is why E followed by a combining accent, two code points, becomes LevelA while the single code
// point é keeps its own name. The path is formed whether or not such a template exists.
TEST(ScribletTemplateChoice, TheFirstAnswerNamesTheTemplate) {
    const std::vector<TemplateCase> cases = {
        {"A", "Uppercase/LevelA"},      {"B", "Uppercase/LevelB"},        {"a", "Lowercase/Lettera"},
        {"b", "Lowercase/Letterb"},     {"7", "Numbers/Number7"},         {"0", "Numbers/Number0"},
        {"?", "Uppercase/Level_"},      {"", "Uppercase/Level_"},         {" ", "Uppercase/Level_"},
        {"Ab", "Uppercase/LevelA"},     {"ab", "Uppercase/LevelA"},       {"12", "Uppercase/LevelA"},
        {"Ñ", "Uppercase/LevelÑ"},      {"é", "Lowercase/Letteré"},       {"E\xCC\x81", "Uppercase/LevelA"},
        {"\xD9\xA3", "Numbers/Number\xD9\xA3"},  // an Arabic-Indic three: one numeric code point
        {"½", "Numbers/Number½"},       {"ß", "Lowercase/Letterß"},       {"-", "Uppercase/Level_"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GameController::TemplatePathFor(c.text), c.path);
    }
}

TEST(ScribletTemplateChoice, EveryLetterAndDigitHasATemplateAndOthersFallBack) {
    // The run is not played; it is there so that the template lookups below are made with the
    // scene set up.
    ScribletRun run(Letters({Letter("A")}));
    std::vector<std::string> characters;
    for (char c = 'A'; c <= 'Z'; ++c) characters.emplace_back(1, c);
    for (char c = 'a'; c <= 'z'; ++c) characters.emplace_back(1, c);
    for (char c = '0'; c <= '9'; ++c) characters.emplace_back(1, c);
    for (const auto& c : characters) {
        SCOPED_TRACE(c);
        const std::string path = GameController::TemplatePathFor(c);
        EXPECT_TRUE(engine::Prefabs::Has(path));
        EXPECT_EQ(GameController::AvailableTemplate(path), path);
    }
    // AvailableTemplate hands this path out for missing templates, so it has to exist itself.
    EXPECT_TRUE(engine::Prefabs::Has(GameController::kFallbackTemplate));
    for (const char* missing : {"Uppercase/LevelÑ", "Uppercase/LevelÉ", "Lowercase/Letterñ", "Numbers/Number½"}) {
        SCOPED_TRACE(missing);
        EXPECT_EQ(GameController::AvailableTemplate(missing), GameController::kFallbackTemplate);
    }
}

// An empty list and a list with nothing playable must end the same way: the title stays up, the
// play field stays hidden and the message's button leaves the game once.
TEST(ScribletGame, AResourceWithoutQuestionsShowsTheEmptyMessage) {
    struct Case {
        const char* name;
        std::vector<Question> questions;
    };
    const std::vector<Case> cases = {{"no questions", {}}, {"only questions without answers", {NoAnswers(), NoAnswers()}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScribletRun run(Letters(c.questions));
        auto& popup = *run.game().popUpMessage;
        EXPECT_TRUE(popup.gameObject()->activeInHierarchy());
        EXPECT_EQ(popup.messageString, "Resource is Empty");
        EXPECT_EQ(popup.buttonString, "EXIT");
        EXPECT_TRUE(run.game().TitleObj->activeSelf());
        EXPECT_FALSE(run.game().GameObj->activeSelf());
        popup.button->onClick.Invoke();
        EXPECT_EQ(run.exits, 1);
    }
}

TEST(ScribletGame, QuestionsWithoutAnswersAreLeftOutAndTheRestPlays) {
    ScribletRun run(Letters({NoAnswers(), Letter("L"), NoAnswers()}));
    // Unplayable questions are dropped from the list before play begins, so the index used during
    // the game runs over playable ones alone.
    ASSERT_EQ(run.game()._questionsList.size(), 1u);
    run.Begin();
    EXPECT_EQ(run.game().currentTemplatePath, "Uppercase/LevelL");
    ASSERT_TRUE(TraceLetter(run.ui));
    run.Celebrate();
    ASSERT_TRUE(run.score.has_value());
    // The completion counts the resource's three questions, of which the one played was done.
    EXPECT_EQ(run.score->number_of_questions, 3);
    EXPECT_EQ(run.score->number_of_correct_answers, 1);
}

// Follows the score through its stages: seeds while tracing, then ten bonus points paid out over
// about a second, then the report once the celebration is over. With 12 seeds the final score
// would be 22.
TEST(ScribletGame, APerfectLetterScoresItsSeedsAndTheBonus) {
    ScribletRun run(Letters({Letter("L")}));
    run.Begin();
    const int seeds = LetterSeeds();
    ASSERT_GT(seeds, 5);
    // maxScore counts down as Score goes up, so their sum stays at the letter's seed count even
    // though the bee has already collected the seed it starts on.
    EXPECT_EQ(CurrentCounter()->maxScore + run.screen().Score, seeds);
    ASSERT_TRUE(TraceLetter(run.ui));
    EXPECT_EQ(run.rockHits, 0);
    EXPECT_LT(run.screen().Score, seeds + 3);  // the bonus comes one point at a time
    EXPECT_EQ(run.screen().CongratsText->text(), "perfect");
    EXPECT_TRUE(run.screen().BonusPointsText->gameObject()->activeSelf());
    EXPECT_EQ(run.screen().BonusPointsText->text(), "+10");
    // Long enough for all ten points to be paid.
    run.h.StepSeconds(1.05f);
    EXPECT_EQ(run.screen().Score, seeds + 10);
    EXPECT_GE(engine::ui::CanvasGroup::AlphaAt(run.screen().CongratsText->gameObject()), 1.0f);
    run.h.StepSeconds(0.4f);  // the bonus label follows 0.75 s later
    EXPECT_GE(engine::ui::CanvasGroup::AlphaAt(run.screen().BonusPointsText->gameObject()), 1.0f);
    EXPECT_EQ(run.screen().ScoreText->text(), "score: " + std::to_string(seeds + 10));
    // With the 1.05 s and 0.4 s above this makes 4.1 s, comfortably past the 3 s wait.
    run.h.StepSeconds(2.65f);  // NextLetter comes 3 s after the last seed
    ASSERT_TRUE(run.score.has_value());
    EXPECT_EQ(run.score->score, seeds + 10);
    EXPECT_EQ(run.score->number_of_questions, 1);
    EXPECT_EQ(run.score->number_of_correct_answers, 1);
    EXPECT_FALSE(run.game().GameObj->activeSelf());
    EXPECT_FALSE(run.game().ExitButton->activeInHierarchy());
}

TEST(ScribletGame, StonesForfeitTheBonusButCostNoPoints) {
    // The first stone already takes the whole bonus; the second shows that it stops at 0 and does
    // not go negative.
    for (int stones : {1, 2}) {
        SCOPED_TRACE(stones);
        ScribletRun run(Letters({Letter("L")}));
        run.Begin();
        const int seeds = LetterSeeds();
        auto all = CurrentStones();
        ASSERT_GE(all.size(), 2u);
        for (int i = 0; i < stones; ++i) BumpStone(run.ui, all[static_cast<std::size_t>(i)]);
        EXPECT_EQ(run.rockHits, stones);
        EXPECT_EQ(run.game().bonusPointsToAdd, 0);
        ASSERT_TRUE(TraceLetter(run.ui));
        EXPECT_EQ(run.screen().CongratsText->text(), "great");
        EXPECT_FALSE(run.screen().BonusPointsText->gameObject()->activeSelf());
        // The time in which a bonus would have been paid, so a wrongly granted one would show up
        // in the final score.
        run.h.StepSeconds(1.05f);
        run.Celebrate();
        ASSERT_TRUE(run.score.has_value());
        EXPECT_EQ(run.score->score, seeds);
    }
}

TEST(ScribletGame, AFinishedLettersStonesAreHarmlessUntilTheNextLetter) {
    ScribletRun run(Letters({Letter("L"), Letter("L")}));
    run.Begin();
    ASSERT_TRUE(TraceLetter(run.ui));
    EXPECT_FALSE(run.game().canShake);
    // Taken before the bump, as the position the play field must still have afterwards.
    const engine::Vector3 rest = run.game().objectToShake->transform()->position();
    BumpStone(run.ui, CurrentStones().front());
    EXPECT_EQ(run.rockHits, 0);
    EXPECT_EQ(run.game().objectToShake->transform()->position(), rest);
    run.Celebrate();
    // The next letter's stones count again, and the bonus is whole again.
    EXPECT_EQ(run.game()._currentQuestionIndex, 1);
    EXPECT_EQ(run.game().bonusPointsToAdd, 10);
    EXPECT_TRUE(run.game().canShake);
    // The question index moves on before the new letter is drawn, so wait until CurrentStones can
    // return the new letter's stones.
    run.WaitForLetter();
    BumpStone(run.ui, CurrentStones().front());
    EXPECT_EQ(run.rockHits, 1);
}

TEST(ScribletGame, AStoneShakesThePlayFieldOnceAndPutsItBack) {
    ScribletRun run(Letters({Letter("L")}));
    run.Begin();
    auto& game = run.game();
    const engine::Vector3 rest = game.objectToShake->transform()->position();
    // Raises the event directly, so the shake is tested without steering the bee.
    GameEvents::RockHit();
    EXPECT_TRUE(game.isShaking);
    run.Frame();
    EXPECT_NE(game.objectToShake->transform()->position(), rest);
    GameEvents::RockHit();  // during the shake: no second one
    EXPECT_EQ(game.bonusPointsToAdd, 0);
    // Four more frames are enough for a single shake. Had the second hit started it anew, it could
    // run past this limit.
    for (int i = 0; i < 4 && game.isShaking; ++i) run.Frame();
    EXPECT_FALSE(game.isShaking);
    // Exact equality matters: a shake that took a displaced position as its resting place would
    // let the field drift with each hit.
    EXPECT_EQ(game.objectToShake->transform()->position(), rest);
    EXPECT_EQ(run.rockHits, 2);
}

TEST(ScribletGame, ASeedScoresOnceAndEachStoneContactCounts) {
    ScribletRun run(Letters({Letter("L")}));
    run.Begin();
    // The third open seed, some way from the bee, so that reaching it is a real move.
    auto* seed = OpenSeeds()[2];
    const engine::Vector2 home = BeePoint();
    run.ui.PointerDown(home);
    HoldUntil(run.ui, ScreenPoint(seed), [seed] { return !seed->canCollectSeeds; });
    // Read after the first touch and not worked out beforehand, because the straight way to the
    // seed may cross others that score too. The way back and forth then covers ground already
    // cleared.
    const int after = run.screen().Score;
    // Steering closes a fraction of the gap per step and so does not land exactly on the target.
    // At a fifth per step, 200 pixels take 21 steps to fall below 2.
    HoldUntil(run.ui, home, [home] { return engine::Vector2::Distance(BeePoint(), home) < 2.0f; });
    HoldUntil(run.ui, ScreenPoint(seed), [seed] { return engine::Vector2::Distance(BeePoint(), ScreenPoint(seed)) < 2.0f; });
    EXPECT_EQ(run.screen().Score, after);
    auto* stone = CurrentStones().front();
    BumpStone(run.ui, stone);
    // Unlike a seed, a stone is not used up: BumpStone leads the bee away again, so the second
    // visit is a new contact.
    BumpStone(run.ui, stone);
    EXPECT_EQ(run.rockHits, 2);
}

// A question is counted as correct once its letter is traced. The stone on the third letter costs
// that letter's bonus but not its place in the count, and the score adds up over all five.
TEST(ScribletGame, EveryQuestionCountsAsAnsweredWhateverTheScore) {
    ScribletRun run(Letters({Letter("I"), Letter("l"), Letter("1"), Letter("?"), Letter("Ñ")}));
    run.Begin();
    // These are the paths chosen from the answers. The one for Ñ stays as it is here even though
    // the letter is drawn from the fallback template.
    const std::vector<std::string> drawn = {"Uppercase/LevelI", "Lowercase/Letterl", "Numbers/Number1", "Uppercase/Level_",
                                            "Uppercase/LevelÑ"};
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(run.game().currentTemplatePath, drawn[i]);
        if (i == 2) BumpStone(run.ui, CurrentStones().front());
        ASSERT_TRUE(TraceLetter(run.ui));
        run.h.StepSeconds(1.05f);
        run.Celebrate();
        // After the last letter there is no further one to wait for.
        if (i + 1 < drawn.size()) run.WaitForLetter();
    }
    ASSERT_TRUE(run.score.has_value());
    EXPECT_EQ(run.score->number_of_questions, 5);
    EXPECT_EQ(run.score->number_of_correct_answers, 5);
    EXPECT_EQ(run.score->score, run.screen().Score);
}

TEST(ScribletGame, ALetterWithoutATemplateOfItsOwnIsTracedOnTheFallback) {
    ScribletRun run(Letters({Letter("Ñ")}));
    run.Begin();
    auto* copy = LetterParent()->transform()->GetChild(0)->gameObject();
    // The copy's name shows which template was really used, which currentTemplatePath does not.
    EXPECT_EQ(copy->name, "Level_(Clone)");
    EXPECT_FALSE(copy->transform()->Find("Guide/SpawnPoint")->gameObject()->activeSelf());
    ASSERT_TRUE(TraceLetter(run.ui));
    run.h.StepSeconds(1.05f);
    run.Celebrate();
    EXPECT_TRUE(run.score.has_value());
}

TEST(ScribletGame, ReplayStartsAgainFromTheTitleWithNoScore) {
    ScribletRun run(Letters({Letter("L")}));
    run.Begin();
    ASSERT_TRUE(TraceLetter(run.ui));
    run.h.StepSeconds(1.05f);
    run.Celebrate();
    ASSERT_TRUE(run.replayAction);
    run.replayAction();
    // Gives the scene time to be loaded again. References from before the replay belong to the old
    // scene, so the checks below fetch the controller anew.
    run.Frame();
    run.Frame();
    run.Frame();
    ASSERT_NE(Game(), nullptr);
    EXPECT_TRUE(run.game().TitleObj->activeSelf());
    EXPECT_FALSE(run.game().GameObj->activeSelf());
    EXPECT_EQ(run.screen().Score, 0);
    // The resource is requested a second time and not carried over from the first round.
    EXPECT_EQ(run.requestedIds.size(), 2u);
    ASSERT_TRUE(run.exitAction);
}

TEST(ScribletGame, TheCaptionShowsTheQuestionThenTheLetterIsDrawn) {
    ScribletRun run(Letters({Letter("L")}));
    // Starts the game step by step, because Begin would carry on until the letter is drawn and
    // skip past the caption.
    run.game().ShowInstructions();
    run.game().StartGame();
    run.Frame();
    EXPECT_TRUE(run.screen().FinalResult->activeSelf());
    EXPECT_EQ(run.screen().Result_Label->text(), "Trace L");
    EXPECT_FALSE(run.screen().QuestionImage->gameObject()->activeSelf());  // the question has no picture
    EXPECT_EQ(LetterParent()->transform()->childCount(), 0);
    // The caption lasts about 4 s: at 3.9 s there is no letter yet, at 4.2 s there is.
    run.h.StepSeconds(3.9f);
    EXPECT_EQ(LetterParent()->transform()->childCount(), 0);
    run.h.StepSeconds(0.3f);
    EXPECT_EQ(LetterParent()->transform()->childCount(), 1);
    EXPECT_TRUE(run.screen().QuestionText.empty());
}

TEST(ScribletGame, NothingMovesOnAtTimeScaleZero) {
    ScribletRun run(Letters({Letter("L")}));
    run.game().ShowInstructions();
    run.game().StartGame();
    run.Frame();
    engine::Time::SetTimeScale(0.0f);
    // Far longer than the caption's 4 s, so any timer that ignored the time scale would have run
    // out.
    run.h.StepSeconds(10.0f);
    EXPECT_EQ(LetterParent()->transform()->childCount(), 0);  // the caption waits
    engine::Time::SetTimeScale(1.0f);
    run.WaitForLetter();
    ASSERT_TRUE(TraceLetter(run.ui));
    const int score = run.screen().Score;
    engine::Time::SetTimeScale(0.0f);
    run.h.StepSeconds(10.0f);
    EXPECT_EQ(run.screen().Score, score);  // the bonus waits
    EXPECT_FALSE(run.score.has_value());   // and so does the next letter
    engine::Time::SetTimeScale(1.0f);
    // Just over the 3 s between the last seed and the report, which also leaves time for the rest
    // of the bonus.
    run.h.StepSeconds(3.1f);
    ASSERT_TRUE(run.score.has_value());
    // With 12 seeds, score would be 13 here and 22 at the end.
    EXPECT_EQ(run.score->score, score + 9);  // the first bonus point came with the last seed
}

TEST(ScribletGame, TheCaptionShowsTheQuestionsPictureAndPlaysItsSound) {
    engine::testing::ScopedTempDir folder;
    const std::string data = folder.File("data");
    std::filesystem::create_directories(data);
    const std::string picture = data + "/bee.png";
    const std::string sound = data + "/buzz.wav";
    {
        engine::media::Texture2D texture(8, 8);
        const auto png = texture.EncodeToPNG();
        // The temporary stream is closed at the end of this statement, so the picture is fully
        // written before a run tries to load it.
        std::ofstream(picture, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                       static_cast<std::streamsize>(png.size()));
        // The bloom clip merely serves as a valid sound to save.
        ASSERT_TRUE(engine::media::Wav::WriteFile(sound, *ZeltorKorvo::Scriblet::ScribletSounds::Bloom()));
    }
    struct Case {
        const char* name;
        std::string image;
        std::string audio;
        bool pictureShown;
        bool soundPlays;
    };
    const std::vector<Case> cases = {
        {"both arrive", "file://" + picture, "file://" + sound, true, true},
        {"neither exists: the caption shows without them", "file://" + picture + ".missing", "file://" + sound + ".missing",
         false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Question q = Letter("L");
        q.question_image = c.image;
        q.question_sound = c.audio;
        ScribletRun one(Letters({q}), data);
        // Has to come before StartGame, which leads to the caption and its loading.
        engine::net::AttachToRun();  // file addresses load through the web layer
        one.game().ShowInstructions();
        one.game().StartGame();
        // Loading takes a number of frames that is not fixed, so this waits for the caption with a
        // limit of 400.
        ASSERT_TRUE(one.h.RunUntil([&one] { return one.screen().FinalResult->activeSelf(); }, 400));
        if (c.pictureShown) {
            // The picture may arrive after the caption has appeared, so it is waited for
            // separately, and only where one is expected.
            ASSERT_TRUE(one.h.RunUntil([&one] { return one.screen().QuestionImage->sprite() != nullptr; }, 400));
        }
        auto& screen = one.screen();
        EXPECT_EQ(screen.Result_Label->text(), "Trace L");
        // Shown in both cases, since the question names a picture; when loading fails the object
        // is active but has no sprite.
        EXPECT_TRUE(screen.QuestionImage->gameObject()->activeSelf());
        EXPECT_EQ(screen.QuestionImage->sprite() != nullptr, c.pictureShown);
        EXPECT_EQ(screen.Source->isPlaying(), c.soundPlays);
        one.WaitForLetter();  // the letter comes either way
    }
}

}  // namespace
