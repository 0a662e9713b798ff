// Noosle's screens as a person sees them on the 960x540 landscape screen: the scene built as
// the app builds it, with the string table, and a resource handed in by script.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/input/key_code.h"
#include "tests/screens/game_screen_checks.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "src/core/localized_text.h"
#include "src/games/noosle/answer_slots.h"
#include "src/games/noosle/key_button.h"
#include "src/games/noosle/noosle_game_controller.h"
#include "src/games/noosle/noosle_scene.h"
#include "tests/screens/noosle_play.h"
#include "tests/screens/screen_player.h"

namespace {

using ZeltorKorvo::Models::GeneralScore;
using ZeltorKorvo::Noosle::NoosleGameController;
using ZeltorKorvo::Noosle::NoosleScene;
using zeltor_screens::ScreenPlayer;

// Drives Noosle in a headless player and judges it by what stands on the screen. Most tests call
// Play(), which brings the scene to its first question through PlayNoosle and then switches the
// language; the tutorial test loads the scene itself so that it can stop on the panels before
// play. From there a test presses keys through the controller or clicks objects found by path,
// steps frames, takes a capture and checks rectangles, texts and pixel colours. The parameter is
// the language code, and the shared state is the one screen member.
class NoosleScreen : public ::testing::TestWithParam<const char*> {
protected:
    NoosleScreen() {
        // The scene runs without the app's hub, to which its linker would hand the popups.
        screen.ExpectLog(engine::LogLevel::Error, "GameUIDatabaseLinker: no hub");
    }
    // The time scale is a static setting of the engine, so it would outlive the fixture. Putting
    // it back to 1 keeps a scale left by one test from changing the speed of the next.
    ~NoosleScreen() override { engine::Time::SetTimeScale(1.0f); }

    // A failed ASSERT here leaves just this method, not the test that called it, so callers wrap
    // the call in ASSERT_NO_FATAL_FAILURE to stop there too.
    void Play() {
        ASSERT_TRUE(zeltor_screens::PlayNoosle(screen, zeltor_screens::NoosleWords(),
                                               [this](const GeneralScore& s) { score = s; }));
        // Comes after PlayNoosle because the string table is an object of the scene and has no
        // instance before the scene is loaded.
        SpeakTheLanguage();
    }
    // The language of the run, once the scene's string table is up.
    void SpeakTheLanguage() {
        ASSERT_NE(LocalizationManger::instance(), nullptr);
        LocalizationManger::instance()->ChangeLanguage(GetParam());
        // Without the app's hub no language event is raised: the labels read the table again.
        for (auto* label : Find("Canvas")->GetComponentsInChildren<LocalizedText>(true)) label->UpdateString();
        // Gives the scene two frames to take up the new strings before a test measures or captures
        // it.
        screen.StepFrames(2);
    }
    // Looks the controller up on each call and dereferences it unchecked, so a scene must be
    // loaded first. A reference kept across a scene load would point at the old controller; call
    // this again instead.
    NoosleGameController& game() { return *engine::GameObject::Find("GameController")->GetComponent<NoosleGameController>(); }
    static engine::GameObject* Find(const std::string& path) { return engine::GameObject::Find(path); }

    // Pixels of `r` that differ from the backdrop (read in an empty spot).
    int DrawnPixels(const engine::Rect& r) const { return screen.DrawnPixels(r, screen.At(620, 250)); }

    // Holds the thresholds in one place, so that clue, keys, panels and answer letters are all
    // held to the same 18 pixels.
    void ExpectLegible(engine::ui::Text* text) const {
        ScreenPlayer::Legibility rules;
        rules.minPixels = 18.0f;
        rules.band = 4.0f;
        screen.ExpectLegible(text, rules);
    }

    // Gives false both when the game has no key for the character and when the click did not go
    // through, so callers put ASSERT_TRUE around it. The key is asked of the controller rather
    // than found by path, which keeps the tests free of the grid's object names.
    bool Press(const std::string& character) {
        auto* key = game().KeyFor(character);
        return key != nullptr && screen.Click(key->gameObject());
    }

