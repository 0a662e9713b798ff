// Scriblet as a person sees it on the 960x540 landscape screen: the scene built as the app
// builds it, with the string table, and a resource handed in by script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/key_code.h"
#include "tests/screens/game_screen_checks.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/games/scriblet/game_controller.h"
#include "src/games/scriblet/game_ui.h"
#include "src/games/scriblet/seed2_flower.h"
#include "src/games/scriblet/stone_fade_out.h"
#include "src/games/shell/game_events.h"
#include "tests/screens/scriblet_play.h"
#include "tests/screens/screen_player.h"

namespace {

using ZeltorKorvo::Scriblet::GameController;
using ZeltorKorvo::Scriblet::Seed2Flower;
using ZeltorKorvo::Scriblet::StoneFadeOut;
using zeltor_screens::ScreenPlayer;

// Plays the tracing game from its title through the instructions and the question to the letter
// and the congratulation, and checks what is drawn at each stage. A test opens the scene with its
// own characters, moves on with StartScriblet and WaitForLetter, and captures before it looks at
// pixels, since those checks read the last captured frame. Objects in play are measured by how
// much of their rectangle differs from the meadow's colour. Event handlers and the time scale live
// outside the fixture, so it resets them around each test.
class ScribletScreen : public ::testing::Test {
protected:
    ScribletScreen() {
        GameEvents::RemoveAllHandlers();
        // The player fails a test on any undeclared error, and this scene is built without the hub
        // that the linker reports as absent.
        screen.ExpectLog(engine::LogLevel::Error, "GameUIDatabaseLinker: no hub");
    }
    // The time scale is global and would carry over into the next test. This body runs before
    // `screen` is destroyed.
    ~ScribletScreen() override { engine::Time::SetTimeScale(1.0f); }

    // Looked up anew at each call, because every OpenScriblet loads the scene again and a kept
    // reference would point at the old controller. Call it only once the scene is open.
    GameController& game() { return *engine::GameObject::Find("GameController")->GetComponent<GameController>(); }

    // Asks for larger letters than the default, 18 px instead of 16, but looks for stray ink in a
    // narrower band, 8 px instead of 12. The check of what lies behind the letters stays on.
    void ExpectLegible(engine::ui::Text* text) const {
        ScreenPlayer::Legibility rules;
        rules.minPixels = 18.0f;
        rules.band = 8.0f;
        screen.ExpectLegible(text, rules);
    }

    // The object lies on the screen and most of its rectangle is painted over the meadow.
    void ExpectDrawn(engine::GameObject* object, float share) const {
        ASSERT_NE(object, nullptr);
        SCOPED_TRACE(object->name);
        EXPECT_TRUE(object->activeInHierarchy());
        const engine::Rect r = ScreenPlayer::ScreenRect(object);
        EXPECT_TRUE(ScreenPlayer::InsideScreen(r)) << r.x << "," << r.y << " " << r.width << "x" << r.height;
        // `share` is a fraction of the rectangle's area: with 0.3, a 40x40 object needs more than
        // 480 of its 1600 pixels to differ from the meadow.
        EXPECT_GT(static_cast<float>(screen.DrawnPixels(r, Meadow())), share * r.width * r.height);
    }

    // This has to match the ground that is really drawn; with another colour, bare ground would
    // count as painted and the shares would prove nothing.
    engine::Color32 Meadow() const { return engine::Color32(engine::Color(0.42f, 0.68f, 0.32f, 1.0f)); }

    ScreenPlayer screen;
};


TEST_F(ScribletScreen, TheTitleAndTheInstructionsAreReadable) {
    ASSERT_TRUE(zeltor_screens::OpenScriblet(screen, zeltor_screens::TracingResource({"L"})));
    ASSERT_TRUE(screen.Capture("scriblet_title.png"));
    auto* title = engine::GameObject::Find("Canvas/TitlePanel");
    screen.ExpectTidy(title);
    zeltor_screens::ExpectOpaqueTidyPanel(screen, "Canvas/TitlePanel");
    ExpectLegible(engine::GameObject::Find("Canvas/TitlePanel/TitleCard/Title")->GetComponent<engine::ui::Text>());
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/TitlePanel/PlayButton")));
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture("scriblet_instructions.png"));
    auto* instructions = engine::GameObject::Find("Canvas/InstructionsPanel");
    screen.ExpectTidy(instructions);
    zeltor_screens::ExpectOpaqueTidyPanel(screen, "Canvas/InstructionsPanel");
    ExpectLegible(engine::GameObject::Find("Canvas/InstructionsPanel/HowToCard/HowTo")->GetComponent<engine::ui::Text>());
    for (const char* part : {"Bee", "Seed", "Flower", "Stone"}) {
        auto* picture = engine::GameObject::Find(std::string("Canvas/InstructionsPanel/HowToCard/") + part);
        ASSERT_NE(picture, nullptr) << part;
        const engine::Rect r = ScreenPlayer::ScreenRect(picture);
        // These pictures lie on a card, not on the meadow, so the backdrop is sampled from the
        // card itself, 4 px left of and below the picture's bottom-left corner. More than a fifth
        // of the rectangle must differ from it.
        EXPECT_GT(screen.DrawnPixels(r, screen.At(static_cast<int>(r.x) - 4, static_cast<int>(r.y) - 4)), 0.2f * r.width * r.height)
            << part;
    }
}

