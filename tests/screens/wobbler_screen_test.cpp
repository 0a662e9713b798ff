/*
 * Plays Wobbler until its first question is up, then checks that what it shows is visible, fits
 * and can be read. One test stages an object of each kind in a halted game and compares the drawn
 * pixels with the same spots captured empty; the other goes through the pause and help panels in
 * English and Spanish. World objects are measured through the main camera and HUD objects through
 * ScreenPlayer. The game is reached through its singletons, so PlayWobbler must succeed before the
 * fixture's helpers are used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/screens/game_screen_checks.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/text.h"
#include "src/core/localized_text.h"
#include "src/games/wobbler/controlled_update.h"
#include "src/games/wobbler/game_controller.h"
#include "src/games/wobbler/obstacle_script.h"
#include "src/games/wobbler/player_controller.h"
#include "src/games/wobbler/ui_manager.h"
#include "tests/screens/wobbler_play.h"

namespace {

using ZeltorKorvo::Wobbler::ControlledUpdate;
using ZeltorKorvo::Wobbler::GameController;
using ZeltorKorvo::Wobbler::ObstacleScript;
using ZeltorKorvo::Wobbler::PlayerController;
using ZeltorKorvo::Wobbler::UIManager;
using zeltor_screens::ScreenPlayer;

// The screen rectangle (pixels from the bottom-left) of a world box.
engine::Rect OnScreen(const engine::Bounds& b) {
    // Only two opposite corners are projected, which gives the whole box as long as the camera
    // looks at it straight on and without roll.
    auto* camera = engine::Camera::main();
    const auto lo = camera->WorldToScreenPoint(b.Min());
    const auto hi = camera->WorldToScreenPoint(b.Max());
    return engine::Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
}

// Compares x and y only, so a text and its backing may lie at different depths. Touching edges
// count as inside.
bool Contains(const engine::Bounds& outer, const engine::Bounds& inner) {
    return inner.Min().x >= outer.Min().x && inner.Max().x <= outer.Max().x && inner.Min().y >= outer.Min().y &&
           inner.Max().y <= outer.Max().y;
}

class WobblerScreen : public ::testing::Test {
protected:
    WobblerScreen() { screen.ExpectLog(engine::LogLevel::Error, "GameUIDatabaseLinker: no hub"); }
    // The time scale is global, so it is set back here for whichever test runs next.
    ~WobblerScreen() override { engine::Time::SetTimeScale(1.0f); }

    // Dereferences the singleton without a check: call it only after PlayWobbler has returned
    // true, which includes waiting for the instance to exist.
    GameController& game() { return *GameController::Instance; }

    // One of everything the game shows, held still where it can be seen.
    struct Staged {
        std::string name;
        engine::GameObject* object;
        engine::Vector3 at;
    };
    // Halts the game and lists what to show and where, but places nothing itself; Show does that.
    // The fixed indexes need at least three entries in enemiesRun and two in each of the other
    // lists.
    std::vector<Staged> Stage() {
        auto& g = game();
        // Cleared together with the speed, so that staged objects keep their places while the test
        // steps frames for its captures.
        ControlledUpdate::_fixedUpdaterRunning = false;
        g.playerSpeed = 0.0f;
        // This also hides obstacle 1, which is staged below; Show turns it on again.
        for (auto& o : g.obstacles) o->SetActive(false);
        // Bullets held still in the air would still hit what is staged.
        for (auto& b : PlayerController::Instance->bulletPool) b->SetActive(false);
        std::vector<Staged> staged = {
            {"right answer", g.itemTypes[0].Get(), {-1.0f, 2.2f, 1.0f}},
            {"wrong answer", g.itemTypes[1].Get(), {2.5f, 0.5f, 1.0f}},
            {"runner", g.enemiesRun[0].Get(), {1.5f, -2.0f, 0.0f}},
            {"flyer", g.enemiesRun[2].Get(), {4.0f, 3.2f, 0.0f}},
            {"obstacle", g.obstacles[1].Get(), {-2.5f, -1.8f, 0.0f}},
            {"boss", g.bossMonsters[1].Get(), {6.5f, 0.8f, 0.0f}},
        };
        return staged;
    }
    // Hiding leaves positions and texts alone. Showing also puts the first right and first wrong
    // answer into the two bubbles, so both answer lists must hold at least one entry.
    void Show(const std::vector<Staged>& staged, bool shown) {
        auto& g = game();
        for (const auto& s : staged) {
            s.object->SetActive(shown);
            if (shown) s.object->transform()->SetPosition(s.at);
        }
        if (shown) {
            g.itemText[0]->text = g.currentCorrectList.front();
            g.itemText[0]->color = g.correctAnswerColor;
            g.itemText[1]->text = g.currentWrongList.front();
            g.itemText[1]->color = g.incorrectAnswerColor;
        }
    }

    ScreenPlayer screen;
};

TEST_F(WobblerScreen, ThePlayViewShowsEveryThingTheGameNamesAndItsTextsFit) {
    ASSERT_TRUE(zeltor_screens::PlayWobbler(screen, zeltor_screens::WobblerSums(3)));
    const auto staged = Stage();
    Show(staged, false);
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture("wobbler_background.png"));
    // The background under each staged thing, kept to compare with.
    std::map<std::string, std::vector<engine::Color32>> behind;
    // Each object is switched on just long enough to read its bounds at its staged place. No frame
    // is stepped in between, so the pixels stored are those of the empty background.
    for (const auto& s : staged) {
        s.object->SetActive(true);
        s.object->transform()->SetPosition(s.at);
        const auto r = OnScreen(s.object->GetComponentInChildren<engine::SpriteRenderer>()->bounds());
        s.object->SetActive(false);
        // The count is thrown away; the callback is there to store the pixels in the order they
        // are visited, which the second pass relies on.
        screen.Count(r, [&](int, int, engine::Color32 p) {
            behind[s.name].push_back(p);
            return true;
        });
    }
    Show(staged, true);
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture("wobbler_play.png"));

    for (const auto& s : staged) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(s.object->activeInHierarchy());
        // Must cover the same rectangle as the first pass, because pixels are paired by visiting
        // order alone. An object that moved or changed size would be compared with the wrong
        // background.
        const auto r = OnScreen(s.object->GetComponentInChildren<engine::SpriteRenderer>()->bounds());
        EXPECT_TRUE(ScreenPlayer::InsideScreen(r)) << r.x << "," << r.y << " " << r.width << "x" << r.height;
        const auto& before = behind[s.name];
        std::size_t i = 0;
        const int changed = screen.Count(r, [&](int, int, engine::Color32 p) {
            // Pixels beyond the stored ones count as unchanged, so a larger rectangle cannot pass
            // on its extra area.
            const bool differs = i < before.size() && ScreenPlayer::Distance(p, before[i]) > 48;
            ++i;
            return differs;
        });
        // More than a fifth of the rectangle must differ: at 50x40 that is over 400 of 2000
        // pixels.
        EXPECT_GT(changed, static_cast<int>(r.width * r.height * 0.2f)) << "drawn pixels of " << r.width << "x" << r.height;
    }

    // The player, the banner and the ground are on screen too.
    auto& player = *PlayerController::Instance;
    const auto playerRect = OnScreen(player.bodyRenderer->bounds());
    EXPECT_TRUE(ScreenPlayer::InsideScreen(playerRect));
    EXPECT_GT(screen.CountNear(playerRect, engine::Color32(38, 115, 230, 255), 40), 50);  // the blue suit

    auto* banner = game().QuestionBanner->GetComponent<engine::SpriteRenderer>();
    EXPECT_TRUE(ScreenPlayer::InsideScreen(OnScreen(banner->bounds())));
    // Every text in the world fits its sign or bubble, and its letters are drawn.
    struct WorldText {
        engine::TextMesh* text;
        engine::SpriteRenderer* backing;
    };
    const std::vector<WorldText> texts = {
        {game().QuestionLabel.Get(), banner},
        {game().itemText[0].Get(), game().itemTypes[0]->GetComponent<engine::SpriteRenderer>()},
        {game().itemText[1].Get(), game().itemTypes[1]->GetComponent<engine::SpriteRenderer>()},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.text->text);
        EXPECT_FALSE(t.text->text.empty());
        // Both bounds are in world units, so the fit is tested before anything is turned into
        // pixels.
        EXPECT_TRUE(Contains(t.backing->bounds(), t.text->bounds()));
        const auto r = OnScreen(t.text->bounds());
        EXPECT_GE(r.height, 18.0f);  // drawn large enough to read
        // Eight pixels are asked for each character, with no cap: a 14-character text such as
        // "What is 3 + 4?" needs more than 112.
        EXPECT_GT(screen.CountNear(r, engine::Color32(t.text->color), 40), 8 * static_cast<int>(t.text->text.size()));
    }

    // A bubble at the top of its flight (4.5 plus its bobbing) keeps its answer below the sign.
    game().itemTypes[0]->transform()->SetPosition(engine::Vector3(0.0f, 5.0f, 1.0f));
    // World y grows upward, so the top of the answer has to stay under the lower edge of the
    // banner. The height of 5.0 leaves 0.5 above 4.5 for the bobbing.
    EXPECT_LT(game().itemText[0]->bounds().Max().y, banner->bounds().Min().y);

    // The HUD: the coins readable, the lives and the pause button big enough to press.
    auto* ui = UIManager::Instance;
    ScreenPlayer::Legibility rules;
    rules.minPixels = 18.0f;
    screen.ExpectLegible(ui->coinText.Get(), rules);
    EXPECT_TRUE(ui->seal_Icons[0]->activeInHierarchy());
    const auto pause = ScreenPlayer::ScreenRect(ui->pauseBtn.Get());
    // Testing the shorter side keeps a long but thin button from passing.
    EXPECT_GE(std::min(pause.width, pause.height), 44.0f);
    ScreenPlayer::ExpectLaidOut({engine::GameObject::Find("Canvas/HUD/CoinBadge"), engine::GameObject::Find("Canvas/HUD/Lives"),
                                 ui->powerUpBar.Get(), ui->pauseBtn.Get()});
    // The HUD leaves the banner free, also at the banner's largest while it bounces.
    game().QuestionBanner->transform()->SetLocalScale(engine::Vector3(1.5f, 1.5f, 1.0f));
    // Projected again after the scaling, since a rectangle taken earlier would have the banner's
    // smaller size.
    const auto bannerRect = OnScreen(banner->bounds());
    for (auto* hud : {engine::GameObject::Find("Canvas/HUD/CoinBadge"), ui->pauseBtn.Get(), ui->powerUpBar.Get()}) {
        EXPECT_FALSE(ScreenPlayer::Overlap(ScreenPlayer::ScreenRect(hud), bannerRect)) << hud->name;
    }
}

TEST_F(WobblerScreen, ThePauseAndHelpPanelsAreReadableInBothLanguages) {
    ASSERT_TRUE(zeltor_screens::PlayWobbler(screen, zeltor_screens::WobblerSums(2)));
    ASSERT_TRUE(screen.Click(UIManager::Instance->pauseBtn.Get()));
    screen.StepFrames(2);
    auto* menu = UIManager::Instance->pauseMenu.Get();
    ASSERT_TRUE(menu->activeInHierarchy());
    auto* help = UIManager::Instance->HelpMenu.Get();
    // The order matters: Spanish comes last because the check after the loop reads the help text
    // in that language.
    for (const std::string language : {"en", "es"}) {
        SCOPED_TRACE(language);
        LocalizationManger::instance()->ChangeLanguage(language);
        // What the hub's language event does in the app.
        for (auto* root : {menu, help}) {
            // The argument asks for inactive objects too. The help panel is still closed in the
            // first round, and its texts would otherwise keep their old language.
            for (auto* localized : root->GetComponentsInChildren<LocalizedText>(true)) localized->UpdateString();
        }
        // Each round ends with the help panel open, so the second one has to go back to the pause
        // menu before measuring it. In the first round there is nothing to close.
        if (help->activeSelf()) {
            ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/HelpMenu/Card/BackButton")));
        }
        screen.StepFrames(2);
        ASSERT_TRUE(screen.Capture("wobbler_pause_" + language + ".png"));
        ScreenPlayer::Legibility rules;
        rules.minPixels = 18.0f;
        // Called without the argument used above, so only texts on active objects are measured.
        for (auto* text : menu->GetComponentsInChildren<engine::ui::Text>()) screen.ExpectLegible(text, rules);
        screen.ExpectTidy(menu);
        zeltor_screens::ExpectOpaqueTidyPanel(screen, "Canvas/PauseMenu/Card");

        ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/PauseMenu/Card/HelpButton")));
        screen.StepFrames(2);
        ASSERT_TRUE(help->activeInHierarchy());
        ASSERT_TRUE(screen.Capture("wobbler_help_" + language + ".png"));
        // Help text may be smaller than the menu's. The rules are created anew in each round, so
        // the next menu is again held to 18 pixels.
        rules.minPixels = 14.0f;
        for (auto* text : help->GetComponentsInChildren<engine::ui::Text>()) screen.ExpectLegible(text, rules);
        screen.ExpectTidy(help);
        zeltor_screens::ExpectOpaqueTidyPanel(screen, "Canvas/HelpMenu/Card");
    }
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with test: 0 on a match, npos otherwise. It shows that the panel's text really
    // changed to Spanish.
    EXPECT_EQ(engine::GameObject::Find("Canvas/HelpMenu/Card/HelpText")->GetComponent<engine::ui::Text>()->text().rfind("Mantén", 0), 0u);
}

}  // namespace
