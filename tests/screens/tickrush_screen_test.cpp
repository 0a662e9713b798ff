// Tickrush's play field as a person sees it on the 960x540 landscape screen: the scene
// built as the app builds it, with the string table.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "src/core/localization_manger.h"
#include "src/games/tickrush/game_controller.h"
#include "src/games/tickrush/game_events.h"
#include "src/games/tickrush/game_details.h"
#include "src/games/tickrush/game_ui.h"
#include "src/games/tickrush/enemy_radar.h"
#include "src/games/tickrush/germ.h"
#include "src/games/tickrush/instruction_controller.h"
#include "src/games/tickrush/tutorial_menu.h"
#include "src/games/tickrush/object_spawner.h"
#include "src/games/tickrush/tutorial_germ.h"
#include "engine/input/key_code.h"
#include <algorithm>
#include "tests/screens/screen_player.h"
#include "tests/screens/tickrush_screen_support.h"
#include "tests/screens/tickrush_play.h"

namespace tickrushscreen {
namespace {

using namespace ZeltorKorvo::Tickrush;
using zeltor_screens::ScreenPlayer;

TEST_F(TickrushScreen, ThePlayFieldShowsTheGermsShipClockScoreAndKeypad) {
    ASSERT_TRUE(zeltor_screens::PlayTickrush(screen));
    ASSERT_EQ(engine::Screen::width(), 960);
    ASSERT_EQ(engine::Screen::height(), 540);
    auto* generator = engine::GameObject::Find("GermGenerator");
    ASSERT_NE(generator, nullptr);
    auto* spawner = generator->GetComponent<ObjectSpawner>();
    ASSERT_NE(spawner, nullptr);
    spawner->gameObject()->SetActive(false);
    // One germ of each kind on the field, and one still above it with its edge marker.
    const GermType kinds[4] = {GermType::BACTERIA, GermType::VIRUS, GermType::PANDEMIA, GermType::MULTIPLY};
    const float xs[4] = {-300.0f, -100.0f, 100.0f, 300.0f};
    std::vector<Germ*> germs;
    for (int i = 0; i < 5; ++i) {
        auto* germ = spawner->SpawnGerm()->GetComponent<Germ>();
        germs.push_back(germ);
    }
    for (int i = 0; i < 4; ++i) {
        auto* g = germs[static_cast<std::size_t>(i)];
        g->germType = kinds[i];
        for (auto* model : {&g->germModelBacteria, &g->germModelVirus, &g->germModelPandemia, &g->germModelMultiply}) (*model)->SetActive(false);
        (i == 0 ? g->germModelBacteria : i == 1 ? g->germModelVirus : i == 2 ? g->germModelPandemia : g->germModelMultiply)->SetActive(true);
        g->starburst->SetActive(i >= 2);
        g->transform()->SetLocalPosition(engine::Vector3(xs[i], i % 2 == 0 ? 120.0f : 20.0f, 0.0f));
        g->StopMoving();
    }
    germs[4]->transform()->SetLocalPosition(engine::Vector3(250.0f, 600.0f, 0.0f));
    germs[4]->StopMoving();
    screen.StepSeconds(0.7f);
    ASSERT_TRUE(screen.Click(germs[1]->gameObject()));
    GameEvents::SpecialKeyboardPress("1");
    screen.StepSeconds(0.3f);
    ASSERT_TRUE(screen.Capture("tickrush_play.png"));
    backdrop = screen.At(200, 400);

    for (int i = 0; i < 4; ++i) {
        auto* g = germs[static_cast<std::size_t>(i)];
        SCOPED_TRACE(i);
        ExpectShown(g->gameObject(), 0.3f);
        ExpectLegible(g->operandOneText.Get());
        ExpectLegible(g->operandTwoText.Get());
        ExpectShown(g->operationSprite->gameObject(), 0.2f);
    }
    ASSERT_EQ(germs[1]->currentGermState, GermState::SOLVING);
    ExpectShown(germs[1]->SolutionContainer.Get(), 0.5f);
    ExpectLegible(germs[1]->resultText.Get());
    ExpectShown(germs[1]->crosshairSprite->gameObject(), 0.05f);
    ASSERT_TRUE(germs[4]->radarPoint);
    ExpectShown(germs[4]->radarPoint->gameObject(), 0.2f);

    ExpectShown(Find("GamePanel/Ship"), 0.2f);
    ExpectShown(Find("GamePanel/Clock"), 0.6f);
    ExpectLegible(Find("GamePanel/Clock/TimerText")->GetComponent<engine::ui::Text>());
    ExpectShown(Find("GamePanel/ScoreBox"), 0.8f);
    ExpectLegible(Find("GamePanel/ScoreBox/ScoreLabel")->GetComponent<engine::ui::Text>());
    ExpectLegible(Find("GamePanel/ScoreBox/ScoreText")->GetComponent<engine::ui::Text>());
    std::vector<engine::GameObject*> keys;
    for (const char* key : {"Key0", "Key1", "Key2", "Key3", "Key4", "Key5", "Key6", "Key7", "Key8", "Key9", "KeyX"}) {
        auto* k = Find(std::string("GamePanel/NumberList/") + key);
        ExpectShown(k, 0.7f);
        ExpectLegible(k->GetComponentInChildren<engine::ui::Text>());
        keys.push_back(k);
    }
    ScreenPlayer::ExpectLaidOut(keys);
    // The HUD, the keypad and the field do not cover one another.
    ScreenPlayer::ExpectLaidOut({Find("GamePanel/Clock"), Find("GamePanel/ScoreBox"), Find("GamePanel/NumberList"), Find("GamePanel/VisibleArea")});
}

// A child who said No to the lesson is told on the play screen what the keys need first:
// the hint stands over the keypad until a germ is tapped, and the answer then typed scores.
TEST_F(TickrushScreen, WithoutTheLessonThePlayScreenSaysToTapAGermFirst) {
    // A solved germ leaves the selection empty.
    screen.ExpectLog(engine::LogLevel::Warning, "Invalid germ!");
    ASSERT_TRUE(zeltor_screens::PlayTickrush(screen));
    screen.StepSeconds(1.0f);
    auto* hint = Find("GamePanel/TapGermHint");
    ASSERT_NE(hint, nullptr);
    ASSERT_TRUE(screen.Capture("tickrush_tap_a_germ.png"));
    backdrop = screen.At(200, 400);
    ASSERT_TRUE(hint->activeInHierarchy());
    auto* text = hint->GetComponentInChildren<engine::ui::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), LocalizationManger::Localize("tick_rush_tap_a_germ"));
    EXPECT_NE(text->text(), "tick_rush_tap_a_germ");
    ExpectShown(hint, 0.8f);
    ExpectLegible(text);
    screen.ExpectContrast(hint);
    ScreenPlayer::ExpectLaidOut({hint, Find("GamePanel/NumberList"), Find("GamePanel/Clock"), Find("GamePanel/ScoreBox"),
                                 Find("GamePanel/VisibleArea")});

