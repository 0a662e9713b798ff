// Peekaroo as a person sees it on the 960x540 landscape screen, in English and Spanish: the
// start panel, a word on the card in play, and the ending list of results.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "src/core/localization_manger.h"
#include "src/games/peekaroo/peekaroo_game_controller.h"
#include "src/games/peekaroo/ui_controller.h"
#include "engine/input/key_code.h"
#include "tests/screens/game_screen_checks.h"
#include "tests/screens/peekaroo_play.h"
#include "tests/screens/screen_player.h"

namespace {

using ZeltorKorvo::Peekaroo::GameStates;
using zeltor_screens::PeekarooGame;
using zeltor_screens::PeekarooState;
using zeltor_screens::PeekarooWords;
using zeltor_screens::ScreenPlayer;

engine::GameObject* Find(const std::string& path) { return engine::GameObject::Find(path); }
// Reports a missing object with its path and returns null. It uses EXPECT because GoogleTest's
// ASSERT macros can only return from functions without a result.
engine::ui::Text* TextAt(const std::string& path) {
    auto* object = Find(path);
    EXPECT_NE(object, nullptr) << path;
    return object != nullptr ? object->GetComponent<engine::ui::Text>() : nullptr;
}

// Plays Peekaroo by clicks and by simulated acceleration, then checks what is drawn. A test opens
// the scene on its start panel, sets the language, clicks play and holds the phone upright until
// the state is Gameplay; from there a tilt for one frame answers the word, and long frames run the
// clock down to Finish. Waiting is done in loops with an upper limit, usually followed by an
// assertion on the state, so a game that stalls fails instead of hanging.
class PeekarooScreen : public ::testing::TestWithParam<const char*> {
protected:
    PeekarooScreen() {
        // The scene runs without the app's hub, to which its linker would hand the popups.
        screen.ExpectLog(engine::LogLevel::Error, "GameUIDatabaseLinker: no hub");
    }
    // The time scale belongs to the engine and not to the fixture, so it is put back to 1 before
    // the next test starts.
    ~PeekarooScreen() override { engine::Time::SetTimeScale(1.0f); }

    // Call it between opening the scene and clicking play, so that a round starts with its texts
    // already in the chosen language. It needs the scene loaded, since the string table is one of
    // its objects.
    void InLanguage() {
        if (auto* table = LocalizationManger::instance()) table->ChangeLanguage(GetParam());
        screen.StepFrames(2);
    }

    // The minimum differs by purpose: 18 pixels for ordinary labels, up to 60 for the word that is
    // read from across a room.
    void ExpectLegible(engine::ui::Text* text, float minPixels = 18.0f) const {
        ScreenPlayer::Legibility rules;
        rules.minPixels = minPixels;
        rules.band = 10.0f;
        screen.ExpectLegible(text, rules);
    }

    // A text with colour mark-up or line breaks: laid out whole inside its rectangle at a readable size,
    // showing its words without the mark-up. (Its contrast is checked with the screen's.)
    void ExpectFits(engine::ui::Text* text, float minPixels) const {
        ASSERT_NE(text, nullptr);
        SCOPED_TRACE(text->gameObject()->name + ": " + text->text());
        const auto& layout = text->layout();
        const engine::Rect r = ScreenPlayer::ScreenRect(text->gameObject());
        EXPECT_TRUE(ScreenPlayer::InsideScreen(r));
        EXPECT_TRUE(layout.fits);
        // Half a pixel of slack absorbs rounding between the laid-out width and the rectangle.
        EXPECT_LE(layout.width, r.width + 0.5f);
        // Where the layout reports no size of its own, the text's set font size is the one to
        // judge.
        const float used = layout.fontSizeUsed > 0.0f ? layout.fontSizeUsed : static_cast<float>(text->fontSize());
        // Font sizes are in canvas units, so they are scaled to screen pixels first: size 20 at
        // 1.5 pixels per unit counts as 30.
        EXPECT_GE(used * text->pixelsPerUnit(), minPixels);
        std::string shown;
        // Mark-up splits a text into runs, so the runs are joined again before comparing: "You got
        // ", "2" and " words correct" become one sentence. Words dropped by the layout would show
        // up as a difference.
        for (const auto& run : layout.runs) shown += run.text;
        // Line breaks start new lines rather than runs.
        std::string expected = engine::ui::RichText::Strip(text->text());
        std::erase(expected, '\n');
        EXPECT_EQ(shown, expected);
        // Two empty strings would pass the comparison above, so emptiness is ruled out separately.
        EXPECT_FALSE(shown.empty());
    }

