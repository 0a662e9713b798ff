// Letterhive as a person sees it on the 960x540 landscape screen: the title screen, the
// instructions, the pause card and the play field with the player's bee, the letter bees,
// a wasp, the letter slots, the lives and the buttons, in English and Spanish.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "src/games/letterhive/follower_bee.h"
#include "src/games/letterhive/game_controller.h"
#include "src/games/letterhive/main_bee.h"
#include "src/games/shell/game_events.h"
#include "engine/input/key_code.h"
#include "tests/screens/game_screen_checks.h"
#include "tests/screens/letterhive_play.h"
#include "tests/screens/screen_player.h"

namespace {

using ZeltorKorvo::Letterhive::FollowerBee;
using ZeltorKorvo::Letterhive::GameController;
using ZeltorKorvo::Letterhive::MainBee;
using zeltor_screens::ScreenPlayer;

engine::GameObject* Find(const std::string& path) { return engine::GameObject::Find(path); }

// The text shown at `path`, or "<missing>" when nothing is shown there.
std::string TextAt(const std::string& path) {
    auto* object = engine::GameObject::Find(path);
    auto* text = object != nullptr ? object->GetComponent<engine::ui::Text>() : nullptr;
    return text != nullptr ? text->text() : "<missing>";
}

// The letter slots, shown or not, in order.
std::vector<engine::GameObject*> Slots() {
    std::vector<engine::GameObject*> out;
    // Hidden slots are in the list as well, so callers filter on activeInHierarchy() when they
    // want the slots of the current word.
    for (auto* t : Find("SlotRow/Slots")->transform()->children()) out.push_back(t->gameObject());
    return out;
}

// Where a world object's sprite is drawn on the screen (points from the bottom-left).
engine::Rect WorldRect(engine::GameObject* object) {
    auto* sprite = object->GetComponent<engine::SpriteRenderer>();
    // An object without a sprite gives a default Rect; the play field test asks for a letter
    // height above 0 before it measures anything else of the letter.
    if (sprite == nullptr) return {};
    const auto b = sprite->bounds();
    const auto* camera = engine::Camera::main();
    const auto lo = camera->WorldToScreenPoint(b.Min());
    const auto hi = camera->WorldToScreenPoint(b.Max());
    // Taking the smaller coordinate and the absolute difference keeps width and height from going
    // negative, whichever way round the camera projects the two corners.
    return engine::Rect(std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y));
}

// The parameter is the language code. It is handed to OpenLetterhive, picks the expected wording
// where a label is translated, and goes into the capture names so that the two languages do not
// share a picture file.
class LetterhiveScreen : public ::testing::TestWithParam<const char*> {
protected:
    // The handlers are static and outlive a test, so those left by an earlier one in the same
    // process are dropped before this test loads its scene.
    LetterhiveScreen() {
        GameEvents::RemoveAllHandlers();
        // The scene runs without the app's hub, to which its linker would hand the popups.
        screen.ExpectLog(engine::LogLevel::Error, "GameUIDatabaseLinker: no hub");
    }
    // The time scale belongs to the engine and not to this fixture's player, so a value the game
    // leaves behind, even when a test stops halfway, would otherwise carry over into the next
    // test.
    ~LetterhiveScreen() override { engine::Time::SetTimeScale(1.0f); }

    // A failed ASSERT leaves only this method, which is why each test wraps the call in
    // ASSERT_NO_FATAL_FAILURE. The tests play only the first word, "bird", and their counts of
    // four letters and four slots come from it.
    void Open() {
        ASSERT_TRUE(zeltor_screens::OpenLetterhive(screen, zeltor_screens::LetterhiveWords({"bird", "Paris", "ice cream"}),
                                                   GetParam()));
        // The fixed limits further down, such as a slot reaching above 480 or a letter at least 18
        // high, are meant for this screen size, so a different one stops the test here.
        ASSERT_EQ(engine::Screen::width(), 960);
        ASSERT_EQ(engine::Screen::height(), 540);
    }