    // A key with no germ tapped changes nothing, and the hint stays.
    ASSERT_TRUE(screen.Click(Find("GamePanel/NumberList/Key1")));
    EXPECT_TRUE(hint->activeInHierarchy());

    // The nearest germ whose sum shows is tapped: the hint goes, and its answer scores.
    Germ* target = nullptr;
    ASSERT_TRUE(screen.RunUntil([&target] {
        target = nullptr;
        for (auto* object : engine::GameObject::FindGameObjectsWithTag(GameController::TAG_ENEMY)) {
            auto* germ = object->GetComponent<Germ>();
            if (germ == nullptr || germ->splatted() || germ->currentGermState != GermState::NOT_SOLVING) continue;
            if (!germ->isVisible || !germ->OverlayContainer->activeSelf()) continue;
            if (target == nullptr || germ->GetDistanceToShip() < target->GetDistanceToShip()) target = germ;
        }
        return target != nullptr;
    }));
    ASSERT_TRUE(screen.Click(target->gameObject()));
    ASSERT_EQ(target->currentGermState, GermState::SOLVING);
    EXPECT_FALSE(hint->activeInHierarchy()) << "a germ is tapped: the keys now answer it";
    auto* ui = engine::GameObject::Find("GameController")->GetComponent<GameUI>();
    for (char c : GameDetails::NumberText(target->result)) {
        ASSERT_TRUE(screen.Click(Find(std::string("GamePanel/NumberList/Key") + c)));
    }
    ASSERT_TRUE(screen.RunUntil([ui] { return ui->Score > 0; }, 120));
    ASSERT_TRUE(screen.RunUntil([hint] { return hint->activeInHierarchy(); }, 120)) << "back for the next germ";
}