    ScreenPlayer screen;
    std::optional<GeneralScore> score;
};

// Does by hand what Play() hides, because it has to stop on the tutorial and then on the
// instructions, one click later.
TEST_P(NoosleScreen, TheTutorialShowsTheWholeFigureAndReadableTexts) {
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
    using ZeltorKorvo::Noosle::NoosleScene;
    NoosleScene::Wiring wiring;
    const auto resource = zeltor_screens::NoosleWords();
    // Answers at once, inside the call, with the scripted resource and ignores the requested id,
    // so there is no load to wait for. The resource is captured by copy because the registered
    // scene keeps the function.
    wiring.loadResourceData = [resource](int, std::function<void(const ZeltorKorvo::Models::Resource&)> done) {
        done(resource);
    };
    // The builder runs when the scene is loaded, not here. It creates the string table before the
    // scene's own objects, and holds its own copy of the wiring so that it can run again on a
    // later load.
    engine::SceneManager::RegisterScene(NoosleGameController::kSceneName, [wiring](engine::Scene& scene) {
        engine::GameObject::Create("Localization")->AddComponent<LocalizationManger>();
        NoosleScene::Build(scene, wiring);
    });
    ASSERT_TRUE(screen.player().LoadSceneNow(NoosleGameController::kSceneName));
    screen.StepFrames(5);
    ASSERT_NO_FATAL_FAILURE(SpeakTheLanguage());
    // The language is part of the file name, so the two runs leave noosle_tutorial_en.png and
    // noosle_tutorial_es.png side by side.
    ASSERT_TRUE(screen.Capture(std::string("noosle_tutorial_") + GetParam() + ".png"));
    auto* tutorial = Find("Canvas/Tutorial");
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(tutorial->activeInHierarchy());
    // The tutorial shows the finished drawing, all six body parts and the frame, whereas in play
    // the parts appear one by one with the wrong keys.
    for (const char* part : {"Frame", "Head", "Body", "LeftArm", "RightArm", "LeftLeg", "RightLeg"}) {
        auto* object = Find(std::string("Canvas/Tutorial/Figure/") + part);
        ASSERT_NE(object, nullptr) << part;
        EXPECT_TRUE(object->activeInHierarchy()) << part;
    }
    const engine::Rect figure = ScreenPlayer::ScreenRect(Find("Canvas/Tutorial/Figure"));
    // The backdrop colour is sampled at (4, 4), near a corner of the screen, and pixels that
    // differ from it count as drawn. Being active is not enough: a part could be active and still
    // leave no pixels.
    EXPECT_GT(screen.DrawnPixels(figure, screen.At(4, 4)), 600) << "the frame and the figure are drawn";
    for (auto* text : tutorial->GetComponentsInChildren<engine::ui::Text>()) ExpectLegible(text);
    ScreenPlayer::ExpectLaidOut({Find("Canvas/Tutorial/Title"), Find("Canvas/Tutorial/Figure"),
                                 Find("Canvas/Tutorial/HowToPlay"), Find("Canvas/Tutorial/NextButton"),
                                 Find("Canvas/Tutorial/ExitButton")});
    {
        // The braces end this trace message here, so it does not also label failures in the
        // instructions part below.
        SCOPED_TRACE("contrast, reach and stray text of the tutorial");
        screen.ExpectTidy(tutorial);
        zeltor_screens::ExpectOpaqueTidyPanel(screen, "Canvas/Tutorial");
    }

    // The instructions: the resource's description, play and exit.
    ASSERT_TRUE(screen.Click(Find("Canvas/Tutorial/NextButton")));
    screen.StepFrames(2);
    auto* instructions = Find("Canvas/GameInstructions");
    ASSERT_NE(instructions, nullptr);
    // This text comes from the resource, not from the string table, so the same description is
    // expected in both languages.
    EXPECT_EQ(Find("Canvas/GameInstructions/InstructionsText")->GetComponent<engine::ui::Text>()->text(),
              resource.description);
    for (auto* text : instructions->GetComponentsInChildren<engine::ui::Text>()) ExpectLegible(text);
    ScreenPlayer::ExpectLaidOut({Find("Canvas/GameInstructions/InstructionsText"), Find("Canvas/GameInstructions/PlayButton"),
                                 Find("Canvas/GameInstructions/ExitButton")});
    SCOPED_TRACE("contrast, reach and stray text of the instructions");
    screen.ExpectTidy(instructions);
    zeltor_screens::ExpectOpaqueTidyPanel(screen, "Canvas/GameInstructions");
}

TEST_P(NoosleScreen, TheQuestionShowsItsClueBlanksFigureKeysAndControlsOnScreen) {
    ASSERT_NO_FATAL_FAILURE(Play());
    // The fixed sampling points, such as the empty spot at (620, 250), and the pixel minimums
    // below hold for this screen size, so a wrong size stops the test first.
    ASSERT_EQ(engine::Screen::width(), 960);
    ASSERT_EQ(engine::Screen::height(), 540);
    // Two right keys and four wrong ones: four parts of the figure show.
    for (const char* key : {"C", "E", "X", "Z", "Q", "W"}) ASSERT_TRUE(Press(key)) << key;
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture(std::string("noosle_question_") + GetParam() + ".png"));

