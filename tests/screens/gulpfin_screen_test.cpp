// Gulpfin as a person sees it on the 960x540 landscape screen: the tank with the player's
// fish and the answer fish, the heads-up display, and the panels around play, in English
// and Spanish.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/text.h"
#include "src/core/localization_manger.h"
#include "src/core/localized_text.h"
#include "engine/physics/collider2d.h"
#include "src/games/gulpfin/enemy_manager.h"
#include "src/games/gulpfin/out_of_bounds.h"
#include "src/games/gulpfin/gulpfin_game_controller.h"
#include "src/games/shell/game_events.h"
#include "engine/input/key_code.h"
#include "tests/screens/game_screen_checks.h"
#include "tests/screens/gulpfin_play.h"
#include "tests/screens/screen_player.h"

namespace {

using ZeltorKorvo::Gulpfin::EnemyManager;
using ZeltorKorvo::Gulpfin::GulpfinGameController;
using zeltor_screens::ScreenPlayer;

// Where a world box lands on the screen (pixels from the bottom-left corner).
engine::Rect OnScreen(const engine::Bounds& b) {
    // Projects only two opposite corners, which is enough for a box seen square on. The corners
    // may come out in either order, so the smaller coordinate becomes the origin and the size
    // drops its sign. The main camera is used unchecked, so a scene must be loaded first.
    engine::Camera* camera = engine::Camera::main();
    const engine::Vector3 lo = camera->WorldToScreenPoint(b.Min());
    const engine::Vector3 hi = camera->WorldToScreenPoint(b.Max());
    return engine::Rect(std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y));
}

// Takes `by` off all four sides, so each dimension falls by twice that: a 40x20 box at (10, 10)
// shrunk by 2 becomes 36x16 at (12, 12). The size is not clamped and goes negative once `by` is
// more than half of it.
engine::Rect Shrunk(const engine::Rect& r, float by) {
    return engine::Rect(r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by);
}

// googletest builds a new fixture for each test, so each one starts with its own ScreenPlayer.
// Static state of the engine and the game outlives a fixture, which is why the constructor and the
// destructor reset some of it.
class GulpfinScreen : public ::testing::Test {
protected:
    GulpfinScreen() {
        // The handlers are held statically, so those left by an earlier test in the same process
        // could otherwise still be called during this one.
        GameEvents::RemoveAllHandlers();
        // The scene runs without the app's hub, to which its linker would hand the popups.
        screen.ExpectLog(engine::LogLevel::Error, "GameUIDatabaseLinker: no hub");
    }
    // The time scale is static, and a test may end with the game paused, as the panels test does.
    // Putting it back here also covers a test that an ASSERT cut short.
    ~GulpfinScreen() override { engine::Time::SetTimeScale(1.0f); }

    // EXPECT and not ASSERT, because ASSERT needs a function that returns void. A missing object
    // is reported and yields null; callers here use the result directly, so the path must be one
    // the loaded scene has.
    engine::ui::Text* TextAt(const std::string& path) {
        auto* o = engine::GameObject::Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o != nullptr ? o->GetComponent<engine::ui::Text>() : nullptr;
    }

    // Every localized label under `root` shows its text in the current language.
    void ExpectTranslated(const std::string& root) {
        auto* panel = engine::GameObject::Find(root);
        ASSERT_NE(panel, nullptr) << root;
        // Counted so that a panel without a single localized label fails: the loop would otherwise
        // run zero times and the check would pass having compared nothing.
        int labels = 0;
        for (auto* localized : panel->GetComponentsInChildren<LocalizedText>()) {
            auto* text = localized->gameObject()->GetComponent<engine::ui::Text>();
            SCOPED_TRACE(localized->key);
            ++labels;
            // Comparing with Localize alone would not do: if a lookup handed back the key itself,
            // a label showing that key would match. This check fails such a label on its own.
            EXPECT_NE(text->text(), localized->key);
            EXPECT_EQ(text->text(), LocalizationManger::Localize(localized->key));
        }
        EXPECT_GT(labels, 0) << root;
    }