    // Checks what can be read under `root` at this moment: hidden and empty texts are passed over,
    // so a screen has to be showing before it is handed in. The trace names the object and its
    // words, since one call may go through many texts. A null `root` fails the test but returns
    // only from this helper.
    void ExpectTexts(engine::GameObject* root) {
        ASSERT_NE(root, nullptr);
        for (auto* text : root->GetComponentsInChildren<engine::ui::Text>()) {
            if (!text->gameObject()->activeInHierarchy() || text->text().empty()) continue;
            SCOPED_TRACE(text->gameObject()->name + ": " + text->text());
            zeltor_screens::Legibility rules;
            rules.minPixels = 18.0f;
            rules.minInk = 8;
            screen.ExpectLegible(text, rules);
        }
        screen.ExpectTidy(root);
    }

    // Pixels of `r` near `colour`.
    int Near(const engine::Rect& r, engine::Color32 colour, int tolerance = 90) const {
        // Only the honey checks use the default of 90; the others narrow it to between 30 and 60,
        // so that neighbouring colours such as the wasp's orange and the honey yellow are held
        // further apart.
        return screen.CountNear(r, colour, tolerance);
    }

    ScreenPlayer screen;
};

// Goes through three screens in one run: the title, the first page of the instructions and the
// page behind the About button. Each is captured after its click and a few frames, then checked
// for its texts.
TEST_P(LetterhiveScreen, TheTitleAndInstructionScreensAreReadable) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(screen.Capture(std::string("letterhive_title_") + GetParam() + ".png"));
    // The two adjacent literals join into one, so the path ends in "EasyButton/Text".
    const std::string title = Find("Canvas/StartScene/Easy" "Button/Text")->GetComponent<engine::ui::Text>()->text();
    EXPECT_EQ(title, std::string(GetParam()) == "es" ? "Fácil" : "Easy") << "the screen speaks the chosen language";
    ExpectTexts(Find("Canvas/StartScene"));
    ScreenPlayer::ExpectLaidOut({Find("Canvas/StartScene/Title"), Find("Canvas/StartScene/Subtitle"),
                                 Find("Canvas/StartScene/Bee"), Find("Canvas/StartScene/EasyButton"),
                                 Find("Canvas/StartScene/NormalButton"), Find("Canvas/StartScene/ExitButton")});

    ASSERT_TRUE(screen.Click(Find("Canvas/StartScene/EasyButton")));
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture(std::string("letterhive_how_to_play_") + GetParam() + ".png"));
    ExpectTexts(Find("Canvas/HowToPlay"));
    ScreenPlayer::ExpectLaidOut({Find("Canvas/HowToPlay/Page1/Title"), Find("Canvas/HowToPlay/Page1/Bee"),
                                 Find("Canvas/HowToPlay/Page1/Text"), Find("Canvas/HowToPlay/Page1/AboutButton"),
                                 Find("Canvas/HowToPlay/StartButton")});

    ASSERT_TRUE(screen.Click(Find("Canvas/HowToPlay/Page1/AboutButton")));
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture(std::string("letterhive_about_") + GetParam() + ".png"));
    // This title comes from the resource that LetterhiveWords fills in, not from the string table,
    // so the same English words are expected in both languages.
    EXPECT_EQ(Find("Canvas/HowToPlay/Page2/Title")->GetComponent<engine::ui::Text>()->text(), "Play Letterhive 1");
    ExpectTexts(Find("Canvas/HowToPlay"));
}

