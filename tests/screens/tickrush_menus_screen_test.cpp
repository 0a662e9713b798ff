// Tickrush's set-up menus and tutorials as a person sees them on the 960x540 landscape
// screen: the scene built as the app builds it, with the string table.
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

// Takes Tickrush from its first menu into the tutorial and checks what is drawn on the way. One
// test switches each panel on by hand, to examine the texts in both languages; the others click
// their way through start, operation, level, custom settings and tutorial prompt. Each test loads
// the scene first, since panels and controllers are then looked up by name. This class joins the
// common fixture with a language parameter, so parameterised and plain tests share the same
// helpers.
class TickrushMenuScreen : public TickrushScreen, public ::testing::WithParamInterface<const char*> {};

TEST_P(TickrushMenuScreen, EveryMenuTextFits) {
    ASSERT_TRUE(zeltor_screens::LoadTickrush(screen, GetParam()));
    auto* menus = engine::GameObject::Find("InstructionController")->GetComponent<InstructionController>();
    // The name beside each panel goes into the failure trace and the picture's file name.
    const std::vector<std::pair<const char*, engine::GameObject*>> panels = {
        {"StartPanel", menus->StartPanel.Get()},
        {"OperationPanel", menus->OperationPanel.Get()},
        {"DifficultySelectPanel", menus->DifficultySelectPanel.Get()},
        {"CustomSelectPanel", menus->CustomSelectPanel.Get()},
        {"TutorialPrompt", menus->TutorialPrompt.Get()}};
    for (const auto& [panel, p] : panels) {
        SCOPED_TRACE(panel);
        ASSERT_NE(p, nullptr);
        p->SetActive(true);
        // Moved to the end of its siblings, the panel is drawn over the others, so its texts are
        // judged without another panel on top.
        p->transform()->SetAsLastSibling();
        screen.StepFrames(2);
        ASSERT_TRUE(screen.Capture(std::string("tickrush_") + panel + "_" + GetParam() + ".png"));
        // One known word proves that the Spanish table is in use. Without it, a menu left in
        // English could pass the checks of size and fit.
        if (std::string(GetParam()) == "es" && std::string(panel) == "OperationPanel") {
            EXPECT_EQ(engine::GameObject::Find("Canvas/Stage/OperationPanel/Addition/Text")->GetComponent<engine::ui::Text>()->text(), "Suma");
        }
        int texts = 0;
        for (auto* text : p->GetComponentsInChildren<engine::ui::Text>()) {
            if (text->text().empty()) continue;
            SCOPED_TRACE(text->text());
            ExpectLegible(text);
            ++texts;
        }
        // At least three texts must have been checked, otherwise a panel that shows nothing would
        // pass.
        EXPECT_GT(texts, 2);
        // Switched off again so that it does not show around or behind the next panel.
        p->SetActive(false);
    }
}

// The language reaches both the scene loader and the picture names through GetParam.
INSTANTIATE_TEST_SUITE_P(Languages, TickrushMenuScreen, ::testing::Values("en", "es"));