    // Tidy (texts fit, contrast, reach) and translated.
    void ExpectPanel(const std::string& root) {
        zeltor_screens::ExpectOpaqueTidyPanel(screen, root);
        ExpectTranslated(root);
    }

    ScreenPlayer screen;
};

TEST_F(GulpfinScreen, ThePlayViewShowsThePlayersFishTheAnswerFishAndAReadableDisplay) {
    // Kept in a variable because the expected question title and the permitted answers are read
    // from it further down, so the checks follow the resource instead of repeating its texts.
    const auto resource = zeltor_screens::GulpfinSums(3);
    ASSERT_TRUE(zeltor_screens::LoadGulpfin(screen, resource));
    // Five seconds take play past the count-down. After one second it is still running and the
    // pause button is hidden, as the Escape test below asserts, while this test needs that button
    // among the overlays.
    ASSERT_TRUE(zeltor_screens::PlayGulpfin(screen, 5.0f));
    // The size is a precondition: the pixel counts and the 18 pixel letter height below are tuned
    // to this screen, so on any other they would mean little.
    ASSERT_EQ(engine::Screen::width(), 960);
    ASSERT_EQ(engine::Screen::height(), 540);
    ASSERT_TRUE(screen.Capture("gulpfin_play.png"));
    const engine::Color32 water(engine::Camera::main()->backgroundColor);

    // The player's fish: inside the screen and drawn.
    auto* player = engine::GameObject::Find("Tank/Player");
    ASSERT_NE(player, nullptr);
    const engine::Rect fishRect = OnScreen(player->GetComponent<engine::SpriteRenderer>()->bounds());
    EXPECT_TRUE(ScreenPlayer::InsideScreen(fishRect));
    // The fish does not fill its box, so only a share is asked for: in a 100x60 box of 6000
    // pixels, more than 2400 must be drawn over the water colour.
    EXPECT_GT(screen.DrawnPixels(fishRect, water), 0.4f * fishRect.width * fishRect.height);

    // Every answer fish in view: its answer is one of the question's, on a plate inside the
    // fish, in dark letters.
    std::vector<std::string> answers;
    for (const auto& a : resource.questions[0].answer) answers.push_back(a.text);
    int inView = 0;
    for (auto* t : engine::GameObject::Find("Tank/Fishes")->transform()->children()) {
        auto* fish = t->gameObject()->GetComponent<EnemyManager>();
        // An eaten fish stays a child of Tank/Fishes and is merely switched off, so inactive
        // children have to be passed over, as do children that are no fish at all.
        if (fish == nullptr || !t->gameObject()->activeSelf()) continue;
        const engine::Rect body = OnScreen(t->gameObject()->GetComponent<engine::SpriteRenderer>()->bounds());
        // A fish still crossing the edge would have its plate and letters cut off, so only whole
        // ones are judged. The count after the loop makes sure that at least one was.
        if (!ScreenPlayer::InsideScreen(body)) continue;
        ++inView;
        SCOPED_TRACE(fish->text->text);
        EXPECT_NE(std::find(answers.begin(), answers.end(), fish->text->text), answers.end());
        auto* plate = t->Find("Plate")->gameObject()->GetComponent<engine::SpriteRenderer>();
        const engine::Rect plateRect = OnScreen(plate->bounds());
        const engine::Rect label = OnScreen(fish->text->bounds());
        EXPECT_TRUE(ScreenPlayer::Within(plateRect, body));
        EXPECT_TRUE(ScreenPlayer::Within(label, plateRect)) << "the answer fits its plate";
        EXPECT_GE(label.height, 18.0f) << "letters a child can read";
        const engine::Color32 ink(fish->text->color);
        EXPECT_GT(screen.CountNear(label, ink, 120), 15) << "the letters are drawn";
        // Two pixels come off each side so that the plate's rim, where it meets the fish, does not
        // count. The white has to show around the letters, hence a minimum count and not the whole
        // area.
        EXPECT_GT(screen.CountNear(Shrunk(plateRect, 2), engine::Color32(engine::Color::White()), 60), 30)
            << "a light plate behind them";
    }
    EXPECT_GE(inView, 1);

    // The display: question, score, time, lives and the pause button, apart and legible.
    ScreenPlayer::Legibility rules;
    rules.minPixels = 18.0f;
    EXPECT_EQ(TextAt("Canvas/GameUI/QuestionText")->text(), resource.questions[0].title);
    for (const char* path : {"Canvas/GameUI/QuestionText", "Canvas/ScoreBox/ScoreAmount", "Canvas/ScoreBox/Caption"}) {
        screen.ExpectLegible(TextAt(path), rules);
    }
    // A fish may have swum into the player's mouth by now.
    const std::string scoreLabel = TextAt("Canvas/ScoreBox/ScoreAmount")->text();
    // The score is shown once: no second panel or mirrored label repeats it.
    int scoresShown = 0, captionsShown = 0;
    for (auto* text : engine::GameObject::Find("Canvas")->GetComponentsInChildren<engine::ui::Text>()) {
        // Labels on closed panels may hold the same text without being seen, so only enabled ones
        // count towards the totals.
        if (!text->isActiveAndEnabled()) continue;
        scoresShown += text->text() == scoreLabel ? 1 : 0;
        captionsShown += text->text() == TextAt("Canvas/ScoreBox/Caption")->text() ? 1 : 0;
    }
    EXPECT_EQ(scoresShown, 1);
    EXPECT_EQ(captionsShown, 1);
    // A right fish is worth 3.33 points here, shown cut down to 3, and two give 6. The strings are
    // compared whole: the label starts with one space after the slash and has two once a fish has
    // been eaten.
    EXPECT_TRUE(scoreLabel == "0 / 33" || scoreLabel == "3 /  33" || scoreLabel == "6 /  33") << scoreLabel;
    auto* timer = TextAt("Canvas/TimerBox/Timer");
    EXPECT_TRUE(ScreenPlayer::InsideScreen(ScreenPlayer::ScreenRect(timer->gameObject())));
    EXPECT_GT(screen.CountNear(ScreenPlayer::ScreenRect(timer->gameObject()), engine::Color32(engine::Color::White()), 40), 20);
    // The hearts are numbered from 1. All three must still be there after five seconds, since a
    // player's fish that nobody moves loses no life, as a later test checks over a longer time.
    for (int i = 1; i <= 3; ++i) {
        auto* life = engine::GameObject::Find("Canvas/Lives/Life" + std::to_string(i));
        ASSERT_NE(life, nullptr);
        const engine::Rect r = ScreenPlayer::ScreenRect(life);
        EXPECT_TRUE(ScreenPlayer::InsideScreen(r));
        EXPECT_GT(screen.CountNear(r, engine::Color32(engine::Color::Green()), 90), 0.2f * r.width * r.height) << "a green heart";
    }
    std::vector<engine::GameObject*> overlays;
    for (const char* path : {"Canvas/GameUI", "Canvas/Lives", "Canvas/ScoreBox", "Canvas/TimerBox", "Canvas/PauseButton"}) {
        overlays.push_back(engine::GameObject::Find(path));
    }
    ScreenPlayer::ExpectLaidOut(overlays);
    ScreenPlayer::ExpectReachable(engine::GameObject::Find("Canvas/PauseButton"));
    // fishRect was measured near the top of the test and still holds, because no frame has been
    // stepped since. Both boxes count pixels from the bottom-left corner, so they can be compared
    // directly.
    EXPECT_FALSE(ScreenPlayer::Overlap(fishRect, ScreenPlayer::ScreenRect(engine::GameObject::Find("Canvas/GameUI"))))
        << "the player's fish starts clear of the question";
}

