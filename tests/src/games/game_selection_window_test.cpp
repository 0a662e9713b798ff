/*
 * Drives the game picker inside a booted app and compares what it shows with what the store, the
 * app settings and the preferences hold. Highlighting a game changes only the window; launching it
 * saves the choice and then opens the game list, or for Tickrush a question first. The tests boot
 * their own app, reach the window through Picker() and ShowPicker(), and click by object path
 * under kPicker. Within a test the state carries over from one table row to the next, so the order
 * of rows matters. The last test leaves behaviour aside and measures the layout with boxes taken
 * from the world corners.
 */
#include "src/games/shell/game_selection_window.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/prefs/prefs.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/rect_transform.h"
#include "src/app/games_bundle_life_cycle.h"
#include "src/data/persistence.h"
#include "src/games/shell/game_selection_button.h"
#include "src/ui/loading_widget.h"
#include "src/ui/window_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "tests/src/classroom/served_app.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::ZeltorLibUI;
using ZeltorKorvo::UI::GameSelectionWindow;

constexpr const char* kPicker = "Canvas/GameSelectionWindow/";

// Looks the window up anew on each call and dereferences it unchecked, so it can be used only
// after Boot() has succeeded.
GameSelectionWindow& Picker() { return *zeltor_test::ClassroomApp::db().GameSelectionWindow->GetComponent<GameSelectionWindow>(); }

engine::GameObject* CurrentWindow() { return ZeltorLibUI::WindowManager->currentWindow.Get(); }

void ShowPicker() { ZeltorLibUI::WindowManager->ChangeTo(zeltor_test::ClassroomApp::db().GameSelectionWindow.Get()); }

// Registered below under Tickrush's scene name, so the change of scene can complete without
// building the game.
void EmptyScene(engine::Scene&) {}

struct Box {
    float left, top, right, bottom;
};

// Left and bottom come from corner 0, top from corner 1 and right from corner 2, which describes
// the object only while it is not rotated. As y grows upwards, top is the larger number. The
// object must have a RectTransform.
Box BoxOf(engine::GameObject* go) {
    auto corners = dynamic_cast<engine::ui::RectTransform*>(go->transform())->WorldCorners();
    // Bottom-left, top-left, top-right, bottom-right; screen y grows upwards.
    return {corners[0].x, corners[1].y, corners[2].x, corners[0].y};
}

// Allows half a unit of overhang on each side, so rounding in the layout does not fail a test:
// against a right edge of 540, an inner edge at 540.4 passes and one at 540.6 does not.
bool Inside(const Box& inner, const Box& outer) {
    return inner.left >= outer.left - 0.5f && inner.right <= outer.right + 0.5f && inner.top <= outer.top + 0.5f &&
           inner.bottom >= outer.bottom - 0.5f;
}

// Boxes overlap only when they share more than half a unit on both axes, so neighbours that touch
// do not count. If a ends at 100 and b begins at 99.7, the test 99.7 < 99.5 fails and there is no
// overlap.
bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right - 0.5f && b.left < a.right - 0.5f && a.bottom < b.top - 0.5f && b.bottom < a.top - 0.5f;
}