// Each step of the tutorial shows its help beside the object it is about, both whole on
// the screen and apart, the help readable.
TEST_F(TickrushScreen, TheTutorialsHelpSitsBesideWhatItIsAbout) {
    ASSERT_TRUE(zeltor_screens::LoadTickrush(screen));
    // Reports whether the click succeeded and then steps two frames, so that the menu it opens is
    // ready for the next call.
    auto click = [this](const std::string& path) {
        const bool done = screen.Click(Find(path));
        screen.StepFrames(2);
        return done;
    };
    // Each button sits on a panel reached through the clicks before it, so the sequence cannot be
    // reordered, and the first failed click ends the test.
    ASSERT_TRUE(click("StartPanel/StartButton"));
    ASSERT_TRUE(click("OperationPanel/Addition"));
    ASSERT_TRUE(click("OperationPanel/OperatorNextButton"));
    ASSERT_TRUE(click("DifficultySelectPanel/EasyButton"));
    ASSERT_TRUE(click("DifficultySelectPanel/DifficultyNextButton"));
    ASSERT_TRUE(click("CustomSelectPanel/PlayButton"));
    ASSERT_TRUE(click("TutorialPrompt/YesButton"));
    auto* menu = Find("TutorialPanel")->GetComponent<TutorialMenu>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(click("TutorialPanel/NextButton"));
    // Each step pairs a name for the trace with the action that leads to it. The first action does
    // nothing, because the click on NextButton above has already brought the tutorial there; the
    // second clicks the germ.
    const std::vector<std::pair<const char*, std::function<bool()>>> steps = {
        {"the first germ", [] { return true; }},
        {"the keypad", [&] { return click("TutorialPanel/Pink1"); }},
    };
    for (const auto& [what, act] : steps) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(act());
        screen.StepFrames(30);
        ASSERT_TRUE(screen.Capture("tickrush_tutorial.png"));
        // The state is read after the action, so the focus object belongs to the step now shown.
        auto* focus = menu->stateList[static_cast<std::size_t>(menu->currentState)].objToFocus.Get();
        ASSERT_NE(focus, nullptr);
        // The two are passed together so that they are also checked against each other, not just
        // against the screen.
        ScreenPlayer::ExpectLaidOut({focus, menu->helpPanel.Get()});
        ExpectLegible(menu->helpText.Get());
    }
}

}  // namespace

namespace {

// Follows the menus backwards from the level choice: the first Escape returns to the operation,
// the second to the start.
TEST_F(TickrushScreen, EscapeOnASetUpMenuGoesBackOneMenu) {
    ASSERT_TRUE(zeltor_screens::LoadTickrush(screen));
    auto* menus = engine::GameObject::Find("InstructionController")->GetComponent<InstructionController>();
    ASSERT_TRUE(screen.Click(Find("StartPanel/StartButton")));
    ASSERT_TRUE(screen.Click(Find("OperationPanel/Addition")));
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Click(Find("OperationPanel/OperatorNextButton")));
    // The expectations below count Escapes from this menu, so the test stops if it was not
    // reached.
    ASSERT_EQ(menus->mode, InstructionController::InstructionMode::DIFFICULTY_SELECT);
    zeltor_screens::PressKey(screen, engine::input::KeyCode::Escape);
    EXPECT_EQ(menus->mode, InstructionController::InstructionMode::OPERATOR_SELECT);
    zeltor_screens::PressKey(screen, engine::input::KeyCode::Escape);
    EXPECT_EQ(menus->mode, InstructionController::InstructionMode::START);
    // The mode alone does not prove that the panel is shown, so its visibility is checked as well.
    EXPECT_TRUE(menus->StartPanel->activeInHierarchy());
}

// The chosen level stands out from the others and its labels stay readable on it.
TEST_F(TickrushScreen, TheChosenLevelIsReadable) {
    ASSERT_TRUE(zeltor_screens::LoadTickrush(screen));
    ASSERT_TRUE(screen.Click(Find("StartPanel/StartButton")));
    ASSERT_TRUE(screen.Click(Find("OperationPanel/Addition")));
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Click(Find("OperationPanel/OperatorNextButton")));
    // Only the easy level is clicked, which leaves the medium one as the example of a level that
    // is not chosen.
    ASSERT_TRUE(screen.Click(Find("DifficultySelectPanel/EasyButton")));
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture("tickrush_level_chosen.png"));
    auto* easy = Find("DifficultySelectPanel/EasyButton");
    auto* medium = Find("DifficultySelectPanel/MediumButton");
    const engine::Rect e = ScreenPlayer::ScreenRect(easy), m = ScreenPlayer::ScreenRect(medium);
    // Both buttons are sampled at the same offset, 12 pixels in from their corner, so the
    // difference comes from the faces and not from the place sampled.
    EXPECT_GT(ScreenPlayer::Distance(screen.At(static_cast<int>(e.x + 12), static_cast<int>(e.y + 12)),
                                     screen.At(static_cast<int>(m.x + 12), static_cast<int>(m.y + 12))),
              120)
        << "the chosen level looks chosen";
    // The contrast is checked over the whole panel, which takes in the labels on the chosen level
    // and on the others.
    screen.ExpectContrast(Find("DifficultySelectPanel"));
}

