// Burstly as a person sees it on the 960x540 landscape screen: the intro, the description
// panel, a question balloon rising, its answer balloons and the feedback badge.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/key_code.h"
#include "tests/screens/game_screen_checks.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/math/color32.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/core/localization_manger.h"
#include "src/core/localized_text.h"
#include "src/games/burstly/balloon.h"
#include "src/games/burstly/game_controller.h"
#include "tests/screens/burstly_play.h"
#include "tests/screens/screen_player.h"

namespace {

using ZeltorKorvo::Burstly::Balloon;
using zeltor_screens::BalloonSums;
using zeltor_screens::BurstlyGame;
using zeltor_screens::ScreenPlayer;

engine::GameObject* Find(const std::string& path) { return engine::GameObject::Find(path); }
// Gives null both when no object lies at the path and when the object there carries no Text
// component.
engine::ui::Text* TextAt(const std::string& path) {
    auto* object = Find(path);
    return object != nullptr ? object->GetComponent<engine::ui::Text>() : nullptr;
}

// The tests call Open first, then ToPlay where they need play, and run the pixel checks after
// Capture. These helpers use ASSERT macros, which on failure return from the helper alone, so
// callers wrap them in ASSERT_NO_FATAL_FAILURE to stop the test as well.
class BurstlyScreen : public ::testing::Test {
protected:
    // Expected from the constructor, so that it is in place before Open builds the scene.
    BurstlyScreen() {
        // The scene runs without the app's hub, to which its linker would hand the popups.
        screen.ExpectLog(engine::LogLevel::Error, "GameUIDatabaseLinker: no hub");
    }
    // The time scale is static and outlives the test, so it is put back to 1 here; otherwise a
    // scale left by one test would change the speed of the next.
    ~BurstlyScreen() override { engine::Time::SetTimeScale(1.0f); }

    void Open() {
        // Three questions: the counter therefore reads 3 on the intro and 1/3 at the first
        // question.
        ASSERT_TRUE(zeltor_screens::OpenBurstly(screen, BalloonSums(3)));
        // The heights the tests wait for, such as 270 and 300, are pixels of this screen size and
        // mean something else on another.
        ASSERT_EQ(engine::Screen::width(), 960);
        ASSERT_EQ(engine::Screen::height(), 540);
    }
    // Needs the intro on screen, so Open comes first. It returns right after the start button is
    // clicked, before a balloon is there; callers wait for one with RunUntil.
    void ToPlay() {
        ASSERT_TRUE(screen.Click(Find("Canvas/IntroUI/Card/PlayButton")));
        screen.StepSeconds(0.6f);
        ASSERT_TRUE(screen.Click(Find("Canvas/GameUI/DescriptionPanel/StartButton")));
    }

    // Burstly's texts are drawn at 16 pixels at least.
    void ExpectLegible(engine::ui::Text* text) const {
        ScreenPlayer::Legibility rules;
        rules.band = 10.0f;
        screen.ExpectLegible(text, rules);
    }

    // A balloon is drawn in its own colour over most of its body.
    void ExpectBalloonDrawn(Balloon* balloon) const {
        auto* body = balloon->transform()->Find("Body")->gameObject();
        const engine::Rect r = ScreenPlayer::ScreenRect(body);
        EXPECT_TRUE(ScreenPlayer::InsideScreen(r)) << r.x << "," << r.y;
        // The colour is read from the balloon's own image, so the check holds for whichever colour
        // it was given.
        const engine::Color32 colour(body->GetComponent<engine::ui::Image>()->color());
        // The share is taken of the body's whole rectangle, including what its text and picture
        // cover. A body of 100x120 has 12,000 pixels, so more than 4,200 must come near the
        // colour.
        EXPECT_GT(screen.CountNear(r, colour, 70), static_cast<int>(0.35f * r.width * r.height))
            << "the balloon's colour " << colour;
    }