    auto* answer = Find("Canvas/GameUI/PlayerAnswer");
    ASSERT_NE(answer, nullptr);
    // The answer is ICE CREAM. C opens places 1 and 4, E opens places 2 and 6, the space shows
    // from the start, and I, R, A and M stay as underscores, which gives "_CE C_E__".
    EXPECT_EQ(answer->GetComponent<engine::ui::Text>()->text(), "_CE C_E__");
    // One cell per character: the guessed letters legible in theirs, a bar under every place
    // but the space, so the places still to find can be counted.
    auto* slots = answer->GetComponent<ZeltorKorvo::Noosle::AnswerSlots>();
    ASSERT_NE(slots, nullptr);
    const auto cells = slots->Cells();
    // Three letters, the space and five letters: the space has a cell of its own.
    ASSERT_EQ(cells.size(), 9u);
    // A place still to find is an underscore in the answer's text but an empty letter in its cell,
    // where the bar stands for it. Index 3 is the space, which is empty as well.
    const std::vector<std::string> letters = {"", "C", "E", "", "C", "", "E", "", ""};
    const engine::Rect answerBox = ScreenPlayer::ScreenRect(answer);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(ScreenPlayer::Within(ScreenPlayer::ScreenRect(cells[i]), answerBox));
        if (i > 0) {
            // Comparing each cell with the one before it is enough for a single row, where a cell
            // that spreads too far meets its neighbour first.
            EXPECT_FALSE(ScreenPlayer::Overlap(ScreenPlayer::ScreenRect(cells[i - 1]), ScreenPlayer::ScreenRect(cells[i])));
        }
        auto* letter = cells[i]->transform()->Find("Letter")->gameObject()->GetComponent<engine::ui::Text>();
        EXPECT_EQ(letter->text(), letters[i]);
        // An empty letter has no glyphs to measure, so legibility is asked of the guessed places
        // alone.
        if (!letters[i].empty()) ExpectLegible(letter);
        auto* bar = cells[i]->transform()->Find("Bar")->gameObject();
        EXPECT_EQ(bar->activeInHierarchy(), i != 3);
        if (i != 3) {
            // Counts the bar's near-white pixels, so a bar that is active but covered or drawn in
            // another colour fails.
            EXPECT_GT(screen.CountNear(ScreenPlayer::ScreenRect(bar), engine::Color32(255, 255, 255, 255), 30), 100);
        }
    }
    auto* clue = Find("Canvas/GameUI/QuestionText");
    EXPECT_EQ(clue->GetComponent<engine::ui::Text>()->text(), "A cold sweet treat");
    ExpectLegible(clue->GetComponent<engine::ui::Text>());
    for (const char* path : {"Canvas/GameUI/ScorePanel", "Canvas/GameUI/TimerPanel"}) {
        for (auto* text : Find(path)->GetComponentsInChildren<engine::ui::Text>()) ExpectLegible(text);
    }

    // The figure: its frame and the four parts drawn so far.
    ASSERT_NE(Find("Canvas/GameUI/Figure/Frame"), nullptr);
    std::vector<std::string> shown;
    for (const auto& part : game().noosle->bodyPartsInOrder) {
        // The list is walked in drawing order, so the comparison below checks both how many parts
        // show and that they are the first ones: four wrong keys give Head, Body, LeftArm and
        // RightArm, with the legs still hidden.
        if (part->activeInHierarchy()) shown.push_back(part->name);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Head", "Body", "LeftArm", "RightArm"}));
    const engine::Rect figure = ScreenPlayer::ScreenRect(Find("Canvas/GameUI/Figure"));
    EXPECT_GT(DrawnPixels(figure), 600);
    // The wrong mark of the last key flashes.
    auto* wrong = Find("Canvas/GameUI/AnswerResult/Incorrect");
    ASSERT_NE(wrong, nullptr);
    ASSERT_TRUE(wrong->activeInHierarchy());
    const engine::Rect mark = ScreenPlayer::ScreenRect(wrong);
    // The mark has to fill over 30 percent of its rectangle with its red: one of 100 by 100 needs
    // more than 3000 matching pixels. This works because W, a wrong key, was pressed last and just
    // two frames have passed since.
    EXPECT_GT(screen.CountNear(mark, engine::Color32(204, 38, 38, 255), 40), static_cast<int>(0.3f * mark.width * mark.height));
    // The question's picture is drawn with its magnifier.
    const engine::Rect picture = ScreenPlayer::ScreenRect(Find("Canvas/GameUI/QuestionImageFrame"));
    EXPECT_GT(screen.CountNear(picture, engine::Color32(255, 217, 26, 255), 30), 100) << "the sun of the picture";
    EXPECT_TRUE(Find("Canvas/GameUI/QuestionImageFrame/InspectorIcon")->activeInHierarchy());

    // Every key of the letters grid is drawn with its character; the used ones are greyed.
    std::vector<engine::GameObject*> controls{clue, answer, Find("Canvas/GameUI/ScorePanel"),
                                              Find("Canvas/GameUI/TimerPanel"), Find("Canvas/GameUI/QuestionImageFrame"),
                                              Find("Canvas/GameUI/Figure"), Find("Canvas/GameUI/AnswerResult")};
    int keys = 0;
    for (auto* key : Find("Canvas/GameUI/LettersGrid")->GetComponentsInChildren<ZeltorKorvo::Noosle::KeyButton>()) {
        ++keys;
        const engine::Rect r = ScreenPlayer::ScreenRect(key->gameObject());
        // The shorter side counts, so a key of 60 by 40 pixels fails although it is wide enough.
        EXPECT_GE(std::min(r.width, r.height), 44.0f) << key->character;
        EXPECT_TRUE(ScreenPlayer::InsideScreen(r)) << key->character;
        ExpectLegible(key->gameObject()->GetComponentInChildren<engine::ui::Text>());
    }
    // Besides finding missing keys, this keeps the loop above from passing without having looked
    // at a single one.
    EXPECT_EQ(keys, static_cast<int>(NoosleScene::LetterKeys().size()));
    // The grid goes into the layout check as one block, next to the clue, the panels and the
    // buttons.
    controls.push_back(Find("Canvas/GameUI/LettersGrid"));
    for (const char* name : {"LettersButton", "NumbersButton", "ReplayButton", "ExitButton"}) {
        auto* button = Find(std::string("Canvas/GameUI/") + name);
        ASSERT_NE(button, nullptr) << name;
        controls.push_back(button);
        for (auto* text : button->GetComponentsInChildren<engine::ui::Text>()) ExpectLegible(text);
    }
    ScreenPlayer::ExpectLaidOut(controls);
    SCOPED_TRACE("contrast, reach and stray text of the play screen");
    screen.ExpectTidy(Find("Canvas/GameUI"));
}