// In the tutorial the Next button is drawn bright above the dimmer, and every germ shows a
// sum of its own.
TEST_F(TickrushScreen, TheTutorialsNextButtonIsNotDimmedAndItsGermsShowTheirOwnSums) {
    ASSERT_TRUE(zeltor_screens::LoadTickrush(screen));
    auto click = [this](const std::string& path) {
        const bool done = screen.Click(Find(path));
        screen.StepFrames(2);
        return done;
    };
    ASSERT_TRUE(click("StartPanel/StartButton"));
    ASSERT_TRUE(click("OperationPanel/Addition"));
    ASSERT_TRUE(click("OperationPanel/OperatorNextButton"));
    ASSERT_TRUE(click("DifficultySelectPanel/EasyButton"));
    ASSERT_TRUE(click("DifficultySelectPanel/DifficultyNextButton"));
    ASSERT_TRUE(click("CustomSelectPanel/PlayButton"));
    ASSERT_TRUE(click("TutorialPrompt/YesButton"));
    // The tutorial gets a second of game time to open before its colours are read.
    screen.StepSeconds(1.0f);
    ASSERT_TRUE(screen.Capture("tickrush_tutorial_next.png"));
    auto* next = Find("TutorialPanel/NextButton");
    ASSERT_NE(next, nullptr);
    // The sample point is the middle of the button, 8 pixels below its top edge: for a button at x
    // 700 and 200 wide, column 800. The same point is read twice, with the dimmer on and off.
    const engine::Rect r = ScreenPlayer::ScreenRect(next);
    // The face is drawn as bright as with the dimmer switched off: nothing lies over it.
    const engine::Color32 face = screen.At(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + 8));
    auto* menu = Find("TutorialPanel")->GetComponent<TutorialMenu>();
    menu->dimmer->gameObject()->SetActive(false);
    ASSERT_TRUE(screen.Capture("tickrush_tutorial_undimmed.png"));
    const engine::Color32 bright = screen.At(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + 8));
    // The dimmer was off only for the reference colour. It is back on before the contrast check,
    // which has to judge the button as a player meets it.
    menu->dimmer->gameObject()->SetActive(true);
    ASSERT_TRUE(screen.Capture("tickrush_tutorial_next.png"));
    EXPECT_LT(ScreenPlayer::Distance(face, bright), 12) << face << " dimmed from " << bright;
    screen.ExpectContrast(next);
    std::vector<std::string> sums;
    for (const char* name : {"Pink1", "Green", "Freeze", "Explode"}) {
        auto* germ = Find(std::string("TutorialPanel/") + name)->GetComponent<TutorialGerm>();
        // The sums are compared as written, so 3+4 and 4+3 count as different.
        sums.push_back(germ->operandOneText->text() + "+" + germ->operandTwoText->text());
        // A single germ showing 0+0 would still be unique in the comparison below, so it is ruled
        // out here.
        EXPECT_NE(sums.back(), "0+0") << name;
    }
    // std::unique finds only neighbouring duplicates, so the list is sorted first: 2+3, 1+4, 2+3
    // becomes 1+4, 2+3, 2+3, and the returned end then falls short of the real one.
    std::sort(sums.begin(), sums.end());
    EXPECT_EQ(std::unique(sums.begin(), sums.end()), sums.end()) << "each germ its own sum";
}

}  // namespace
}  // namespace tickrushscreen
