// The menus drawn with plain rectangles where a graphic's mesh is one-colour quads look
// as they do drawn with every mesh as triangles: compared pixel by pixel.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/net/request_pump.h"
#include "engine/ui/graphic.h"
#include "src/games/shell/game_selection_button.h"
#include "tests/screens/draw_path_comparison.h"
#include "tests/screens/menu_screen_support.h"

namespace {

using zeltor_screens::ExpectSameDrawnEitherWay;
using zeltor_screens::ExpectSameOverTheKeptLayer;

class RectDrawingScreen : public zeltor_screens::MenuScreen {
protected:
    // The player's own frames are compared with captures: it draws them.
    RectDrawingScreen() : MenuScreen(zeltor_screens::Frames::Drawn) {}
    ~RectDrawingScreen() override { engine::ui::Graphic::SetDrawMeshesAsTriangles(false); }
};

// The menus a student meets on the way to the game list. Each case walks the whole road up
// to its menu, as a person does, and compares that menu's frames, so the cases run side by
// side.
enum class Menu { StartAndLogin, Picker, List };

struct MenuCase {
    const char* name;
    Menu compared;
};

void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }

class RectDrawingRoad : public RectDrawingScreen, public ::testing::WithParamInterface<MenuCase> {
protected:
    bool Compares(Menu menu) const { return GetParam().compared == menu; }

    // The frame after this one over the kept layer, compared with it drawn in full when the
    // case compares `menu`; else only stepped, so that every case plays the same frames.
    void StepOverTheKeptLayer(Menu menu, const std::string& what, bool kept) {
        if (Compares(menu)) {
            ExpectSameOverTheKeptLayer(screen, what, kept);
        } else {
            screen.StepFrame();
        }
    }
};

TEST_P(RectDrawingRoad, TheStartLoginPickerAndListLookTheSameDrawnEitherWay) {
    ASSERT_NO_FATAL_FAILURE(BootAndSignIn([this] {
        if (Compares(Menu::StartAndLogin)) ExpectSameDrawnEitherWay("start window");
        ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/StartWindow/LoginButton")));
        ASSERT_TRUE(WaitFor([] { return Active(Db().Login.Get()); }));
        screen.StepFrames(3);
        if (Compares(Menu::StartAndLogin)) ExpectSameDrawnEitherWay("login window");
    }));
    if (Compares(Menu::StartAndLogin)) return;
    if (Compares(Menu::Picker)) ExpectSameDrawnEitherWay("game picker");
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/GameSelectionWindow/GameGrid/Quizmore")));
    if (Compares(Menu::Picker)) {
        ExpectSameDrawnEitherWay("game picker, Quizmore chosen");
        return;
    }
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/GameSelectionWindow/LaunchGameButton")));
    ASSERT_TRUE(WaitFor([] { return Active(Db().GameListWindow.Get()) && !Active(Db().LoadingWidget.Get()); }));
    screen.StepFrames(3);
    ExpectSameDrawnEitherWay("game list");
}

// Each menu as the player draws it, over the layer kept from the frames before: still, and
// in the frame right after a click changed part of it.
TEST_P(RectDrawingRoad, TheMenusLookTheSameDrawnOverTheKeptLayerAsDrawnInFull) {
    ASSERT_NO_FATAL_FAILURE(BootAndSignIn([this] {
        screen.StepFrames(3);
        StepOverTheKeptLayer(Menu::StartAndLogin, "start window", true);
        ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/StartWindow/LoginButton")));
        StepOverTheKeptLayer(Menu::StartAndLogin, "login window opening", false);
        ASSERT_TRUE(WaitFor([] { return Active(Db().Login.Get()); }));
        screen.StepFrames(3);
        StepOverTheKeptLayer(Menu::StartAndLogin, "login window", true);
    }));
    if (Compares(Menu::StartAndLogin)) return;
    // The picker's badges may still be coming in from the service.
    screen.StepFrames(3);
    StepOverTheKeptLayer(Menu::Picker, "game picker", false);
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/GameSelectionWindow/GameGrid/Quizmore")));
    StepOverTheKeptLayer(Menu::Picker, "game picker, Quizmore just chosen", false);
    screen.StepFrames(3);
    StepOverTheKeptLayer(Menu::Picker, "game picker, Quizmore chosen", true);
    if (Compares(Menu::Picker)) return;
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/GameSelectionWindow/LaunchGameButton")));
    ASSERT_TRUE(WaitFor([] { return Active(Db().GameListWindow.Get()) && !Active(Db().LoadingWidget.Get()); }));
    ExpectSameOverTheKeptLayer(screen, "game list appearing", false);
    // Still once the list's own requests are answered (their replies change the cards).
    ASSERT_TRUE(WaitFor([] { return engine::net::RequestPump::Current().RunningCount() == 0; }));
    screen.StepFrames(3);
    ExpectSameOverTheKeptLayer(screen, "game list", true);
}

INSTANTIATE_TEST_SUITE_P(RectDrawingScreen, RectDrawingRoad,
                         ::testing::Values(MenuCase{"StartAndLoginWindows", Menu::StartAndLogin},
                                           MenuCase{"GamePicker", Menu::Picker},
                                           MenuCase{"GameList", Menu::List}),
                         [](const auto& row) { return std::string(row.param.name); });

// Over a still second (60 frames on the test's clock) a menu that shows nothing new is
// not drawn or presented again.
TEST_F(RectDrawingScreen, AStillMenuPresentsNoFrameInASecond) {
    ASSERT_NO_FATAL_FAILURE(BootAndSignIn());
    engine::render::Renderer& renderer = screen.player().renderer();
    renderer.SetSkipUnchangedFrames(true);
    // The badges' counts come from the service on their own time: wait until every
    // spinner has given way to its count, and the picker has gone ten frames undrawn.
    ASSERT_TRUE(WaitFor([] {
        for (auto* button : engine::GameObject::Find("Canvas/GameSelectionWindow/GameGrid")
                                ->GetComponentsInChildren<GameSelectionButton>()) {
            if (Active(button->spinner.Get())) return false;
        }
        return true;
    }));
    int quiet = 0;
    for (int frame = 0; frame < 600 && quiet < 10; ++frame) {
        const int before = renderer.presentedFrames();
        screen.StepFrame();
        zeltor_test::WaitForReplies(2);
        quiet = renderer.presentedFrames() == before ? quiet + 1 : 0;
    }
    ASSERT_EQ(quiet, 10) << "the game picker never stood still";
    const int settled = renderer.presentedFrames();
    EXPECT_GE(settled, 1);
    screen.StepFrames(60);
    EXPECT_EQ(renderer.presentedFrames() - settled, 0) << "the game picker stood still";
    // A choice in the picker shows at once.
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/GameSelectionWindow/GameGrid/Quizmore")));
    EXPECT_GT(renderer.presentedFrames() - settled, 0);
}

}  // namespace