TEST(GameSelectionWindow, LaunchingEachGameStoresItAndOpensItsNextStep) {
    struct Case {
        const char* toggle;
        APIGameIDs id;
        // A fragment to be found within the description, not the whole text.
        const char* description;
        // The game list opens next, then the life cycle's scene of the game; Tickrush asks first.
        const char* scene;
        bool confirms;
    };
    using G = APIGameIDs;
    // Each game may appear once only: the check that highlighting stores nothing expects the saved
    // id to differ from the row's, which holds because the row before saved another game.
    const Case cases[] = {
        {"Quizmore", G::quizmore, "Answer four-choice questions", "Quizmore_Game", false},
        {"Kartlane", G::kartlane, "Race your kart", "Kartlane_Game", false},
        {"Gulpfin", G::gulpfin, "Steer the fish", "Gulpfin_Game", false},
        {"Peekaroo", G::peekaroo, "forehead", "Peekaroo_Game", false},
        {"Noosle", G::noosle, "Guess the letters", "Noosle_Game", false},
        {"Tickrush", G::tickrush, "Sixty seconds", "Tickrush_Game", true},
        {"Burstly", G::burstly, "Pop the balloons", "Burstly_Game", false},
        {"Wobbler", G::wobbler, "beat the bosses", "Wobbler_Title", false},
        {"Letterhive", G::letterhive, "Fly the bee", "Letterhive_Game", false},
        {"Dashlo", G::dashlo, "Roll the ball", "Dashlo_Game", false},
        {"Scriblet", G::scriblet, "Trace the letters", "Scriblet_Game", false},
    };
    zeltor_test::ClassroomApp app;
    ASSERT_TRUE(app.Boot());
    ASSERT_TRUE(app.SignIn("student"));
    // Ties the table to the picker, so a game added to the window without a row here fails.
    EXPECT_EQ(Picker().gameDataList.size(), std::size(cases));
    auto* lifeCycle = dynamic_cast<GamesBundleLifeCycle*>(ZeltorLib::Instance().zeltorLibLifeCycle.Get());
    ASSERT_NE(lifeCycle, nullptr);
    engine::testing::UiDriver ui(app.h);
    auto& db = zeltor_test::ClassroomApp::db();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toggle);
        // The row before usually ended on the game list, so the picker has to be brought back
        // before its grid can be clicked.
        ShowPicker();
        ASSERT_TRUE(ui.Click(std::string(kPicker) + "GameGrid/" + c.toggle));
        EXPECT_EQ(Picker().selectedGameID, c.id);
        EXPECT_EQ(Picker().gameTitle->text(), c.toggle);
        EXPECT_NE(Picker().gameDescription->text().find(c.description), std::string::npos)
            << Picker().gameDescription->text();
        // Highlighting stores nothing yet.
        EXPECT_NE(ZeltorLib::Store().LoadSelectedGameID(), static_cast<int>(c.id));

        ASSERT_TRUE(ui.Click(std::string(kPicker) + "LaunchGameButton"));
        EXPECT_EQ(ZeltorLib::AppSettings()->appID, static_cast<std::uint32_t>(c.id));
        EXPECT_EQ(ZeltorLib::AppSettings()->displayAppName, c.toggle);
        EXPECT_EQ(ZeltorLib::Store().LoadSelectedGameID(), static_cast<int>(c.id));
        EXPECT_EQ(engine::Prefs::Current().GetString("selectedGameName", ""), ToString(c.id));
        // Only the mapping from id to scene name is asked for; the test does not go on into the
        // game.
        EXPECT_EQ(lifeCycle->GameSceneFor(static_cast<std::uint32_t>(c.id)), c.scene);
        EXPECT_EQ(db.LaunchGamePopup->activeSelf(), c.confirms);
        if (c.confirms) {
            // The question lies over the picker without replacing it as the current window.
            // Tickrush is already saved at this point, as checked above, so cancelling closes the
            // popup but does not undo the choice.
            EXPECT_EQ(CurrentWindow(), db.GameSelectionWindow.Get());
            ASSERT_TRUE(ui.Click("Canvas/LaunchGamePopup/Card/CancelButton"));
            EXPECT_FALSE(db.LaunchGamePopup->activeSelf());
            EXPECT_EQ(engine::SceneManager::activeSceneName(), "Start");
        } else {
            EXPECT_EQ(CurrentWindow(), db.GameListWindow.Get());
            // The list loads the game's resources behind the loading widget; the way
            // back to the picker is open once it has.
            EXPECT_TRUE(app.WaitFor([&] { return !db.LoadingWidget->activeSelf(); }));
        }
    }
}

TEST(GameSelectionWindow, TickrushConfirmedGoesStraightIntoItsGame) {
    zeltor_test::ClassroomApp app;
    engine::SceneManager::RegisterScene("Tickrush_Game", &EmptyScene);
    ASSERT_TRUE(app.Boot());
    ASSERT_TRUE(app.SignIn("student"));
    engine::testing::UiDriver ui(app.h);
    ASSERT_TRUE(ui.Click(std::string(kPicker) + "GameGrid/Tickrush"));
    ASSERT_TRUE(ui.Click(std::string(kPicker) + "LaunchGameButton"));
    ASSERT_TRUE(zeltor_test::ClassroomApp::db().LaunchGamePopup->activeSelf());
    ASSERT_TRUE(ui.Click("Canvas/LaunchGamePopup/Card/ConfirmButton"));
    ASSERT_TRUE(app.WaitFor([] { return engine::SceneManager::activeSceneName() == "Tickrush_Game"; }, 10));
    // Tickrush is entered without a list, so no resource was picked and the stored id is 0. The
    // saved game is 11, the id the next test's rows pair with G::tickrush.
    EXPECT_EQ(ZeltorLib::Store().GetResourceID(), 0);
    EXPECT_EQ(ZeltorLib::Store().StartScene(), "Start");
    EXPECT_EQ(ZeltorLib::Store().LoadSelectedGameID(), 11);
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeRight);
}