TEST_F(GulpfinScreen, ThePanelsAroundPlayAreTidyInEnglishAndSpanish) {
    for (const char* language : {"en", "es"}) {
        SCOPED_TRACE(language);
        // The language is chosen in the menus, before a game's scene loads.
        ASSERT_TRUE(zeltor_screens::LoadGulpfin(screen, zeltor_screens::GulpfinSums(2)));
        // The load before this makes sure a LocalizationManger is running to take the change; the
        // load after it builds the labels afresh in the new language.
        LocalizationManger::instance()->ChangeLanguage(language);
        ASSERT_TRUE(zeltor_screens::LoadGulpfin(screen, zeltor_screens::GulpfinSums(2)));
        // Needed before the panels are judged: ExpectTranslated compares labels with whatever
        // language is current, so it would pass in English too if the change had not taken effect.
        // The std::string makes this a comparison of text and not of pointers.
        ASSERT_EQ(LocalizationManger::Localize("gulpfin_play"), std::string(language) == "es" ? "Jugar" : "Play");
        auto* game = GulpfinGameController::Instance();
        ASSERT_NE(game, nullptr);
        const std::string lang(language);
        ASSERT_TRUE(screen.Capture("gulpfin_intro_" + lang + ".png"));
        ExpectPanel("Canvas/Intro");
        ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/Intro/PlayButton")));
        screen.StepFrames(2);
        ASSERT_TRUE(screen.Capture("gulpfin_tutorial_" + lang + ".png"));
        ExpectPanel("Canvas/Tutorial");
        ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/Tutorial/NextButton")));
        screen.StepFrames(2);
        ASSERT_TRUE(screen.Capture("gulpfin_instructions_" + lang + ".png"));
        ExpectPanel("Canvas/Instructions");
        // The first of the two questions that GulpfinSums(2) supplies.
        EXPECT_EQ(TextAt("Canvas/Instructions/Quantity")->text(), "1/2");
        ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/Instructions/StartButton")));
        // Long enough for the count-down to finish, since the pause button clicked next is not
        // shown until then.
        screen.StepSeconds(4.5f);
        ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/PauseButton")));
        ASSERT_TRUE(game->GameIsPaused());
        screen.StepFrames(2);
        ASSERT_TRUE(screen.Capture("gulpfin_pause_" + lang + ".png"));
        ExpectPanel("Canvas/PauseMenu");
    }
}