TEST_F(ScribletScreen, TheCaptionShowsTheQuestionReadably) {
    ASSERT_TRUE(zeltor_screens::OpenScriblet(screen, zeltor_screens::TracingResource({"L"})));
    ASSERT_TRUE(zeltor_screens::StartScriblet(screen));
    screen.StepSeconds(1.2f);  // faded in
    ASSERT_TRUE(screen.Capture("scriblet_caption.png"));
    auto* label = game().Game_Interface->Result_Label.Get();
    // The caption shows the question's description, which TracingResource builds from the
    // character, not its title, which would be just "L".
    EXPECT_EQ(label->text(), "Trace the letter L");
    ExpectLegible(label);
    screen.ExpectContrast(engine::GameObject::Find("Canvas/GamePanel/FinalResult"));
}

// The "Trace the letter" card is opaque from the moment it shows until it goes: nothing of
// the meadow or the bee shows through it while the question fades in or out on it.
TEST_F(ScribletScreen, TheCaptionCardHidesTheFieldWhileItShows) {
    ASSERT_TRUE(zeltor_screens::OpenScriblet(screen, zeltor_screens::TracingResource({"L"})));
    ASSERT_TRUE(zeltor_screens::StartScriblet(screen));
    auto* card = engine::GameObject::Find("Canvas/GamePanel/FinalResult");
    ASSERT_NE(card, nullptr);
    // Taken from the card's own image, so the test follows a change of the card's colour and
    // checks only that it is drawn opaque.
    const engine::Color32 navy(card->GetComponent<engine::ui::Image>()->color());
    // Corners and edges of the card, clear of its picture and text.
    auto expectOpaque = [&](const char* when) {
        SCOPED_TRACE(when);
        ASSERT_TRUE(card->activeInHierarchy());
        const engine::Rect r = ScreenPlayer::ScreenRect(card);
        // Two columns by three rows give six points. The far sides use 7 so that both insets leave
        // six whole pixels: for x = 100 and width 200 the samples are at 106 and 293, with 100 to
        // 105 and 294 to 299 outside them.
        const float xs[] = {r.x + 6.0f, r.x + r.width - 7.0f}, ys[] = {r.y + 6.0f, r.y + r.height / 2, r.y + r.height - 7.0f};
        for (float x : xs) {
            for (float y : ys) {
                const engine::Color32 seen = screen.At(static_cast<int>(x), static_cast<int>(y));
                // The distance is the sum of the red, green and blue differences, so 6 allows for
                // rounding but not for a field showing through.
                EXPECT_LE(ScreenPlayer::Distance(seen, navy), 6) << "at " << x << ", " << y;
            }
        }
    };
    screen.StepSeconds(0.2f);  // fading in
    ASSERT_TRUE(screen.Capture("scriblet_caption_fading_in.png"));
    expectOpaque("fading in");
    // Counted from the first capture, so this one is about 3.4 seconds after the caption appeared.
    // Both times must fall inside the fades; if the caption's timing changes, they have to change
    // with it.
    screen.StepSeconds(3.2f);  // fading out
    ASSERT_TRUE(screen.Capture("scriblet_caption_fading_out.png"));
    expectOpaque("fading out");
    ASSERT_TRUE(zeltor_screens::WaitForLetter(screen));
    // WaitForLetter returns as soon as seeds exist, so the card is given two more frames to be
    // hidden.
    screen.StepFrames(2);
    EXPECT_FALSE(card->activeInHierarchy()) << "the card goes with its question";
}