// PlayLetterhive returns once the card has slid in and is active, so the card is measured at rest
// and not on its way.
TEST_P(LetterhiveScreen, ThePauseCardShowsTheWordsPictureAndItsButtons) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(zeltor_screens::PlayLetterhive(screen, "NormalButton"));
    ASSERT_TRUE(screen.Capture(std::string("letterhive_card_") + GetParam() + ".png"));
    const engine::Rect picture = ScreenPlayer::ScreenRect(Find("Canvas/PauseCard/Container/ImagePanel/Image"));
    // A picture that keeps its shape can be no larger than the shorter side of its panel allows,
    // so the square of that side is the measure. In a panel of 200 by 120, more than 0.9 * 120 *
    // 120 = 12960 pixels would have to match.
    const float side = std::min(picture.width, picture.height);
    // The wiring answers each picture request with a solid Color(0.9, 0.3, 0.2), which in bytes is
    // about (230, 77, 51), the colour counted here.
    EXPECT_GT(Near(picture, engine::Color32(230, 77, 51, 255), 40), 0.9f * side * side)
        << "the word's picture fills its panel, its shape kept";
    ExpectTexts(Find("Canvas/PauseCard"));
    // Without sound the child still knows the word: it is written out above its picture.
    EXPECT_EQ(TextAt("Canvas/PauseCard/Container/Word"), "bird");
    zeltor_screens::ExpectOpaqueTidyPanel(screen, "Canvas/PauseCard/Container");
    std::vector<engine::GameObject*> parts;
    for (const char* name : {"Title", "Word", "ImagePanel", "ListenButton", "ResumeButton", "ExitButton"}) {
        parts.push_back(Find(std::string("Canvas/PauseCard/Container/") + name));
        // Stops at a missing part, naming it, before its rectangle is asked for on the next line.
        ASSERT_NE(parts.back(), nullptr) << name;
        EXPECT_TRUE(ScreenPlayer::Within(ScreenPlayer::ScreenRect(parts.back()),
                                         ScreenPlayer::ScreenRect(Find("Canvas/PauseCard/Container"))))
            << name;
    }
    ScreenPlayer::ExpectLaidOut(parts);
}