// Every panel before play has a way back to the game list, its button and Escape alike.
TEST_F(GulpfinScreen, EveryPanelBeforePlayHasAWayBackAndEscapeLeavesFromIt) {
    // clicksToIt says how many entries of `onward` to click, in order: 0 stays on the intro, 1
    // clicks PlayButton, 2 clicks PlayButton and then NextButton.
    struct Case {
        const char* panel;
        int clicksToIt;  // of the buttons that lead on from the intro
    };
    const Case cases[] = {{"Canvas/Intro", 0}, {"Canvas/Tutorial", 1}, {"Canvas/Instructions", 2}};
    const char* onward[] = {"Canvas/Intro/PlayButton", "Canvas/Tutorial/NextButton"};
    for (const auto& c : cases) {
        // Both ways out are tried on a fresh scene with a counter of their own, which makes six
        // loads for the three panels. A second try in the same scene would start after the game
        // had already been left.
        for (const bool byKey : {false, true}) {
            SCOPED_TRACE(std::string(c.panel) + (byKey ? " by Escape" : " by its button"));
            int exits = 0;
            ASSERT_TRUE(zeltor_screens::LoadGulpfin(screen, zeltor_screens::GulpfinSums(2), [&exits] { ++exits; }));
            for (int i = 0; i < c.clicksToIt; ++i) {
                ASSERT_TRUE(screen.Click(engine::GameObject::Find(onward[i])));
                screen.StepFrames(2);
            }
            const std::string exit = std::string(c.panel) + "/ExitButton";
            auto* button = engine::GameObject::Find(exit);
            ASSERT_NE(button, nullptr);
            ASSERT_TRUE(screen.Capture("gulpfin_way_back.png"));
            zeltor_screens::ExpectOpaqueTidyPanel(screen, c.panel);
            EXPECT_EQ(TextAt(exit + "/Text")->text(), "Exit");
            if (byKey) {
                zeltor_screens::PressKey(screen, engine::input::KeyCode::Escape);
            } else {
                ASSERT_TRUE(screen.Click(button));
            }
            // Exactly one, so the check fails both when nothing happens and when a single press or
            // click asks to leave twice.
            EXPECT_EQ(exits, 1);
        }
    }
}