TEST_F(ScribletScreen, TheLetterTheBeeAndTheControlsAreOnScreen) {
    ASSERT_TRUE(zeltor_screens::OpenScriblet(screen, zeltor_screens::TracingResource({"A"})));
    ASSERT_TRUE(zeltor_screens::StartScriblet(screen));
    ASSERT_TRUE(zeltor_screens::WaitForLetter(screen));
    screen.StepFrames(12);  // the seed under the bee has bloomed
    ASSERT_TRUE(screen.Capture("scriblet_letter.png"));
    ASSERT_EQ(engine::Screen::width(), 960);

    auto* letters = game().LetterParent.Get();
    // The letter in play is the first child of LetterParent; its guide, seeds, stones and arrows
    // are all looked up below this copy.
    auto* copy = letters->transform()->GetChild(0)->gameObject();
    ExpectDrawn(copy->transform()->Find("Guide")->gameObject(), 0.15f);
    const auto seeds = copy->GetComponentsInChildren<Seed2Flower>();
    // Stops here if the letter was not laid out, since the loops over an empty list would pass
    // without checking anything.
    ASSERT_GT(seeds.size(), 10u);
    for (auto* seed : seeds) ExpectDrawn(seed->gameObject(), 0.3f);
    const auto stones = copy->GetComponentsInChildren<StoneFadeOut>();
    ASSERT_EQ(stones.size(), 3u);
    for (auto* stone : stones) ExpectDrawn(stone->gameObject(), 0.4f);
    int arrows = 0;
    for (auto* t : copy->transform()->Find("Seeds")->children()) {
        // Arrows share the "Seeds" parent with other children, so they are told apart by tag, and
        // their "Picture" child is what gets measured.
        if (t->gameObject()->tag != "ARROW") continue;
        ExpectDrawn(t->Find("Picture")->gameObject(), 0.2f);
        ++arrows;
    }
    EXPECT_EQ(arrows, 2);  // one per stroke of the A
    ExpectDrawn(game().PlayerBee->transform()->Find("Sprite")->gameObject(), 0.4f);

    // The bee starts on the first seed; nothing of the letter hides under the top bar.
    const engine::Rect bar = ScreenPlayer::ScreenRect(engine::GameObject::Find("Canvas/GamePanel/TopBar"));
    for (auto* seed : seeds) EXPECT_FALSE(ScreenPlayer::Overlap(ScreenPlayer::ScreenRect(seed->gameObject()), bar));
    for (auto* stone : stones) EXPECT_FALSE(ScreenPlayer::Overlap(ScreenPlayer::ScreenRect(stone->gameObject()), bar));

    auto* topBar = engine::GameObject::Find("Canvas/GamePanel/TopBar");
    screen.ExpectTidy(topBar);
    ExpectLegible(game().Game_Interface->ScoreText.Get());
    // The seed under the bee has already bloomed by now, which is the one point shown.
    EXPECT_EQ(game().Game_Interface->ScoreText->text(), "Score: 1");
    ScreenPlayer::ExpectLaidOut({engine::GameObject::Find("Canvas/GamePanel/TopBar/ScoreText"),
                                 engine::GameObject::Find("Canvas/GamePanel/TopBar/SoundButton"),
                                 engine::GameObject::Find("Canvas/GamePanel/TopBar/ExitButton")});
}

TEST_F(ScribletScreen, TheCongratulationAndItsBonusAreReadable) {
    ASSERT_TRUE(zeltor_screens::OpenScriblet(screen, zeltor_screens::TracingResource({"L"})));
    ASSERT_TRUE(zeltor_screens::StartScriblet(screen));
    ASSERT_TRUE(zeltor_screens::WaitForLetter(screen));
    // Raising the event directly reaches the congratulation without tracing the letter.
    GameEvents::BeeHappy();  // as the seed counter does at the last seed
    screen.StepSeconds(1.6f);
    ASSERT_TRUE(screen.Capture("scriblet_congrats.png"));
    auto& ui = *game().Game_Interface;
    EXPECT_EQ(ui.CongratsText->text(), "Perfect!");
    EXPECT_EQ(ui.BonusPointsText->text(), "+10");
    ExpectLegible(ui.CongratsText.Get());
    ExpectLegible(ui.BonusPointsText.Get());
    screen.ExpectContrast(ui.CongratsObject.Get());
}

// The title, the instructions and play each show an exit button, and Escape leaves as it does.
TEST_F(ScribletScreen, EveryScreenShowsItsWayOutAndEscapeLeavesFromIt) {
    // The number says how far to go before leaving: 0 stays on the title, 1 goes to the
    // instructions, 2 goes on into play.
    const std::pair<const char*, int> cases[] = {
        {"Canvas/TitlePanel/ExitButton", 0}, {"Canvas/InstructionsPanel/ExitButton", 1}, {"Canvas/GamePanel/TopBar/ExitButton", 2}};
    for (const auto& [exitPath, steps] : cases) {
        SCOPED_TRACE(exitPath);
        ASSERT_TRUE(zeltor_screens::OpenScriblet(screen, zeltor_screens::TracingResource({"a", "b"})));
        if (steps == 1) {
            ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/TitlePanel/PlayButton")));
            screen.StepFrames(2);
        }
        // StartScriblet clicks through the title itself, so the two branches must stay exclusive;
        // after the first one, its Play button would already be gone.
        if (steps == 2) {
            ASSERT_TRUE(zeltor_screens::StartScriblet(screen));
        }
        int exits = 0;
        // Replaces the real exit with a counter, so the scene stays loaded and the exits can be
        // counted. It is set after the scene is opened, because each case loads a new controller.
        game().session.door().exitGame = [&exits] { ++exits; };
        auto* exit = engine::GameObject::Find(exitPath);
        ASSERT_NE(exit, nullptr);
        EXPECT_TRUE(ScreenPlayer::InsideScreen(ScreenPlayer::ScreenRect(exit)));
        zeltor_screens::PressKey(screen, engine::input::KeyCode::Escape);
        // Exactly one, so a key press that left twice would fail as well as one that did nothing.
        // The button itself is only checked for being on the screen; the exit is made with the
        // key.
        EXPECT_EQ(exits, 1);
    }
}

}  // namespace