    // Pixels of `r` that differ from `backdrop`.
    int Drawn(const engine::Rect& r, engine::Color32 backdrop) const { return screen.DrawnPixels(r, backdrop); }

    ScreenPlayer screen;
};

TEST_P(PeekarooScreen, TheStartPanelShowsHowToPlayAndItsButtons) {
    ASSERT_TRUE(zeltor_screens::OpenPeekaroo(screen, PeekarooWords({"apple", "house"})));
    ASSERT_NO_FATAL_FAILURE(InLanguage());
    ASSERT_EQ(engine::Screen::width(), 960);
    ASSERT_EQ(engine::Screen::height(), 540);
    ASSERT_TRUE(screen.Capture(std::string("peekaroo_start_") + GetParam() + ".png"));
    std::vector<engine::GameObject*> parts;
    for (const char* path : {"Canvas/StartPanel/Title", "Canvas/StartPanel/Instructions"}) {
        SCOPED_TRACE(path);
        ExpectLegible(TextAt(path));
        // rfind with position 0 returns 0 only if the text starts with the prefix. A label still
        // showing its raw key, "peekaroo_" and so on, therefore fails, and translated text passes.
        EXPECT_NE(TextAt(path)->text().rfind("peekaroo_", 0), 0u) << "localized";
        parts.push_back(Find(path));
    }
    auto* picture = Find("Canvas/StartPanel/HowToPlay");
    ASSERT_NE(picture, nullptr);
    parts.push_back(picture);
    const engine::Rect r = ScreenPlayer::ScreenRect(picture);
    // The backdrop is sampled near the left edge at half height. Over 30 percent of the picture's
    // area must differ from it, so a picture of 200 by 100 pixels needs more than 6000 drawn ones.
    EXPECT_GT(Drawn(r, screen.At(8, 270)), 0.3f * r.width * r.height) << "the face, the phone and the arrows";
    for (const char* path : {"Canvas/StartPanel/PlayButton", "Canvas/StartPanel/ExitButton"}) {
        SCOPED_TRACE(path);
        parts.push_back(Find(path));
        ExpectLegible(TextAt(std::string(path) + "/Text"));
    }
    ScreenPlayer::ExpectLaidOut(parts);
    screen.ExpectTidy(Find("Canvas/StartPanel"));
    zeltor_screens::ExpectOpaqueTidyPanel(screen, "Canvas/StartPanel");
}

// Clicks through the states itself rather than calling PlayPeekaroo, which would run past the
// forehead and get-ready screens that are checked on the way.
TEST_P(PeekarooScreen, AWordFillsTheCardWithThePromptAndTheTimer) {
    ASSERT_TRUE(zeltor_screens::OpenPeekaroo(screen, PeekarooWords({"butterfly", "rainbow"})));
    ASSERT_NO_FATAL_FAILURE(InLanguage());
    // Not yet upright: the card asks for the phone on the forehead, in two lines.
    screen.input().SetAcceleration(engine::Vector3(0.0f, -0.4f, 0.9f));
    ASSERT_TRUE(screen.Click(Find("Canvas/StartPanel/PlayButton")));
    screen.StepFrames(3);
    // The game stays in this state because the acceleration set above is not upright; with (0, -1,
    // 0) it would already have moved on.
    ASSERT_EQ(PeekarooState(), GameStates::PlaceOnForehead);
    ASSERT_TRUE(screen.Capture(std::string("peekaroo_forehead_") + GetParam() + ".png"));
    EXPECT_GE(TextAt("Canvas/MainLabel")->layout().lines.size(), 2u) << "the line break is kept";
    // The prompt has a line break and so is checked with ExpectFits, which leaves line breaks out
    // of its comparison. Contrast is then checked for the whole canvas.
    ExpectFits(TextAt("Canvas/MainLabel"), 40.0f);
    screen.ExpectContrast(Find("Canvas"));
    // Gravity entirely along the negative y axis is the upright position that starts the get-ready
    // step.
    screen.input().SetAcceleration(engine::Vector3(0.0f, -1.0f, 0.0f));
    screen.StepFrames(2);
    ASSERT_EQ(PeekarooState(), GameStates::GetReady);
    ASSERT_TRUE(screen.Capture("peekaroo_ready.png"));
    ExpectLegible(TextAt("Canvas/MainLabel"), 40.0f);
    // At most 200 frames of 0.05 seconds, 10 seconds of game time, and it ends as soon as play
    // begins. The assertion after it tells arrival from running out of frames.
    for (int i = 0; i < 200 && PeekarooState() != GameStates::Gameplay; ++i) screen.StepFrame(0.05f);
    ASSERT_EQ(PeekarooState(), GameStates::Gameplay);
    screen.StepFrames(3);
    ASSERT_TRUE(screen.Capture(std::string("peekaroo_word_") + GetParam() + ".png"));

    auto* game = PeekarooGame();
    auto* card = Find("Canvas/GameCard");
    ASSERT_NE(card, nullptr);
    const engine::Rect cardRect = ScreenPlayer::ScreenRect(card);
    EXPECT_TRUE(ScreenPlayer::InsideScreen(cardRect));
    const engine::Color32 neutral(game->cardColors[0]);
    // Sampled 10 pixels in from the card's corner, away from its edge and its texts. Colour 0 is
    // the card's colour while a word waits for its answer.
    EXPECT_EQ(screen.At(static_cast<int>(cardRect.x + 10), static_cast<int>(cardRect.y + 10)), neutral);

    auto* word = TextAt("Canvas/MainLabel");
    // Compared with the controller's own list, which holds the words in the order in which they
    // are played.
    EXPECT_EQ(word->text(), game->words[0]);
    // Big enough to read across a room.
    ExpectLegible(word, 60.0f);
    ExpectLegible(TextAt("Canvas/GamePanel/TopLabel"));
    ExpectLegible(TextAt("Canvas/GamePanel/TimerBadge/TimerLabel"), 30.0f);
    // Three ordinary frames into play, the display must not have dropped below the full 60 seconds
    // yet.
    EXPECT_EQ(TextAt("Canvas/GamePanel/TimerBadge/TimerLabel")->text(), "60");
    for (const char* path : {"Canvas/MainLabel", "Canvas/GamePanel/TopLabel", "Canvas/GamePanel/TimerBadge"}) {
        EXPECT_TRUE(ScreenPlayer::Within(ScreenPlayer::ScreenRect(Find(path)), cardRect)) << path << " on the card";
    }
    ScreenPlayer::ExpectLaidOut({Find("Canvas/MainLabel"), Find("Canvas/GamePanel/TopLabel"),
                                 Find("Canvas/GamePanel/TimerBadge")});
    screen.ExpectTidy(Find("Canvas"));

    // A guessed word turns the card green, a passed one orange-red; the word stays readable.
    for (const auto& [z, colour] : {std::pair{0.9f, 1}, std::pair{-0.9f, 2}}) {
        SCOPED_TRACE(colour);
        // The sign of z is the answer: 0.9 means guessed and gives card colour 1, -0.9 means
        // passed and gives colour 2.
        screen.input().SetAcceleration(engine::Vector3(0.0f, -0.4f, z));
        screen.StepFrame();
        // One frame of tilt is enough to answer. The phone is upright again before the result is
        // looked at, so the tilt does not last into the next word.
        screen.input().SetAcceleration(engine::Vector3(0.0f, -1.0f, 0.0f));
        screen.StepFrames(2);
        ASSERT_TRUE(screen.Capture("peekaroo_result.png"));
        EXPECT_EQ(screen.At(static_cast<int>(cardRect.x + 10), static_cast<int>(cardRect.y + 10)),
                  engine::Color32(game->cardColors[static_cast<std::size_t>(colour)]));
        // The same label carries the text during the result, where 40 pixels are enough instead of
        // the 60 asked for in play.
        ExpectLegible(word, 40.0f);
        screen.ExpectContrast(Find("Canvas"));
        // Lets the result pass, for at most 2 seconds of game time, so that the next tilt meets a
        // word in play. No assertion follows, because there may be no further word after the last
        // answer.
        for (int i = 0; i < 40 && PeekarooState() != GameStates::Gameplay; ++i) screen.StepFrame(0.05f);
    }
}

TEST_P(PeekarooScreen, TheEndingListsEveryWordReadablyInTheColourOfItsResult) {
    ASSERT_TRUE(zeltor_screens::OpenPeekaroo(screen, PeekarooWords({"apple", "house", "water", "cloud"})));
    ASSERT_NO_FATAL_FAILURE(InLanguage());
    screen.input().SetAcceleration(engine::Vector3(0.0f, -1.0f, 0.0f));
    ASSERT_TRUE(screen.Click(Find("Canvas/StartPanel/PlayButton")));
    for (int i = 0; i < 200 && PeekarooState() != GameStates::Gameplay; ++i) screen.StepFrame(0.05f);
    // Guessed, passed, then the time runs out on the third word.
    for (float z : {0.9f, -0.9f}) {
        screen.input().SetAcceleration(engine::Vector3(0.0f, -0.4f, z));
        screen.StepFrame();
        screen.input().SetAcceleration(engine::Vector3(0.0f, -1.0f, 0.0f));
        for (int i = 0; i < 40 && PeekarooState() != GameStates::Gameplay; ++i) screen.StepFrame(0.05f);
    }
    // Frames of 0.1 seconds get through the round quickly: 700 of them make 70 seconds, enough for
    // a timer that starts at 60.
    for (int i = 0; i < 700 && PeekarooState() != GameStates::Finish; ++i) screen.StepFrame(0.1f);
    ASSERT_EQ(PeekarooState(), GameStates::Finish);
    auto* game = PeekarooGame();
    // Finish is reached before the ending is complete. The wait goes on until continueLeaderboard
    // is switched on, for at most 15 seconds of game time.
    for (int i = 0; i < 300 && !game->continueLeaderboard->activeSelf(); ++i) screen.StepFrame(0.05f);
    ASSERT_TRUE(game->continueLeaderboard->activeSelf());
    screen.StepFrames(3);
    ASSERT_TRUE(screen.Capture(std::string("peekaroo_ending_") + GetParam() + ".png"));

    ExpectLegible(TextAt("Canvas/MainLabel"), 30.0f);
    ExpectFits(TextAt("Canvas/EndPanel/EndingLabel"), 18.0f);
    ExpectLegible(TextAt("Canvas/EndPanel/ContinueButton/Text"));
    const auto rows = game->wordRowContainer->children();
    // Four words were handed in, but only the guessed one, the passed one and the one cut off by
    // the clock get a row; the fourth never came up.
    ASSERT_EQ(rows.size(), 3u);
    const engine::Rect list = ScreenPlayer::ScreenRect(Find("Canvas/EndPanel/WordList"));
    // Indexed by row: green for the first, white for the second and the brown (165, 42, 42) for
    // the third, in step with the answers given above.
    const std::vector<engine::Color> inks = {engine::Color(0.0f, 1.0f, 0.0f, 1.0f), engine::Color::White(),
                                             engine::Color(165.0f / 255.0f, 42.0f / 255.0f, 42.0f / 255.0f, 1.0f)};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        auto* label = rows[i]->Find("WordLabel")->gameObject()->GetComponent<engine::ui::Text>();
        EXPECT_TRUE(ScreenPlayer::Within(ScreenPlayer::ScreenRect(rows[i]->gameObject()), list)) << "in the list";
        // Both colours are turned into bytes before comparing, so tiny differences between
        // floating-point values do not count.
        EXPECT_EQ(engine::Color32(label->color()), engine::Color32(inks[i]));
        ExpectFits(label, 24.0f);
    }
    ScreenPlayer::ExpectLaidOut({Find("Canvas/MainLabel"), Find("Canvas/EndPanel/EndingLabel"),
                                 Find("Canvas/EndPanel/WordList"), Find("Canvas/EndPanel/ContinueButton")});
    screen.ExpectTidy(Find("Canvas"));
}