// A child who lets go of the fish loses nothing: answer fish swim into it and on.
TEST_F(GulpfinScreen, AFishLeftAloneEatsNothingAndLosesNoLife) {
    ASSERT_TRUE(zeltor_screens::LoadGulpfin(screen, zeltor_screens::GulpfinSums(2)));
    ASSERT_TRUE(zeltor_screens::PlayGulpfin(screen, 0.0f));
    auto* game = GulpfinGameController::Instance();
    auto* player = engine::GameObject::Find("Tank/Player");
    ASSERT_NE(player, nullptr);
    const auto home = player->transform()->position();
    int touches = 0;
    // Thirty seconds at sixty frames a second, 1800 steps.
    for (int frame = 0; frame < 60 * 30; ++frame) {
        screen.StepFrame();
        const engine::Bounds mouth = player->GetComponent<engine::SpriteRenderer>()->bounds();
        for (auto* t : engine::GameObject::Find("Tank/Fishes")->transform()->children()) {
            auto* fish = t->gameObject()->GetComponent<EnemyManager>();
            if (fish != nullptr && t->gameObject()->activeSelf() &&
                t->gameObject()->GetComponent<engine::SpriteRenderer>()->bounds().Intersects(mouth)) {
                // Adds one per fish per frame of overlap, so a single fish crossing for 40 frames
                // adds 40. Only whether it is above zero matters: without a touch, the checks on
                // lives and score would prove nothing.
                ++touches;
            }
        }
    }
    EXPECT_GT(touches, 0) << "fish swam through the player's fish";
    EXPECT_EQ(player->transform()->position(), home);
    // Checked before the lives because each question starts with three again. Had the game moved
    // on to the next one, a full set of lives would not show that none was lost.
    ASSERT_EQ(game->currentQuestion, 0) << "the question goes on";
    EXPECT_EQ(game->currentPlayerLives.size(), 3u);
    EXPECT_EQ(game->timesQuestionWasAnsweredCorrectly, 0);
    EXPECT_EQ(TextAt("Canvas/ScoreBox/ScoreAmount")->text(), "0 / 50");
}