// A question without a picture leaves no empty box where its picture would be; the next
// question's picture shows again.
TEST_P(NoosleScreen, AQuestionWithoutAPictureShowsNoEmptyPictureBox) {
    // The first question comes with its picture, the second without one.
    ASSERT_TRUE(zeltor_screens::PlayNoosle(
        screen, zeltor_screens::NoosleWords(), [this](const GeneralScore& s) { score = s; },
        [](const ZeltorKorvo::Models::Question& q) { return q.title != "It says meow"; }));
    ASSERT_NO_FATAL_FAILURE(SpeakTheLanguage());
    // The pointer is kept for the whole test, because a lookup by path may not find the frame once
    // it is hidden.
    auto* frame = Find("Canvas/GameUI/QuestionImageFrame");
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->activeInHierarchy());
    ASSERT_TRUE(screen.Capture(std::string("noosle_pictured_") + GetParam() + ".png"));
    // Measured while the frame is showing, so that the same patch of screen can be examined after
    // the frame has gone.
    const engine::Rect box = ScreenPlayer::ScreenRect(frame);
    EXPECT_GT(screen.CountNear(box, engine::Color32(255, 217, 26, 255), 30), 100) << "the sun of the picture";

    // The six different letters of ICE CREAM. C and E occur twice but need one press each, since a
    // press opens all their places.
    for (const char* key : {"I", "C", "E", "R", "A", "M"}) ASSERT_TRUE(Press(key)) << key;
    // Waits for the index and the timer together: the question counts as open for keys once its
    // timer runs. The index starts at 0, so 1 is the second question.
    ASSERT_TRUE(screen.RunUntil([this] { return game().currentQuestionIndex == 1 && game().timer->running; }, 400));
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture(std::string("noosle_no_picture_") + GetParam() + ".png"));
    EXPECT_EQ(Find("Canvas/GameUI/QuestionText")->GetComponent<engine::ui::Text>()->text(), "It says meow");
    EXPECT_FALSE(frame->activeInHierarchy()) << "no frame around a missing picture";
    // Up to 2 percent of the box may differ from the backdrop: for a box of 200 by 150 pixels that
    // is fewer than 600.
    EXPECT_LT(DrawnPixels(box), static_cast<int>(0.02f * box.width * box.height)) << "nothing drawn where it stood";
    screen.ExpectTidy(Find("Canvas/GameUI"));

    for (const char* key : {"C", "A", "T"}) ASSERT_TRUE(Press(key)) << key;
    ASSERT_TRUE(screen.RunUntil([this] { return game().currentQuestionIndex == 2 && game().timer->running; }, 400));
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture(std::string("noosle_pictured_again_") + GetParam() + ".png"));
    EXPECT_TRUE(frame->activeInHierarchy());
    // Uses the rectangle from the first question, so the picture has to come back in the same
    // place.
    EXPECT_GT(screen.CountNear(box, engine::Color32(255, 217, 26, 255), 30), 100) << "the next picture shows";
}