// More words than the list holds: scrolled to its last row, the list shows whole rows, the
// word at its top unclipped; the purple tab back to the list stays on the board, beside
// the leaderboard's card, above the leaderboard and under what opens over it.
TEST_P(PeekarooScreen, ALongEndingListShowsWholeRowsAndItsTabStaysOnTheBoard) {
    // Eight words, so that the rows need more height than the list has and it must scroll.
    const std::vector<std::string> words = {"apple", "house", "water", "cloud", "river", "green", "fish", "bird"};
    // The end opens the scene's leaderboard in front, as the app's end of game does.
    auto openLeaderboard = [](const ZeltorKorvo::Models::GeneralScore&) {
        // The controller is looked up when the callback runs, because the callback is created
        // before the scene exists.
        auto& board = PeekarooGame()->leaderboard;
        board->SetActive(true);
        // Last among its siblings means drawn over them. The tab has to rise above this position,
        // which the sibling check near the end of the test relies on.
        board->transform()->SetAsLastSibling();
    };
    ASSERT_TRUE(zeltor_screens::OpenPeekaroo(screen, PeekarooWords(words), openLeaderboard));
    ASSERT_NO_FATAL_FAILURE(InLanguage());
    screen.input().SetAcceleration(engine::Vector3(0.0f, -1.0f, 0.0f));
    ASSERT_TRUE(screen.Click(Find("Canvas/StartPanel/PlayButton")));
    for (int i = 0; i < 200 && PeekarooState() != GameStates::Gameplay; ++i) screen.StepFrame(0.05f);
    // Seven guessed, then the time runs out on the eighth.
    for (std::size_t w = 0; w + 1 < words.size(); ++w) {
        // This body runs seven times for eight words, leaving the last one unanswered for the
        // clock.
        screen.input().SetAcceleration(engine::Vector3(0.0f, -0.4f, 0.9f));
        screen.StepFrame();
        screen.input().SetAcceleration(engine::Vector3(0.0f, -1.0f, 0.0f));
        for (int i = 0; i < 40 && PeekarooState() != GameStates::Gameplay; ++i) screen.StepFrame(0.05f);
    }
    for (int i = 0; i < 700 && PeekarooState() != GameStates::Finish; ++i) screen.StepFrame(0.1f);
    ASSERT_EQ(PeekarooState(), GameStates::Finish);
    auto* game = PeekarooGame();
    for (int i = 0; i < 400 && !game->continueLeaderboard->activeSelf(); ++i) screen.StepFrame(0.05f);
    ASSERT_TRUE(game->continueLeaderboard->activeSelf());
    screen.StepFrames(3);
    ASSERT_TRUE(screen.Capture(std::string("peekaroo_long_ending_") + GetParam() + ".png"));

    const auto rows = game->wordRowContainer->children();
    // The word cut off by the clock has a row as well: seven guessed and one unfinished make
    // eight.
    ASSERT_EQ(rows.size(), words.size());
    const engine::Rect list = ScreenPlayer::ScreenRect(Find("Canvas/EndPanel/WordList"));
    int whole = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(words[i]);
        const engine::Rect r = ScreenPlayer::ScreenRect(rows[i]->gameObject());
        const bool inside = ScreenPlayer::Within(r, list);
        // A row that is cut off overlaps the list without lying within it. With a list from 100 to
        // 300, a row from 290 to 330 fails, while one from 310 to 350 is simply out of view.
        EXPECT_TRUE(inside || !ScreenPlayer::Overlap(r, list)) << "a row is shown whole or not at all";
        if (!inside) continue;
        ++whole;
        ExpectFits(rows[i]->Find("WordLabel")->gameObject()->GetComponent<engine::ui::Text>(), 24.0f);
    }
    // Without a minimum, a list that had scrolled all its rows out of view would pass the check in
    // the loop.
    EXPECT_GE(whole, 4);
    // The last row being inside shows that the list was scrolled to its end and not left at the
    // top.
    EXPECT_TRUE(ScreenPlayer::Within(ScreenPlayer::ScreenRect(rows.back()->gameObject()), list)) << "the last word in view";
    ScreenPlayer::ExpectLaidOut({Find("Canvas/MainLabel"), Find("Canvas/EndPanel/EndingLabel"),
                                 Find("Canvas/EndPanel/WordList"), Find("Canvas/EndPanel/ContinueButton")});

    // Leaving the list uncovers the leaderboard that the callback opened, and with it the tab that
    // leads back.
    ASSERT_TRUE(screen.Click(Find("Canvas/EndPanel/ContinueButton")));
    screen.StepFrames(3);
    ASSERT_TRUE(game->leaderboard && game->leaderboard->activeInHierarchy());
    ASSERT_TRUE(screen.Capture(std::string("peekaroo_tab_") + GetParam() + ".png"));
    auto* tab = Find("Canvas/ViewWordsButton");
    ASSERT_NE(tab, nullptr);
    const engine::Rect tabRect = ScreenPlayer::ScreenRect(tab);
    EXPECT_TRUE(ScreenPlayer::Within(tabRect, ScreenPlayer::ScreenRect(Find("Canvas/GameCard")))) << "on the board";
    auto* card = game->leaderboard->transform()->Find("Card");
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(ScreenPlayer::Overlap(tabRect, ScreenPlayer::ScreenRect(card->gameObject()))) << "beside the card";
    ScreenPlayer::ExpectReachable(tab);
    // Sampled 2 pixels inside the tab's left edge at half its height, clear of the label. The
    // match is exact, so a translucent layer over the tab would change the colour and fail.
    EXPECT_EQ(screen.At(static_cast<int>(tabRect.x + 2), static_cast<int>(tabRect.y + tabRect.height / 2)),
              engine::Color32(engine::Color(0.30f, 0.20f, 0.55f, 1.0f)))
        << "drawn over the leaderboard's veil";
    // Directly after the leaderboard in sibling order: drawn over it, yet under whatever is added
    // or moved behind the tab later.
    EXPECT_EQ(tab->transform()->GetSiblingIndex(), game->leaderboard->transform()->GetSiblingIndex() + 1);
    ASSERT_TRUE(screen.Click(tab));
    screen.StepFrames(2);
    // Checks for null before asking for the state, so a panel that cannot be found is a failed
    // expectation and not a crash.
    EXPECT_TRUE(Find("Canvas/EndPanel") != nullptr && Find("Canvas/EndPanel")->activeInHierarchy()) << "back on the list";
}