// Fish keep to their lanes and never overtake: no answer is ever written over another.
TEST_F(GulpfinScreen, AnswerLabelsNeverLieOverOneAnother) {
    ASSERT_TRUE(zeltor_screens::LoadGulpfin(screen, zeltor_screens::GulpfinSums(2)));
    ASSERT_TRUE(zeltor_screens::PlayGulpfin(screen, 0.0f));
    int pairsInView = 0;
    int mostInView = 0;
    for (int frame = 0; frame < 60 * 40; ++frame) {
        screen.StepFrame();
        std::vector<EnemyManager*> fish;
        for (auto* t : engine::GameObject::Find("Tank/Fishes")->transform()->children()) {
            auto* one = t->gameObject()->GetComponent<EnemyManager>();
            if (one != nullptr && t->gameObject()->activeSelf()) fish.push_back(one);
        }
        // Takes the fish that are switched on, whether or not they are inside the screen at that
        // moment.
        mostInView = std::max(mostInView, static_cast<int>(fish.size()));
        // One way to a lane: from the bottom, the first, third and fifth swim right.
        for (auto* one : fish) {
            // Lanes lie 1.4 apart from y = -3.0 upwards. A fish at y = 1.2 gives 4.2 / 1.4 = 3, an
            // odd lane, so it must swim left; one at -0.2 gives 2 and must swim right. Rounding
            // absorbs a drift of up to half a lane.
            const float y = one->transform()->position().y;
            const int lane = static_cast<int>(std::lround((y + 3.0f) / 1.4f));
            // An unturned fish faces left, so turning the left vector by the fish's rotation gives
            // its heading, and a positive x means it swims right.
            const float heading = (one->transform()->rotation() * engine::Vector3::Left()).x;
            ASSERT_EQ(heading > 0.0f, lane % 2 == 0) << "lane " << lane << " at frame " << frame;
        }
        for (std::size_t a = 0; a < fish.size(); ++a) {
            // Starting at a + 1 takes each pair once and never a fish with itself: five fish make
            // ten pairs.
            for (std::size_t b = a + 1; b < fish.size(); ++b) {
                ++pairsInView;
                const engine::Rect ra = OnScreen(fish[a]->text->bounds());
                const engine::Rect rb = OnScreen(fish[b]->text->bounds());
                // A pair is skipped only when both labels are off the screen. One wholly in view
                // is still checked against one that is just coming in.
                if (!ScreenPlayer::InsideScreen(ra) && !ScreenPlayer::InsideScreen(rb)) continue;
                ASSERT_FALSE(ScreenPlayer::Overlap(ra, rb))
                    << "\"" << fish[a]->text->text << "\" and \"" << fish[b]->text->text << "\" at frame " << frame;
            }
        }
    }
    EXPECT_GE(mostInView, 5) << "a tank full of fish";
    EXPECT_GT(pairsInView, 0);
}

// Escape pauses the question from its first second: during the count-down the pause
// button is not shown yet, but the question's clock already runs.
TEST_F(GulpfinScreen, EscapePausesDuringTheCountDownAndTheClockStandsStill) {
    ASSERT_TRUE(zeltor_screens::LoadGulpfin(screen, zeltor_screens::GulpfinSums(2)));
    ASSERT_TRUE(zeltor_screens::PlayGulpfin(screen, 1.0f));
    auto* game = GulpfinGameController::Instance();
    // These two checks pin down the moment: had the count-down already finished, the rest would
    // only test an ordinary pause.
    ASSERT_TRUE(game->gameTimerStarter()) << "still counting down";
    ASSERT_FALSE(game->pauseButton->activeInHierarchy()) << "no pause button yet";
    const std::string countDown = TextAt("Canvas/GameUI/CountDown")->text();
    EXPECT_FALSE(countDown.empty());

    zeltor_screens::PressKey(screen, engine::input::KeyCode::Escape);
    ASSERT_TRUE(game->GameIsPaused());
    const float left = game->timer;
    const std::string shown = TextAt("Canvas/TimerBox/Timer")->text();
    screen.StepSeconds(3.0f);
    ASSERT_TRUE(screen.Capture("gulpfin_count_down_paused.png"));
    zeltor_screens::ExpectOpaqueTidyPanel(screen, "Canvas/PauseMenu");
    // Exact equality on purpose: while paused not even one frame's time may come off the clock,
    // although three seconds of frames are stepped.
    EXPECT_EQ(game->timer, left) << "the question's clock stands still";
    EXPECT_EQ(TextAt("Canvas/TimerBox/Timer")->text(), shown);
    EXPECT_EQ(TextAt("Canvas/GameUI/CountDown")->text(), countDown) << "and so does the count-down";

    zeltor_screens::PressKey(screen, engine::input::KeyCode::Escape);
    EXPECT_FALSE(game->GameIsPaused());
    EXPECT_FALSE(game->pauseMenu->gameObject()->activeInHierarchy());
    screen.StepSeconds(1.0f);
    // One second of running should take about one second off; asking for more than half leaves
    // room for the frames spent on resuming.
    EXPECT_LT(game->timer, left - 0.5f) << "and runs again on resuming";
}