TEST_P(LetterhiveScreen, ThePlayFieldShowsEveryBeeTheWaspTheSlotsAndTheControls) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(zeltor_screens::PlayLetterhive(screen, "NormalButton"));
    ASSERT_TRUE(zeltor_screens::ResumeLetterhive(screen));
    screen.StepFrames(5);
    ASSERT_TRUE(screen.Capture(std::string("letterhive_play_") + GetParam() + ".png"));

    const engine::Color32 honey(250, 199, 31, 255);
    const engine::Color32 ink(20, 15, 13, 255);
    // The player's bee: yellow and black.
    auto* bee = Find("PlayerBee/Body");
    ASSERT_NE(bee, nullptr);
    const engine::Rect beeRect = WorldRect(bee);
    EXPECT_TRUE(ScreenPlayer::InsideScreen(beeRect));
    EXPECT_GT(Near(beeRect, honey), 300) << "a yellow bee";
    EXPECT_GT(Near(beeRect, ink, 40), 200) << "with black stripes and head";

    // Every letter bee with its letter dark on its white disc, big enough to read.
    std::vector<engine::Rect> bees{beeRect};
    // With "NormalButton" the field holds the wanted letter and two decoys. The number is
    // asserted, not merely expected, because letters[0] is read after the loop.
    auto letters = engine::GameObject::FindGameObjectsWithTag("Follower");
    ASSERT_EQ(letters.size(), 3u) << "the first letter and two decoys";
    for (auto* object : letters) {
        auto* follower = object->GetComponent<FollowerBee>();
        SCOPED_TRACE("letter " + follower->letter());
        const engine::Rect body = WorldRect(object->transform()->Find("Body")->gameObject());
        EXPECT_TRUE(ScreenPlayer::InsideScreen(body));
        EXPECT_GT(Near(body, honey), 100);
        const engine::Rect letter = WorldRect(object->transform()->Find("Letter")->gameObject());
        ASSERT_GT(letter.height, 0.0f) << "the letter has a sprite";
        EXPECT_GE(letter.height, 18.0f) << "drawn large enough for a child";
        const engine::Rect disc = WorldRect(object->transform()->Find("Disc")->gameObject());
        EXPECT_TRUE(ScreenPlayer::Within(letter, disc)) << "the letter sits on its disc";
        EXPECT_GT(Near(letter, ink, 60), 15) << "its ink is drawn";
        EXPECT_GT(Near(disc, engine::Color32(255, 255, 255, 255), 30), 200) << "on white";
        // `bees` starts with the player's bee and grows by one each pass, so the three letter bees
        // make 1 + 2 + 3 = 6 comparisons, and each pair among the four bees is compared once.
        for (const auto& other : bees) EXPECT_FALSE(ScreenPlayer::Overlap(body, other)) << "no bee hides another";
        bees.push_back(body);
    }
    // Counts on the wanted letter being the first follower found; which letters the decoys carry
    // is left open.
    EXPECT_EQ(letters[0]->GetComponent<FollowerBee>()->letter(), "b");

    // The wasp of the first word: orange and black.
    auto* wasp = engine::GameObject::FindWithTag("Enemy");
    ASSERT_NE(wasp, nullptr);
    const engine::Rect waspRect = WorldRect(wasp->transform()->Find("Body")->gameObject());
    EXPECT_TRUE(ScreenPlayer::InsideScreen(waspRect));
    EXPECT_GT(Near(waspRect, engine::Color32(245, 107, 13, 255), 60), 150) << "an orange wasp";

    // One slot per letter of "bird", along the top right.
    int slots = 0;
    // The row holds 15 slots whatever the word, and the game shows as many as it needs. For "bird"
    // 4 are active and the other 11 are skipped below.
    ASSERT_EQ(Slots().size(), 15u);
    for (auto* slot : Slots()) {
        if (!slot->activeInHierarchy()) continue;
        ++slots;
        const engine::Rect r = WorldRect(slot);
        EXPECT_TRUE(ScreenPlayer::InsideScreen(r)) << slot->name;
        // Points count from the bottom-left, so the upper edge of a slot is y + height; above 480
        // on a screen 540 high puts it in the top 60 points.
        EXPECT_GT(r.y + r.height, 480.0f) << "at the top";
        // Asks for 30% of the slot's area and not all of it, which leaves room for whatever else
        // is drawn inside the rectangle.
        EXPECT_GT(Near(r, engine::Color32(255, 237, 166, 255), 30), 0.3f * r.width * r.height) << "a honey cell";
    }
    EXPECT_EQ(slots, 4);

    // Three hearts, the replay and the pause buttons.
    std::vector<engine::GameObject*> controls;
    // The hearts are named from Life1 to Life3, while the game's livesSprites, used in a later
    // test, counts from 0.
    for (int i = 1; i <= 3; ++i) {
        auto* heart = Find("Canvas/GameController/Hud/Lives/Life" + std::to_string(i));
        const engine::Rect r = ScreenPlayer::ScreenRect(heart);
        EXPECT_GT(Near(r, engine::Color32(219, 26, 41, 255), 50), 0.3f * r.width * r.height) << "heart " << i;
        controls.push_back(heart);
    }
    for (const char* name : {"ReplaySoundButton", "PauseButton"}) {
        auto* button = Find(std::string("Canvas/GameController/Hud/") + name);
        ASSERT_TRUE(button->activeInHierarchy()) << name;
        const engine::Rect r = ScreenPlayer::ScreenRect(button);
        EXPECT_GT(Near(r, engine::Color32(255, 255, 255, 255), 30), 60) << name << " has its white icon";
        controls.push_back(button);
    }
    // The word stays written on the screen while its letter bees fly.
    ASSERT_EQ(TextAt("Canvas/GameController/Hud/WordBar/Word"), "bird");
    ExpectTexts(Find("Canvas/GameController/Hud/WordBar"));
    controls.push_back(Find("Canvas/GameController/Hud/WordBar"));
    ScreenPlayer::ExpectLaidOut(controls);
    ScreenPlayer::ExpectReachable(Find("Canvas/GameController/Hud"));
    // The slots are world sprites and the controls lie on the canvas. WorldRect and ScreenRect
    // bring both to screen points, so that a slot drawn under a heart, a button or the word is
    // noticed.
    for (auto* control : controls) {
        const engine::Rect r = ScreenPlayer::ScreenRect(control);
        for (auto* slot : Slots()) {
            if (slot->activeInHierarchy()) {
                EXPECT_FALSE(ScreenPlayer::Overlap(r, WorldRect(slot))) << control->name;
            }
        }
    }
}