// A round can be left in the middle, by its exit button or by Escape, as the title can.
TEST_P(PeekarooScreen, ARoundAndTheTitleHaveAWayOutByButtonAndByEscape) {
    // Each way out gets a newly opened scene, so the second pass does not start from a round that
    // has already been left.
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "by Escape" : "by the button");
        int exits = 0;
        // The language is chosen before a round starts.
        ASSERT_TRUE(zeltor_screens::OpenPeekaroo(screen, PeekarooWords({"butterfly", "rainbow"})));
        ASSERT_NO_FATAL_FAILURE(InLanguage());
        screen.input().SetAcceleration(engine::Vector3(0.0f, -1.0f, 0.0f));
        ASSERT_TRUE(screen.Click(Find("Canvas/StartPanel/PlayButton")));
        for (int i = 0; i < 200 && PeekarooState() != GameStates::Gameplay; ++i) screen.StepFrame(0.05f);
        ASSERT_EQ(PeekarooState(), GameStates::Gameplay);
        screen.StepFrames(3);
        // Set after opening, on the controller of the scene just loaded, and replaced by a counter
        // so that the test can see the exit without leaving.
        PeekarooGame()->session.door().exitGame = [&exits] { ++exits; };
        ASSERT_TRUE(screen.Capture(std::string("peekaroo_exit_") + GetParam() + ".png"));
        auto* exit = Find("Canvas/GamePanel/ExitButton");
        ASSERT_NE(exit, nullptr);
        ExpectLegible(TextAt("Canvas/GamePanel/ExitButton/Text"));
        // The parameter is a character pointer, so it is wrapped in a string to compare the
        // letters and not the addresses.
        EXPECT_EQ(TextAt("Canvas/GamePanel/ExitButton/Text")->text(), std::string(GetParam()) == "es" ? "SALIR" : "EXIT");
        EXPECT_TRUE(ScreenPlayer::Within(ScreenPlayer::ScreenRect(exit), ScreenPlayer::ScreenRect(Find("Canvas/GameCard"))));
        ScreenPlayer::ExpectLaidOut({Find("Canvas/MainLabel"), Find("Canvas/GamePanel/TopLabel"),
                                     Find("Canvas/GamePanel/TimerBadge"), exit});
        screen.ExpectTidy(Find("Canvas/GamePanel"));
        if (byKey) {
            zeltor_screens::PressKey(screen, engine::input::KeyCode::Escape);
        } else {
            ASSERT_TRUE(screen.Click(exit));
        }
        EXPECT_EQ(exits, 1);
    }
    // The title needs no round: the scene is opened once more and Escape is pressed straight from
    // the start panel.
    int exits = 0;
    ASSERT_TRUE(zeltor_screens::OpenPeekaroo(screen, PeekarooWords({"apple"})));
    PeekarooGame()->session.door().exitGame = [&exits] { ++exits; };
    zeltor_screens::PressKey(screen, engine::input::KeyCode::Escape);
    EXPECT_EQ(exits, 1) << "Escape on the title leaves too";
}