TEST_P(NoosleScreen, TheNumbersGridHoldsTheDigitsAndAccentedVowels) {
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_TRUE(screen.Click(Find("Canvas/GameUI/NumbersButton")));
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture(std::string("noosle_numbers_") + GetParam() + ".png"));
    auto* grid = Find("Canvas/GameUI/NumbersGrid");
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->activeInHierarchy());
    // A hidden grid is not found by path, so a null result here means that the letters have given
    // way to the numbers.
    EXPECT_FALSE(Find("Canvas/GameUI/LettersGrid") != nullptr);
    std::vector<std::string> shown;
    for (auto* key : grid->GetComponentsInChildren<ZeltorKorvo::Noosle::KeyButton>()) {
        shown.push_back(key->character);
        auto* text = key->gameObject()->GetComponentInChildren<engine::ui::Text>();
        EXPECT_EQ(text->text(), key->character);
        ExpectLegible(text);
    }
    // Comparing whole lists catches a missing key, an extra one and a changed order at once.
    EXPECT_EQ(shown, NoosleScene::NumberKeys());
    screen.ExpectTidy(Find("Canvas/GameUI"));
}

// Runs each test of the suite once per language. GoogleTest expands the suite when the program
// starts, so the test defined below this line is included as well.
INSTANTIATE_TEST_SUITE_P(Languages, NoosleScreen, ::testing::Values("en", "es"));

// The tutorial, the instructions and play each show an exit button, and Escape leaves as it does.
TEST_P(NoosleScreen, EveryScreenShowsItsWayOutAndEscapeLeavesFromIt) {
    ASSERT_NO_FATAL_FAILURE(Play());
    // The number is how far the scene has to be taken: 2 means already in play, 0 the tutorial as
    // loaded, 1 the instructions after one click. The play case stands first because it uses the
    // scene left by Play(), which the other two replace.
    const std::pair<const char*, int> cases[] = {
        {"Canvas/GameUI/ExitButton", 2}, {"Canvas/Tutorial/ExitButton", 0}, {"Canvas/GameInstructions/ExitButton", 1}};
    for (const auto& [exitPath, steps] : cases) {
        SCOPED_TRACE(exitPath);
        if (steps < 2) {
            // The scene as Play() registered it, from its first screen.
            ASSERT_TRUE(screen.player().LoadSceneNow(NoosleGameController::kSceneName));
            screen.StepFrames(3);
        }
        if (steps == 1) {
            ASSERT_TRUE(screen.Click(Find("Canvas/Tutorial/NextButton")));
            screen.StepFrames(2);
        }
        int exits = 0;
        // Set after any reload, because loading the scene makes a new controller with its own
        // door. The replacement counts the exits instead of leaving.
        game().session.door().exitGame = [&exits] { ++exits; };
        auto* exit = Find(exitPath);
        ASSERT_NE(exit, nullptr);
        EXPECT_TRUE(ScreenPlayer::InsideScreen(ScreenPlayer::ScreenRect(exit)));
        zeltor_screens::PressKey(screen, engine::input::KeyCode::Escape);
        // Exactly one: 0 would mean that Escape was ignored, 2 that one press left twice. The
        // button itself is checked for presence and position, while the key does the leaving.
        EXPECT_EQ(exits, 1);
    }
}

}  // namespace