// Spells "bird" by putting the player's bee on the right letter four times, then looks at the
// banner and at where the letter bees have come to rest.
TEST_P(LetterhiveScreen, ACompletedWordStandsInItsSlotsUnderTheWellDoneBanner) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(zeltor_screens::PlayLetterhive(screen, "EasyButton"));
    ASSERT_TRUE(zeltor_screens::ResumeLetterhive(screen));
    auto& game = *GameController::Instance().Get();
    // One pass for each letter of "bird". The target is read from the game's own
    // currentLetterIndex, so if a meeting does not move the game on, the next pass finds no
    // uncollected bee with the wanted letter and stops at the assertion.
    for (int i = 0; i < 4; ++i) {
        FollowerBee* right = nullptr;
        for (auto* object : engine::GameObject::FindGameObjectsWithTag("Follower")) {
            auto* f = object->GetComponent<FollowerBee>();
            // Collected bees keep their tag and their letter, so without the `collected` test a
            // bee already in the row could be chosen again for a word that repeats a letter.
            if (!f->collected && f->letter() == game.letters()[static_cast<std::size_t>(game.currentLetterIndex)]) right = f;
        }
        ASSERT_NE(right, nullptr);
        MainBee::Instance()->transform()->SetPosition(right->transform()->position());
        // The bee is set down on the letter directly, and the game needs frames to run before it
        // can notice the meeting and take the letter.
        screen.StepFrames(2);
    }
    // Gives the last letter time to reach its slot and the banner time to show before the picture
    // is taken.
    screen.StepSeconds(1.8f);
    ASSERT_TRUE(screen.Capture(std::string("letterhive_word_done_") + GetParam() + ".png"));
    ExpectTexts(Find("Canvas/GameController/WordComplete"));
    // The four letters sit on their four slots.
    for (int i = 1; i <= 4; ++i) {
        const engine::Rect slot = WorldRect(Find("SlotRow/Slots/Slot" + std::to_string(i)));
        bool covered = false;
        for (auto* object : engine::GameObject::FindGameObjectsWithTag("Follower")) {
            const engine::Rect disc = WorldRect(object->transform()->Find("Disc")->gameObject());
            const float cx = disc.x + disc.width / 2, cy = disc.y + disc.height / 2;
            // A slot counts as covered when the centre of some letter's disc lies strictly inside
            // it. This shows that no slot is left empty, not which letter stands in which slot.
            covered = covered || (cx > slot.x && cx < slot.x + slot.width && cy > slot.y && cy < slot.y + slot.height);
        }
        EXPECT_TRUE(covered) << "slot " << i;
    }
}

// The player's own bee wears a green ring; no letter bee does.
TEST_P(LetterhiveScreen, OnlyThePlayersBeeWearsTheGreenRing) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(zeltor_screens::PlayLetterhive(screen, "EasyButton"));
    ASSERT_TRUE(zeltor_screens::ResumeLetterhive(screen));
    screen.StepFrames(5);
    ASSERT_TRUE(screen.Capture(std::string("letterhive_ring_") + GetParam() + ".png"));
    const engine::Color32 green(26, 217, 64, 255);
    // Around the body, a square one and a half bees high.
    auto around = [](engine::GameObject* body) {
        const engine::Rect r = WorldRect(body);
        // The square is 1.6 times the body's height and shares its centre: a body 50 high gives a
        // side of 80, reaching 40 each way, so a ring outside the body falls within it.
        const float side = r.height * 1.6f;
        return engine::Rect(r.x + r.width / 2 - side / 2, r.y + r.height / 2 - side / 2, side, side);
    };
    ASSERT_NE(Find("PlayerBee/Body"), nullptr);
    const engine::Rect mine = around(Find("PlayerBee/Body"));
    EXPECT_GT(Near(mine, green, 60), 400) << "a ring around the player's bee";
    auto letters = engine::GameObject::FindGameObjectsWithTag("Follower");
    ASSERT_FALSE(letters.empty());
    for (auto* object : letters) {
        const engine::Rect theirs = around(object->transform()->Find("Body")->gameObject());
        // A letter bee this close would have part of the player's green ring in its own square and
        // fail wrongly, so it is left out of the check.
        if (ScreenPlayer::Overlap(theirs, mine)) continue;
        EXPECT_LT(Near(theirs, green, 60), 20) << "no ring around the letter " << object->GetComponent<FollowerBee>()->letter();
    }
}