// "1 word", never "1 words", in both languages.
TEST_P(PeekarooScreen, TheCountOfGuessedWordsAgreesWithItsNumber) {
    // No round is played. The scene is opened for its string table, from which the sentence gets
    // its language.
    ASSERT_TRUE(zeltor_screens::OpenPeekaroo(screen, PeekarooWords({"apple"})));
    ASSERT_NO_FATAL_FAILURE(InLanguage());
    using ZeltorKorvo::Peekaroo::PeekarooGameController;
    const bool es = std::string(GetParam()) == "es";
    // 0 and 2 take the plural and 1 alone the singular, so the cases lie on both sides of the
    // exception.
    const std::pair<int, const char*> cases[] = {{0, es ? "palabras" : "words correct"},
                                                 {1, es ? "palabra" : "word correct"},
                                                 {2, es ? "palabras" : "words correct"}};
    for (const auto& [count, noun] : cases) {
        SCOPED_TRACE(count);
        // For one word this builds "You got <color=#00FF00>1</color> word correct", or "Acertaste
        // <color=#00FF00>1</color> palabra" in Spanish. The mark-up is part of the comparison,
        // since it colours the number alone.
        const std::string expected = std::string(es ? "Acertaste" : "You got") + " <color=#00FF00>" +
                                     std::to_string(count) + "</color> " + noun;
        EXPECT_EQ(PeekarooGameController::RunningTotal(count), expected);
    }
}

// The values reach the tests through GetParam(), which picks the table's language, the expected
// words and the capture names.
INSTANTIATE_TEST_SUITE_P(Languages, PeekarooScreen, ::testing::Values("en", "es"));

}  // namespace
