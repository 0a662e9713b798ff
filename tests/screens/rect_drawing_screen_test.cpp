// The menus drawn with plain rectangles where a graphic's mesh is one-colour quads look
// as they do drawn with every mesh as triangles: compared pixel by pixel.
#include <gtest/gtest.h>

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

TEST_F(RectDrawingScreen, TheStartLoginPickerAndListLookTheSameDrawnEitherWay) {
    ASSERT_NO_FATAL_FAILURE(BootAndSignIn([this] {
        ExpectSameDrawnEitherWay("start window");
        ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/StartWindow/LoginButton")));
        ASSERT_TRUE(WaitFor([] { return Active(Db().Login.Get()); }));
        screen.StepFrames(3);
        ExpectSameDrawnEitherWay("login window");
    }));
    ExpectSameDrawnEitherWay("game picker");
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/GameSelectionWindow/GameGrid/Quizmore")));
    ExpectSameDrawnEitherWay("game picker, Quizmore chosen");
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/GameSelectionWindow/LaunchGameButton")));
    ASSERT_TRUE(WaitFor([] { return Active(Db().GameListWindow.Get()) && !Active(Db().LoadingWidget.Get()); }));
    screen.StepFrames(3);
    ExpectSameDrawnEitherWay("game list");
}

// Each menu as the player draws it, over the layer kept from the frames before: still, and
// in the frame right after a click changed part of it.
TEST_F(RectDrawingScreen, TheMenusLookTheSameDrawnOverTheKeptLayerAsDrawnInFull) {
    ASSERT_NO_FATAL_FAILURE(BootAndSignIn([this] {
        screen.StepFrames(3);
        ExpectSameOverTheKeptLayer(screen, "start window", true);
        ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/StartWindow/LoginButton")));
        ExpectSameOverTheKeptLayer(screen, "login window opening", false);
        ASSERT_TRUE(WaitFor([] { return Active(Db().Login.Get()); }));
        screen.StepFrames(3);
        ExpectSameOverTheKeptLayer(screen, "login window", true);
    }));
    // The picker's badges may still be coming in from the service.
    screen.StepFrames(3);
    ExpectSameOverTheKeptLayer(screen, "game picker", false);
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/GameSelectionWindow/GameGrid/Quizmore")));
    ExpectSameOverTheKeptLayer(screen, "game picker, Quizmore just chosen", false);
    screen.StepFrames(3);
    ExpectSameOverTheKeptLayer(screen, "game picker, Quizmore chosen", true);
    ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/GameSelectionWindow/LaunchGameButton")));
    ASSERT_TRUE(WaitFor([] { return Active(Db().GameListWindow.Get()) && !Active(Db().LoadingWidget.Get()); }));
    ExpectSameOverTheKeptLayer(screen, "game list appearing", false);
    screen.StepFrames(3);
    ExpectSameOverTheKeptLayer(screen, "game list", true);
}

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