// The how-to screen leads back to the title; Escape goes back a screen at a time and out.
TEST_P(LetterhiveScreen, TheHowToScreenLeadsBackToTheTitleAndEscapeGoesBackAScreenAtATime) {
    int exits = 0;
    ASSERT_NO_FATAL_FAILURE(Open());
    // Replaces what leaving the game does with a counter, so the test can tell going back a screen
    // from going out and carries on after the exit.
    GameController::Instance()->session.door().exitGame = [&exits] { ++exits; };
    // Found while the title is showing and then held, because the loop asks about it while it is
    // hidden too.
    engine::Ref<engine::GameObject> title(Find("Canvas/StartScene"));
    ASSERT_TRUE(title);
    // Two rounds, first by the Back button, then by Escape. The second begins with a click on the
    // title again, so it also shows that the title still works after the return.
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "by Escape" : "by the button");
        ASSERT_TRUE(screen.Click(Find("Canvas/StartScene/NormalButton")));
        screen.StepFrames(2);
        engine::Ref<engine::GameObject> howTo(Find("Canvas/HowToPlay"));
        ASSERT_TRUE(howTo);
        ASSERT_FALSE(title->activeInHierarchy());
        ASSERT_TRUE(screen.Capture(std::string("letterhive_how_to_") + GetParam() + ".png"));
        ExpectTexts(Find("Canvas/HowToPlay"));
        ASSERT_EQ(TextAt("Canvas/HowToPlay/BackButton/Text"), std::string(GetParam()) == "es" ? "Volver" : "Back");
        if (byKey) {
            zeltor_screens::PressKey(screen, engine::input::KeyCode::Escape);
        } else {
            ASSERT_TRUE(screen.Click(Find("Canvas/HowToPlay/BackButton")));
        }
        EXPECT_FALSE(howTo->activeInHierarchy());
        ASSERT_TRUE(title->activeInHierarchy());
    }
    // Neither way back may count as an exit; only after that does one more Escape, now on the
    // title, have to bring the count to exactly 1.
    EXPECT_EQ(exits, 0);
    zeltor_screens::PressKey(screen, engine::input::KeyCode::Escape);
    EXPECT_EQ(exits, 1) << "Escape on the title leaves the game";
}

// For a moment after "Fly!" nothing stings: the child first sees where the bee is.
TEST_P(LetterhiveScreen, AWaspMetRightAfterFlyCostsNoLifeButOneMetLaterDoes) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(zeltor_screens::PlayLetterhive(screen, "NormalButton"));
    ASSERT_TRUE(zeltor_screens::ResumeLetterhive(screen));
    auto& game = *GameController::Instance().Get();
    auto* wasp = engine::GameObject::FindWithTag("Enemy");
    ASSERT_NE(wasp, nullptr);
    // Reads the bee's position at each call, because the bee or the wasp may have moved since the
    // last meeting, then runs two frames so that the game can notice the contact.
    auto meet = [&] {
        wasp->transform()->SetPosition(MainBee::Instance()->transform()->position());
        screen.StepFrames(2);
    };
    meet();
    EXPECT_EQ(game.lives, 3);
    // The frames already run since "Fly!" come on top of this full wait, so the shield is over
    // when the same wasp is set on the bee a second time.
    screen.StepSeconds(MainBee::kShieldSeconds);
    meet();
    EXPECT_EQ(game.lives, 2);
}