// The keypad is one whole block: every cell of its three columns and four rows is a key's.
TEST_F(TickrushScreen, TheKeypadHasNoEmptyCell) {
    ASSERT_TRUE(zeltor_screens::PlayTickrush(screen));
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture("tickrush_keypad.png"));
    backdrop = screen.At(200, 400);
    auto key = [this](const std::string& value) {
        return ScreenPlayer::ScreenRect(Find("GamePanel/NumberList/Key" + value));
    };
    std::vector<engine::Rect> keys;
    for (const char* value : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "X"}) {
        keys.push_back(key(value));
    }
    const auto centre = [](const engine::Rect& r) { return engine::Vector2(r.x + r.width / 2, r.y + r.height / 2); };
    const float columns[3] = {centre(key("1")).x, centre(key("2")).x, centre(key("3")).x};
    const float pitch = centre(key("4")).y - centre(key("1")).y;
    const float rows[4] = {centre(key("7")).y, centre(key("4")).y, centre(key("1")).y, centre(key("1")).y - pitch};
    for (float y : rows) {
        for (float x : columns) {
            int holders = 0;
            for (const auto& r : keys) holders += x > r.x && x < r.x + r.width && y > r.y && y < r.y + r.height ? 1 : 0;
            EXPECT_EQ(holders, 1) << "the cell at " << x << ", " << y;
        }
    }
    // The bottom row is as wide as the others.
    EXPECT_NEAR(key("0").x, key("1").x, 1.0f);
    EXPECT_NEAR(key("X").x + key("X").width, key("3").x + key("3").width, 1.0f);
}

// The clock's hand is drawn where the time left puts it: a quarter of the minute later the
// face looks different, and the red of the hand has moved.
TEST_F(TickrushScreen, TheClockHandIsDrawnTurningAsTheRoundRuns) {
    ASSERT_TRUE(zeltor_screens::PlayTickrush(screen));
    engine::GameObject::Find("GermGenerator")->SetActive(false);
    auto* clock = Find("GamePanel/Clock");
    ASSERT_NE(clock, nullptr);
    const engine::Rect face = ScreenPlayer::ScreenRect(clock);
    const engine::Color32 red(engine::Color(0.85f, 0.15f, 0.2f, 1.0f));
    auto redCentre = [&] {
        float x = 0.0f, y = 0.0f;
        int n = 0;
        screen.Count(face, [&](int px, int py, engine::Color32 c) {
            if (ScreenPlayer::Distance(c, red) > 60) return false;
            x += static_cast<float>(px);
            y += static_cast<float>(py);
            ++n;
            return true;
        });
        return std::make_pair(n, n > 0 ? engine::Vector2(x / static_cast<float>(n), y / static_cast<float>(n)) : engine::Vector2());
    };
    screen.StepSeconds(1.5f);
    ASSERT_TRUE(screen.Capture("tickrush_clock_start.png"));
    const auto [before, at] = redCentre();
    EXPECT_GT(before, 30) << "the hand is drawn";
    screen.StepSeconds(15.0f);
    ASSERT_TRUE(screen.Capture("tickrush_clock_later.png"));
    const auto [after, later] = redCentre();
    EXPECT_GT(after, 30) << "the hand is drawn";
    EXPECT_GT(engine::Vector2::Distance(at, later), 12.0f) << "the hand has turned";
}

// The title and the round each have a visible way out; Escape pauses the round, the pause
// panel hides the field and offers resume and exit, and Escape on a menu goes back.
TEST_F(TickrushScreen, EveryScreenHasAWayBackAndTheRoundPauses) {
    int exits = 0;
    ASSERT_TRUE(zeltor_screens::LoadTickrush(screen, "en", [&exits] { ++exits; }));
    auto* leave = Find("StartPanel/ExitButton");
    ASSERT_TRUE(leave != nullptr && leave->activeInHierarchy());
    ASSERT_TRUE(screen.Capture("tickrush_title.png"));
    ExpectLegible(leave->GetComponentInChildren<engine::ui::Text>());
    ASSERT_TRUE(screen.Click(leave));
    EXPECT_EQ(exits, 1);
    zeltor_screens::PressKey(screen, engine::input::KeyCode::Escape);
    EXPECT_EQ(exits, 2) << "Escape on the title leaves";

    ASSERT_TRUE(zeltor_screens::PlayTickrush(screen, "Addition", "Easy", [&exits] { ++exits; }));
    auto* menus = engine::GameObject::Find("InstructionController")->GetComponent<InstructionController>();
    auto* pause = Find("GamePanel/PauseButton");
    ASSERT_TRUE(pause != nullptr && pause->activeInHierarchy());
    ASSERT_TRUE(screen.Click(pause));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    auto* panel = Find("GamePanel/PausePanel");
    ASSERT_TRUE(panel != nullptr && panel->activeInHierarchy());
    ASSERT_TRUE(screen.Capture("tickrush_pause.png"));
    for (const char* path : {"GamePanel/PausePanel/Title", "GamePanel/PausePanel/ResumeButton/Text", "GamePanel/PausePanel/ExitButton/Text"}) {
        ExpectLegible(Find(path)->GetComponent<engine::ui::Text>());
    }
    ScreenPlayer::ExpectNoStrayText(menus->GamePanel.Get());
    screen.ExpectContrast(panel);
    ASSERT_TRUE(screen.Click(Find("GamePanel/PausePanel/ResumeButton")));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(panel->activeInHierarchy());
    zeltor_screens::PressKey(screen, engine::input::KeyCode::Escape);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "Escape pauses";
    zeltor_screens::PressKey(screen, engine::input::KeyCode::Escape);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "and resumes";
    zeltor_screens::PressKey(screen, engine::input::KeyCode::Escape);
    ASSERT_TRUE(screen.Click(Find("GamePanel/PausePanel/ExitButton")));
    EXPECT_EQ(exits, 3);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the game is left running at normal speed";
}