    // Captures, and with BURSTLY_SHOTS set also copies the picture there to look at.
    bool Capture(const std::string& name) {
        if (!screen.Capture(name)) return false;
        // An unset variable gives null and skips the copy. The folder must exist already:
        // copy_file does not create it, and this overload throws when it fails.
        if (const char* folder = std::getenv("BURSTLY_SHOTS")) {
            // Overwriting lets a later run, or a test that captures one name several times,
            // replace the earlier picture.
            std::filesystem::copy_file(screen.tempPath() + "/" + name, std::string(folder) + "/" + name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        return true;
    }

    ScreenPlayer screen;
};

// The screens before play, in each offered language.
class BurstlyScreenInLanguage : public BurstlyScreen, public ::testing::WithParamInterface<const char*> {
protected:
    // The language changes after the scene is open, when its labels already hold their text, so
    // each label has to be refreshed by hand. The refresh passes true, to reach labels on panels
    // that are still hidden.
    void OpenInLanguage() {
        ASSERT_NO_FATAL_FAILURE(Open());
        ASSERT_NE(LocalizationManger::instance(), nullptr);
        LocalizationManger::instance()->ChangeLanguage(GetParam());
        // What the app's language event does; this scene runs without the hub that raises it.
        for (auto* label : Find("Canvas")->GetComponentsInChildren<LocalizedText>(true)) label->UpdateString();
        // Lets the new texts, whose lengths differ by language, settle before anything is captured
        // or measured.
        screen.StepFrames(2);
    }
};

// Each TEST_P below runs once per code. The TEST_F tests use the base fixture, so they run once
// and change no language.
INSTANTIATE_TEST_SUITE_P(Languages, BurstlyScreenInLanguage, ::testing::Values("en", "es"));

TEST_P(BurstlyScreenInLanguage, TheIntroShowsTheResourceAndItsButtons) {
    ASSERT_NO_FATAL_FAILURE(OpenInLanguage());
    // The language is part of the file name, so the two runs keep separate pictures.
    ASSERT_TRUE(Capture(std::string("burstly_intro_") + GetParam() + ".png"));
    const std::string howTo = TextAt("Canvas/IntroUI/Card/HowTo")->text();
    // Every code other than es is held to the English sentence, so a further language needs its
    // own case here.
    EXPECT_EQ(howTo, std::string(GetParam()) == "es" ? "¡Revienta el globo con la respuesta correcta!"
                                                    : "Pop the balloon with the right answer!");
    for (const char* path : {"Canvas/IntroUI/Card/Title", "Canvas/IntroUI/Card/Description", "Canvas/IntroUI/Card/HowTo",
                             "Canvas/Counter/Caption", "Canvas/Counter/Quantity"}) {
        SCOPED_TRACE(path);
        ExpectLegible(TextAt(path));
    }
    // The title is expected to be the same in both languages, unlike the how-to line.
    EXPECT_EQ(TextAt("Canvas/IntroUI/Card/Title")->text(), "Play Burstly 1");
    EXPECT_EQ(TextAt("Canvas/Counter/Quantity")->text(), "3");
    std::vector<engine::GameObject*> controls;
    for (const char* path : {"Canvas/IntroUI/Card/PlayButton", "Canvas/IntroUI/Card/ShareButton",
                             "Canvas/IntroUI/Card/ExitButton", "Canvas/IntroUI/Card/PictureFrame", "Canvas/Counter"}) {
        SCOPED_TRACE(path);
        auto* control = Find(path);
        ASSERT_NE(control, nullptr);
        controls.push_back(control);
        for (auto* text : control->GetComponentsInChildren<engine::ui::Text>()) {
            // An empty text draws nothing to measure, and a lone plus sign is exempt from the
            // legibility rules.
            if (!text->text().empty() && text->text() != "+") ExpectLegible(text);
        }
    }
    ScreenPlayer::ExpectLaidOut(controls);
    // The resource's picture is on the card.
    const engine::Rect picture = ScreenPlayer::ScreenRect(Find("Canvas/IntroUI/Card/PictureFrame"));
    // The picture is recognised by this blue. The question balloon test looks for the same colour,
    // with a lower count.
    EXPECT_GT(screen.CountNear(picture, engine::Color32(51, 77, 178, 255), 30), 200);
    screen.ExpectTidy(Find("Canvas"));
    zeltor_screens::ExpectOpaqueTidyPanel(screen, "Canvas/IntroUI/Card");
}

TEST_P(BurstlyScreenInLanguage, TheDescriptionPanelTellsHowToPlay) {
    ASSERT_NO_FATAL_FAILURE(OpenInLanguage());
    // ToPlay is not used here because it would also click the start button and go past the panel
    // under test.
    ASSERT_TRUE(screen.Click(Find("Canvas/IntroUI/Card/PlayButton")));
    screen.StepSeconds(0.6f);
    ASSERT_TRUE(Capture(std::string("burstly_description_") + GetParam() + ".png"));
    ExpectLegible(TextAt("Canvas/GameUI/DescriptionPanel/HowTo"));
    std::vector<engine::GameObject*> controls;
    for (const char* path : {"Canvas/GameUI/DescriptionPanel/ListenButton", "Canvas/GameUI/DescriptionPanel/StartButton",
                             "Canvas/GameUI/HUD/ExitButton", "Canvas/Counter"}) {
        auto* control = Find(path);
        ASSERT_NE(control, nullptr) << path;
        controls.push_back(control);
        for (auto* text : control->GetComponentsInChildren<engine::ui::Text>()) ExpectLegible(text);
    }
    ScreenPlayer::ExpectLaidOut(controls);
    screen.ExpectTidy(Find("Canvas"));
    zeltor_screens::ExpectOpaqueTidyPanel(screen, "Canvas/GameUI/DescriptionPanel");
}

TEST_F(BurstlyScreen, AQuestionBalloonRisesWithItsTitleAndPicture) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ToPlay());
    auto& game = BurstlyGame();
    // The null test comes first because there is no question balloon until the game has made one.
    // 270 is half of the 540 pixel height, so the balloon is past the middle when it is captured.
    ASSERT_TRUE(screen.RunUntil([&] {
        auto* b = game.questionBalloon();
        return b != nullptr && b->ready() && b->transform()->position().y > 270.0f;
    }));
    Balloon* question = game.questionBalloon();
    ASSERT_TRUE(Capture("burstly_question.png"));
    ExpectBalloonDrawn(question);
    // Compared with the game's own list, so the expected title follows the order in which the game
    // holds its questions.
    EXPECT_EQ(question->content->text(), game.questions()[0].title);
    ExpectLegible(question->content.Get());
    ExpectLegible(TextAt("Canvas/Counter/Quantity"));
    EXPECT_EQ(TextAt("Canvas/Counter/Quantity")->text(), "1/3");
    // The picture is checked only when its object is switched on; a question without one skips
    // this step.
    if (question->image->gameObject()->activeSelf()) {
        const engine::Rect r = ScreenPlayer::ScreenRect(question->image->gameObject());
        EXPECT_GT(screen.CountNear(r, engine::Color32(51, 77, 178, 255), 30), 100) << "the question's picture";
    }
    ScreenPlayer::ExpectLaidOut({question->gameObject(), Find("Canvas/Counter"), Find("Canvas/GameUI/HUD/ExitButton")});
    screen.ExpectTidy(Find("Canvas"));
}

TEST_F(BurstlyScreen, TheAnswerBalloonsRiseSideBySideEachReadable) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ToPlay());
    auto& game = BurstlyGame();
    // Waits until the balloon is 30 pixels past the middle at 270, because balloons pop only above
    // that line and the click below must pop it.
    ASSERT_TRUE(screen.RunUntil([&] {
        auto* b = game.questionBalloon();
        return b != nullptr && b->ready() && b->transform()->position().y > 300.0f;
    }));
    ASSERT_TRUE(screen.Click(game.questionBalloon()->gameObject()));
    ASSERT_TRUE(screen.RunUntil([&] {
        // The empty check must come before front(), which is undefined on an empty list. Only the
        // first answer's height is waited for.
        const auto& answers = game.answerBalloons();
        return !answers.empty() && answers.front()->ready() && answers.front()->transform()->position().y > 290.0f;
    }));
    ASSERT_TRUE(Capture("burstly_answers.png"));
    // The question stays written above its answers, so a child who reads needs no sound.
    auto* bar = Find("Canvas/GameUI/HUD/QuestionBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(TextAt("Canvas/GameUI/HUD/QuestionBar/Text")->text(), game.questions()[0].title);
    ExpectLegible(TextAt("Canvas/GameUI/HUD/QuestionBar/Text"));
    // Starts with the fixed controls; the loop adds each answer balloon, so the layout check
    // covers them all together.
    std::vector<engine::GameObject*> shown{Find("Canvas/Counter"), Find("Canvas/GameUI/HUD/ExitButton"), bar};
    ASSERT_EQ(game.answerBalloons().size(), 3u);
    for (const auto& balloon : game.answerBalloons()) {
        SCOPED_TRACE(balloon->content->text());
        ExpectBalloonDrawn(balloon.Get());
        ExpectLegible(balloon->content.Get());
        shown.push_back(balloon->gameObject());
    }
    ScreenPlayer::ExpectLaidOut(shown);
    screen.ExpectTidy(Find("Canvas"));

    // Popping the right one shows the green tick.
    Balloon* right = nullptr;
    // Runs through the whole list, so with several right answers the last would be clicked; with
    // none, the pointer stays null and the assertion below stops the test.
    for (const auto& b : game.answerBalloons()) {
        if (b->isCorrect) right = b.Get();
    }
    ASSERT_NE(right, nullptr);
    ASSERT_TRUE(screen.Click(right->gameObject()));
    ASSERT_TRUE(screen.RunUntil([] {
        auto* f = Find("Canvas/GameUI/AnswerFeedback");
        return f != nullptr && f->activeInHierarchy();
    }));
    screen.StepSeconds(0.35f);  // the badge has grown to its size
    ASSERT_TRUE(Capture("burstly_feedback.png"));
    const engine::Rect badge = ScreenPlayer::ScreenRect(Find("Canvas/GameUI/AnswerFeedback"));
    EXPECT_TRUE(ScreenPlayer::InsideScreen(badge));
    // Measured against the badge's rectangle: at 100x100 pixels, more than 4,000 must be near this
    // green.
    EXPECT_GT(screen.CountNear(badge, engine::Color32(26, 140, 56, 255), 30), static_cast<int>(0.4f * badge.width * badge.height))
        << "a green badge";
    EXPECT_GT(screen.CountNear(badge, engine::Color32(255, 255, 255, 255), 20), 300) << "with its white tick";
}