// A heart lost shows what took it: the wrong letter bee flown into, then the wasp that
// stung, blink red and shake where they are as they leave.
TEST_P(LetterhiveScreen, ALostHeartShowsTheBeeOrTheWaspThatHitTheBee) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(zeltor_screens::PlayLetterhive(screen, "NormalButton"));
    ASSERT_TRUE(zeltor_screens::ResumeLetterhive(screen));
    // Waits out the shield first; within it a sting costs no life, and the count of hearts below
    // would not fit.
    screen.StepSeconds(MainBee::kShieldSeconds);
    auto& game = *GameController::Instance().Get();
    engine::GameObject* wrong = nullptr;
    for (auto* object : engine::GameObject::FindGameObjectsWithTag("Follower")) {
        // Any letter other than "b", the first of "bird", is wrong at this point, so either decoy
        // will do; the last one found is kept.
        if (object->GetComponent<FollowerBee>()->letter() != "b") wrong = object;
    }
    ASSERT_NE(wrong, nullptr) << "a decoy";
    auto* wasp = engine::GameObject::FindWithTag("Enemy");
    ASSERT_NE(wasp, nullptr);
    // Remembered so that the wasp can return here for its own round, after being parked far below
    // at y = -40 during the first.
    const engine::Vector3 waspAt = wasp->transform()->position();
    const engine::Color32 red(255, 38, 25, 255);
    struct Hit {
        const char* what;
        engine::GameObject* hitter;
    };
    int lives = game.lives;
    for (const Hit& hit : {Hit{"the wrong bee", wrong}, Hit{"the wasp", wasp}}) {
        SCOPED_TRACE(hit.what);
        // The hitter leaves the field after the hit. The Ref turns false once the object is
        // destroyed, which a raw pointer could not tell.
        engine::Ref<engine::GameObject> hitter(hit.hitter);
        engine::Transform* bee = MainBee::Instance()->transform();
        // The wasp waits out of the way while the bee meets the wrong letter.
        wasp->transform()->SetPosition(hit.hitter == wasp ? waspAt : engine::Vector3(0, -40, 0));
        bee->SetPosition(hitter->transform()->position());
        screen.StepFrames(2);
        // Exactly one life for each hit: 3 to 2 with the wrong bee, then 2 to 1 with the wasp.
        ASSERT_EQ(game.lives, lives - 1);
        lives = game.lives;
        // The sprites count from 0, so the new number of lives is the index of the heart just
        // lost: with 2 left it is livesSprites[2], the third heart.
        ASSERT_FALSE(game.livesSprites[static_cast<std::size_t>(lives)]->activeSelf()) << "a heart goes";
        // The player's bee flies on, clear of what hit it.
        bee->SetPosition(hitter->transform()->position() + engine::Vector3(-4.0f, hitter->transform()->position().y > 0 ? -3.0f : 3.0f, 0));
        auto* body = hitter->transform()->Find("Body");
        ASSERT_NE(body, nullptr);
        // The local position is used so that the hitter's own flight does not count as shaking;
        // only a movement of the body against its parent does.
        const engine::Vector3 rest = body->localPosition();
        int redFrames = 0, shaken = 0, frames = 0;
        for (; frames < 12 && hitter; ++frames) {
            screen.StepFrame();
            // The frame just run may have destroyed the hitter, and `body` with it, so this is
            // tested again before `body` is touched. Leaving here skips the increment, so `frames`
            // holds only the frames that were measured.
            if (!hitter) break;
            shaken += (body->localPosition() - rest).Magnitude() > 0.02f ? 1 : 0;
            ASSERT_TRUE(screen.Capture(std::string("letterhive_hit_") + GetParam() + ".png"));
            const engine::Rect r = WorldRect(body->gameObject());
            ASSERT_TRUE(ScreenPlayer::InsideScreen(r));
            // A frame is red when over 5% of the body's rectangle is near red; for a rectangle of
            // 60 by 50 that means more than 150 pixels.
            redFrames += static_cast<float>(Near(r, red, 60)) > 0.05f * r.width * r.height ? 1 : 0;
        }
        EXPECT_GE(redFrames, 3) << "it blinks red, in " << redFrames << " of " << frames << " frames";
        EXPECT_LT(redFrames, frames) << "and between the blinks shows its own colours";
        // Whole-number division: with all 12 frames measured the body must be off its noted place
        // in at least 6, and with 7 measured in at least 3.
        EXPECT_GE(shaken, frames / 2) << "it shakes";
    }
}

// No name generator is given, so the tests end in /0 for English and /1 for Spanish, following the
// order of the values.
INSTANTIATE_TEST_SUITE_P(Languages, LetterhiveScreen, ::testing::Values("en", "es"));

}  // namespace