// A germ coming in from above has its edge arrow under the germs already on the field, and
// the sums of two germs never mix: a germ drawn over another hides the sum beneath.
TEST_F(TickrushScreen, EdgeArrowsAndGermsNeverDrawOverASum) {
    ASSERT_TRUE(zeltor_screens::PlayTickrush(screen));
    auto* spawner = engine::GameObject::Find("GermGenerator")->GetComponent<ObjectSpawner>();
    spawner->gameObject()->SetActive(false);
    auto* low = spawner->SpawnGerm()->GetComponent<Germ>();
    auto* high = spawner->SpawnGerm()->GetComponent<Germ>();
    auto* over = spawner->SpawnGerm()->GetComponent<Germ>();
    low->transform()->SetLocalPosition(engine::Vector3(0.0f, 260.0f, 0.0f));
    low->StopMoving();
    // Still above the field: its arrow waits at the top edge, just over the first germ.
    high->transform()->SetLocalPosition(engine::Vector3(0.0f, 420.0f, 0.0f));
    high->StopMoving();
    over->transform()->SetLocalPosition(engine::Vector3(0.0f, 240.0f, 0.0f));
    over->StopMoving();
    screen.StepSeconds(0.7f);
    ASSERT_TRUE(screen.Capture("tickrush_arrows.png"));
    ASSERT_TRUE(high->radarPoint);
    auto* container = low->transform()->parent();
    EXPECT_LT(high->radarPoint->transform()->GetSiblingIndex(), low->transform()->GetSiblingIndex());
    ASSERT_EQ(high->radarPoint->transform()->parent(), container);
    // Where two germs' sums meet, an opaque plate drawn between them hides the one beneath.
    const auto graphics = container->gameObject()->GetComponentsInChildren<engine::ui::Graphic>();
    int overlaps = 0;
    for (std::size_t a = 0; a < graphics.size(); ++a) {
        auto* below = dynamic_cast<engine::ui::Text*>(graphics[a]);
        if (below == nullptr || below->text().empty() || !below->isActiveAndEnabled()) continue;
        for (std::size_t b = a + 1; b < graphics.size(); ++b) {
            auto* above = dynamic_cast<engine::ui::Text*>(graphics[b]);
            if (above == nullptr || above->text().empty() || !above->isActiveAndEnabled()) continue;
            const engine::Rect r1 = ScreenPlayer::InkBox(below), r2 = ScreenPlayer::InkBox(above);
            if (!ScreenPlayer::Overlap(r1, r2)) continue;
            ++overlaps;
            const float x0 = std::max(r1.x, r2.x), y0 = std::max(r1.y, r2.y);
            const engine::Rect both(x0, y0, std::min(r1.x + r1.width, r2.x + r2.width) - x0,
                                    std::min(r1.y + r1.height, r2.y + r2.height) - y0);
            bool hidden = false;
            for (std::size_t k = a + 1; k < b && !hidden; ++k) {
                auto* plate = dynamic_cast<engine::ui::Image*>(graphics[k]);
                hidden = plate != nullptr && plate->isActiveAndEnabled() && plate->color().a >= 0.99f &&
                         ScreenPlayer::Within(both, ScreenPlayer::ScreenRect(plate->gameObject()));
            }
            EXPECT_TRUE(hidden) << "\"" << above->text() << "\" is drawn over \"" << below->text() << "\"";
        }
    }
    EXPECT_GT(overlaps, 0) << "the two germs' sums were meant to meet";
}

}  // namespace
}  // namespace tickrushscreen