// While any answer balloon is on the screen its question is written in the bar, and each
// answer can be popped for seconds, not a moment.
TEST_F(BurstlyScreen, TheQuestionStaysOnScreenWhileItsAnswersRiseLongEnoughToRead) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ToPlay());
    auto& game = BurstlyGame();
    ASSERT_TRUE(screen.RunUntil([&] {
        auto* b = game.questionBalloon();
        // The limit of 600 frames is ten seconds at 60 frames a second.
        return b != nullptr && b->ready() && b->transform()->position().y > 300.0f;
    }, 60 * 10));
    ASSERT_TRUE(screen.Click(game.questionBalloon()->gameObject()));
    ASSERT_TRUE(screen.RunUntil([&] { return !game.answerBalloons().empty() && game.answerBalloons().front()->ready(); }, 60 * 10));
    // A copy, so the loop compares against this question's title even if the game moves on.
    const std::string question = game.questions()[0].title;
    // The Ref turns false once the balloon is destroyed, which ends the loop and is what the final
    // check looks for. A raw pointer could not tell and would dangle.
    engine::Ref<Balloon> first = game.answerBalloons().front();
    int framesPoppable = 0, framesShown = 0;
    // Nobody pops: the answers float away and the question counts as wrong.
    for (int frame = 0; frame < 60 * 15 && first; ++frame) {
        screen.StepFrame();
        // The step just taken may have destroyed the balloon, so it is tested again before it is
        // used.
        if (!first) break;
        const engine::Rect r = ScreenPlayer::ScreenRect(first->gameObject());
        // True while any part of the balloon overlaps the screen vertically: a rectangle starting
        // at 530 of 540 counts, one starting at 540 does not.
        if (r.y < static_cast<float>(engine::Screen::height()) && r.y + r.height > 0.0f) {
            ++framesShown;
            auto* bar = Find("Canvas/GameUI/HUD/QuestionBar/Text");
            // An ASSERT, so the first frame without the question ends the test instead of
            // repeating the failure for hundreds of frames.
            ASSERT_NE(bar, nullptr) << "the question is on the screen at frame " << frame;
            ASSERT_EQ(bar->GetComponent<engine::ui::Text>()->text(), question);
        }
        if (first->transform()->position().y >= static_cast<float>(engine::Screen::height()) * 0.5f) ++framesPoppable;
    }
    EXPECT_FALSE(first) << "the answers have floated away";
    // Without this, a balloon that never came into view would pass, since the checks of the bar
    // would not have run.
    EXPECT_GT(framesShown, 0);
    // 180 frames, at 60 frames a second.
    EXPECT_GE(framesPoppable, 60 * 3) << "three seconds at least to read the answers and pop one";
    // The line above which balloons pop is drawn across the middle of the screen.
    ASSERT_TRUE(Capture("burstly_pop_line.png"));
    const engine::Rect line = ScreenPlayer::ScreenRect(Find("Canvas/GameUI/PlayField/PopLine"));
    // The middle of the line, not its edge, must lie within one pixel of 270.
    EXPECT_NEAR(line.y + line.height / 2, static_cast<float>(engine::Screen::height()) / 2, 1.0f);
    EXPECT_GT(screen.CountNear(line, engine::Color32(255, 255, 255, 255), 60), static_cast<int>(line.width));
}