TEST(GameSelectionWindow, HighlightsTheSavedGameAndShowsCloseOnlyWithAChosenGameOtherThanTickrush) {
    // saved is the id in the store and appID the game the app is set to; they vary separately. The
    // highlight follows saved alone, while the close button needs a nonzero appID and a saved game
    // other than Tickrush. So {3, 0} hides it for want of an appID, and {11, 3} hides it although
    // appID is set.
    struct Case {
        int saved;
        std::uint32_t appID;
        APIGameIDs highlighted;
        bool close;
    };
    using G = APIGameIDs;
    const Case cases[] = {
        {0, 0, G::kartlane, false},   // first start: the default game, no way back
        {11, 11, G::tickrush, false},  // Tickrush has no game list to go back to
        {3, 3, G::quizmore, true},
        {3, 0, G::quizmore, false},
        {11, 3, G::tickrush, false},
        {9, 3, G::kartlane, true},  // a saved id the picker does not offer
        {6, 6, G::burstly, true},
    };
    zeltor_test::ClassroomApp app;
    ASSERT_TRUE(app.Boot());
    ASSERT_TRUE(app.SignIn("student"));
    auto& w = Picker();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        ZeltorLib::Store().SaveSelectedGame(static_cast<APIGameIDs>(c.saved));
        ZeltorLib::AppSettings()->appID = c.appID;
        // From the second row on the picker is already the current window, so showing it again
        // must still make it take up the ids just set.
        ShowPicker();
        app.h.StepFrame();
        EXPECT_EQ(w.selectedGameID, c.highlighted);
        EXPECT_EQ(w.gameTitle->text(), w.Find(c.highlighted)->gameTitle);
        EXPECT_EQ(w.closeButton->gameObject()->activeSelf(), c.close);
        EXPECT_FALSE(w.gameLogo->gameObject()->activeSelf());
        EXPECT_EQ(w.featureGraphic->sprite(), w.Find(c.highlighted)->featureSprite);
        for (const auto& entry : w.gameDataList) {
            SCOPED_TRACE(entry.gameTitle);
            // Each toggle is checked, not just the highlighted one, so a highlight left over from
            // the row before would be caught.
            const bool on = entry.ID == c.highlighted;
            EXPECT_EQ(entry.toggle->isOn(), on);
            auto* face = dynamic_cast<engine::ui::Image*>(entry.toggle->targetGraphic.Get());
            ASSERT_NE(face, nullptr);
            EXPECT_EQ(face->sprite(), on ? w.highlightButtonGraphic : w.unselectedButtonGraphic);
        }
    }
    // Highlighting another game and closing keeps the saved choice.
    engine::testing::UiDriver ui(app.h);
    // Depends on the table's last row, which leaves 6 saved and the close button on show; a last
    // row with close false would leave nothing to click. Reopening the picker then highlights
    // Burstly, game 6, and not Noosle.
    ASSERT_TRUE(ui.Click(std::string(kPicker) + "GameGrid/Noosle"));
    ASSERT_TRUE(ui.Click(std::string(kPicker) + "CloseButton"));
    EXPECT_EQ(CurrentWindow(), zeltor_test::ClassroomApp::db().GameListWindow.Get());
    EXPECT_EQ(ZeltorLib::Store().LoadSelectedGameID(), 6);
    ShowPicker();
    EXPECT_EQ(w.selectedGameID, G::burstly);
}

TEST(GameSelectionWindow, EveryGameFitsOnTheScreenWithoutOverlap) {
    zeltor_test::ClassroomApp app;
    ASSERT_TRUE(app.Boot());
    ShowPicker();
    app.h.StepFrame();
    auto& w = Picker();
    const Box screen = BoxOf(w.gameObject());
    std::vector<Box> toggles;
    for (const auto& entry : w.gameDataList) {
        SCOPED_TRACE(entry.gameTitle);
        Box box = BoxOf(entry.toggle->gameObject());
        EXPECT_TRUE(Inside(box, screen));
        // The least width is 120 on a screen 540 wide and scales with the screen: at 1080 wide a
        // toggle needs 240.
        EXPECT_GE(box.right - box.left, 120.0f * (screen.right - screen.left) / 540.0f);
        // Comparing with the earlier toggles only still covers each pair once.
        for (const Box& other : toggles) EXPECT_FALSE(Overlap(box, other));
        toggles.push_back(box);
        if (entry.assignmentRequester) {
            EXPECT_TRUE(Inside(BoxOf(entry.assignmentRequester->assignmentIndicator.Get()), box));
        }
    }
    // The card is found as the parent of the title, so the title has to stay its direct child.
    const Box card = BoxOf(w.gameTitle->gameObject()->transform()->parent()->gameObject());
    const Box launch = BoxOf(w.launchGameButton->gameObject());
    // Measured whether or not the button is on show, so its place stays clear in either state.
    const Box close = BoxOf(w.closeButton->gameObject());
    for (const Box& b : {card, launch, close}) EXPECT_TRUE(Inside(b, screen));
    for (const Box& t : toggles) {
        EXPECT_FALSE(Overlap(t, card));
        EXPECT_FALSE(Overlap(t, launch));
        EXPECT_FALSE(Overlap(t, close));
    }
    EXPECT_FALSE(Overlap(card, launch));
    EXPECT_TRUE(Inside(BoxOf(w.gameDescription->gameObject()), card));
}

}  // namespace