// The display shows the points as the end board does: two right fish of a three-question
// game are 6.67 points, which the end board shows as 6, and so must the display.
TEST_F(GulpfinScreen, TheDisplayShowsTheScoreTheEndBoardShows) {
    // Empty until the game reports its final score through the callback, so it tells both that the
    // end came and what the score was.
    std::optional<ZeltorKorvo::Models::GeneralScore> ended;
    ASSERT_TRUE(zeltor_screens::LoadGulpfin(screen, zeltor_screens::GulpfinSums(3), {},
                                            [&ended](const ZeltorKorvo::Models::GeneralScore& s) { ended = s; }));
    ASSERT_TRUE(zeltor_screens::PlayGulpfin(screen, 0.0f));
    auto* game = GulpfinGameController::Instance();
    auto* player = engine::GameObject::Find("Tank/Player");
    const engine::Vector3 home = player->transform()->position();
    // The player's fish darts onto the next fish of the kind asked for; others swim on.
    auto* edge = engine::GameObject::Find("Tank/RightEdge")->GetComponent<ZeltorKorvo::Gulpfin::OutOfBounds>();
    // Looks for up to 1200 rounds for a fish of the wanted kind and puts the player's fish on it
    // for one frame. Success is the fish being switched off. False means that no such fish was
    // eaten in all those rounds.
    auto feed = [&](bool right) {
        for (int frame = 0; frame < 60 * 20; ++frame) {
            for (auto* t : engine::GameObject::Find("Tank/Fishes")->transform()->children()) {
                auto* fish = t->gameObject()->GetComponent<EnemyManager>();
                if (fish == nullptr || !t->gameObject()->activeSelf()) continue;
                if (fish->isCorrect != right) {
                    // Out of the tank, so that it never comes in the way.
                    edge->OnTriggerEnter2D(t->gameObject()->GetComponent<engine::physics::Collider2D>());
                    continue;
                }
                player->transform()->SetPosition(fish->transform()->position());
                screen.StepFrame();
                // Moving back home ends the contact, so that the next jump onto a fish counts as a
                // new touch.
                player->transform()->SetPosition(home);
                if (!t->gameObject()->activeSelf()) return true;
                break;  // touching already: another go on a later frame
            }
            screen.StepFrame();
        }
        return false;
    };
    const auto label = [game] { return game->scoreAmountText->text(); };
    ASSERT_TRUE(feed(true));
    ASSERT_TRUE(feed(true));
    ASSERT_TRUE(screen.Capture("gulpfin_score_two_fish.png"));
    EXPECT_EQ(label(), "6 /  33");
    // Three wrong fish end each question; the last one ends the game.
    for (int question = 0; question < 3; ++question) {
        SCOPED_TRACE(question);
        if (question > 0) {
            ASSERT_TRUE(screen.RunUntil([] {
                auto* start = engine::GameObject::Find("Canvas/Instructions/StartButton");
                return start != nullptr && start->activeInHierarchy();
            }));
            ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/Instructions/StartButton")));
            screen.StepFrames(2);
            // The target grows with the questions and is rounded to the nearest point: 33.3 gives
            // 33, 66.7 gives 67, then 100. The score is cut down instead, so 6.67 stays 6, and the
            // wrong fish have not changed it.
            EXPECT_EQ(label(), "6 / " + std::to_string(question == 1 ? 67 : 100));
        }
        for (int life = 0; life < 3; ++life) ASSERT_TRUE(feed(false)) << "life " << life;
    }
    ASSERT_TRUE(screen.RunUntil([&ended] { return ended.has_value(); }, 60));
    EXPECT_TRUE(game->gameOver);
    EXPECT_EQ(ended->score, 6);
    // Only the part before the first space is the score: "6 / 100" gives "6", however many spaces
    // follow the slash.
    EXPECT_EQ(label().substr(0, label().find(' ')), std::to_string(ended->score));
}

}  // namespace