// Every screen shows its exit button, and Escape leaves as it does (the game has no pause).
TEST_F(BurstlyScreen, EveryScreenShowsItsWayOutAndEscapeLeavesFromIt) {
    struct Case {
        const char* name;
        const char* exit;
        int steps;  // 0: the intro, 1: the description, 2: play
    };
    const Case cases[] = {{"intro", "Canvas/IntroUI/Card/ExitButton", 0},
                          {"description", "Canvas/GameUI/HUD/ExitButton", 1},
                          {"play", "Canvas/GameUI/HUD/ExitButton", 2}};
    // Each case opens the scene anew, since the one before ended with leaving the game.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Open());
        if (c.steps >= 1) {
            ASSERT_TRUE(screen.Click(Find("Canvas/IntroUI/Card/PlayButton")));
            screen.StepSeconds(0.6f);
        }
        // The steps add up: the play case has already gone through the block above.
        if (c.steps >= 2) {
            ASSERT_TRUE(screen.Click(Find("Canvas/GameUI/DescriptionPanel/StartButton")));
            // Waits for the first question balloon, so that Escape arrives while play is under
            // way.
            ASSERT_TRUE(screen.RunUntil([] { return BurstlyGame().questionBalloon() != nullptr; }));
        }
        int exits = 0;
        // Counts the exits in place of leaving. It is set after the clicks, so only what follows
        // is counted.
        BurstlyGame().session.door().exitGame = [&exits] { ++exits; };
        auto* exit = Find(c.exit);
        ASSERT_NE(exit, nullptr);
        ASSERT_TRUE(Capture("burstly_way_out.png"));
        EXPECT_TRUE(ScreenPlayer::InsideScreen(ScreenPlayer::ScreenRect(exit)));
        ExpectLegible(TextAt(std::string(c.exit) + "/Text"));
        zeltor_screens::PressKey(screen, engine::input::KeyCode::Escape);
        // Exactly one: zero means that Escape was ignored, two that a single press left twice.
        EXPECT_EQ(exits, 1);
    }
}

}  // namespace
