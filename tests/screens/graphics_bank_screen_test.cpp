// The graphics bank window and the question picture popup as a user sees them, on the
// 540x960 portrait screen, drawn offscreen, in each offered language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/authoring/create_game_window.h"
#include "src/authoring/create_question_window.h"
#include "src/authoring/graphics_bank_window.h"
#include "src/authoring/question_image_importer_popup.h"
#include "src/core/localization_manger.h"
#include "src/data/persistence.h"
#include "tests/screens/menu_screen_support.h"

namespace {

using zeltor_screens::ScreenPlayer;
using ZeltorKorvo::Panels::CreateGameWindow;
using ZeltorKorvo::Panels::CreateQuestionWindow;
using ZeltorKorvo::Panels::GraphicsBankWindow;

// Drives the authoring flow by clicks, from the picker through a new game's header to its question
// window, then opens the picture popup and, from it, the graphics bank. OpenQuestions must succeed
// first, because it leaves open the question window from which the popup is reached. Each of the
// two screens is then captured and judged for layout and legibility, the bank only after its
// pictures have arrived. The language parameter picks the texts on screen, the expected wording
// and the names of the captures, so runs in different languages do not overwrite each other's
// images.
class GraphicsBankScreen : public zeltor_screens::MenuScreen, public ::testing::WithParamInterface<const char*> {
protected:
    static engine::GameObject* At(const std::string& path) { return engine::GameObject::Find(path); }

    // To the question window of a new Quizmore game, in the language under test.
    void OpenQuestions() {
        // A fatal assertion inside a helper returns from that helper alone, so the wrapper is what
        // stops this method when sign-in fails.
        ASSERT_NO_FATAL_FAILURE(BootAndSignIn());
        LocalizationManger::instance()->ChangeLanguage(GetParam());
        ZeltorKorvo::ZeltorLib::Store().SaveLanguage(GetParam());
        ASSERT_TRUE(screen.Click(At("Canvas/GameSelectionWindow/GameGrid/Quizmore")));
        ASSERT_TRUE(screen.Click(At("Canvas/GameSelectionWindow/LaunchGameButton")));
        // The list window can be active while a load is still running, so the wait also needs the
        // loading widget gone before the next click.
        ASSERT_TRUE(WaitFor([] { return Active(Db().GameListWindow.Get()) && !Active(Db().LoadingWidget.Get()); }));
        ASSERT_TRUE(screen.Click(At("Canvas/GameListWindow/TopBar/CreateGameButton")));
        auto* header = Db().CreateGameWindow->GetComponent<CreateGameWindow>();
        // The grades may come in after the window opens; the header is filled in and left only
        // once at least one is there.
        ASSERT_TRUE(WaitFor([header] { return !header->gradeIDs.empty(); }));
        header->title->SetText("Shapes");
        header->description->SetText("Name the shape");
        ASSERT_TRUE(screen.Click(At("Canvas/CreateGameWindow/AddQuestionsButton")));
        screen.StepFrames(2);
    }
};

TEST_P(GraphicsBankScreen, ThePicturePopupAndTheBankAreLaidOutAndLegible) {
    ASSERT_NO_FATAL_FAILURE(OpenQuestions());
    // The question window opens with a question row already in it, so its picture button can be
    // clicked without adding one.
    ASSERT_TRUE(screen.Click(At("Canvas/CreateQuestionWindow/Questions/Content/Question/PictureButton")));
    screen.StepFrames(2);
    auto* popup = Db().QuestionImageImporterPopup.Get();
    ASSERT_TRUE(Active(popup));
    // Captured before the click that leads on to the bank, since the tidiness check needs a
    // capture of the current frame.
    ASSERT_TRUE(screen.Capture(std::string("question_picture_popup_") + GetParam() + ".png"));
    {
        SCOPED_TRACE("popup: contrast, reach and stray text");
        screen.ExpectTidy(popup);
    }
    auto* card = At("Canvas/QuestionImageImporterPopup/Card");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(ScreenPlayer::InsideScreen(ScreenPlayer::ScreenRect(card)));
    ExpectLaidOut({At("Canvas/QuestionImageImporterPopup/Card/PictureButtons/CameraButton"),
                   At("Canvas/QuestionImageImporterPopup/Card/PictureButtons/GalleryButton"),
                   At("Canvas/QuestionImageImporterPopup/Card/PictureButtons/GraphicsBankButton"),
                   At("Canvas/QuestionImageImporterPopup/Card/ExitButton")});
    for (const char* name : {"CameraButton", "GalleryButton", "GraphicsBankButton"}) {
        auto* button = At(std::string("Canvas/QuestionImageImporterPopup/Card/PictureButtons/") + name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(Within(ScreenPlayer::ScreenRect(button), ScreenPlayer::ScreenRect(card))) << name;
    }

    ASSERT_TRUE(screen.Click(At("Canvas/QuestionImageImporterPopup/Card/PictureButtons/GraphicsBankButton")));
    auto* bank = Db().GraphicsBank->GetComponent<GraphicsBankWindow>();
    // Every picture of a tile in view, not only the last asked for: the replies may come in
    // any order. Tiles beyond two tile widths of the window's edge hold no view at all.
    ASSERT_TRUE(WaitFor([bank] {
        // The size test comes first, so tiles[0] below is never read from an empty list.
        if (Active(Db().LoadingWidget.Get()) || bank->tiles.size() != 8u) return false;
        // Asked for by itself: if no tile were in view, the loop below would find nothing missing
        // and the wait would end too early.
        if (bank->tiles[0]->Picture() == nullptr) return false;
        for (const auto& tile : bank->tiles) {
            if (tile->InView() && tile->Picture() == nullptr) return false;
        }
        return true;
    }));
    // Counts the tiles that hold a view. With 8 tiles the count must be 3 to 7: enough for the
    // three tiles measured below, yet at least one tile without a view.
    int lent = 0;
    for (const auto& tile : bank->tiles) {
        EXPECT_EQ(static_cast<bool>(tile->graphicsBankImage), tile->InView());
        lent += tile->graphicsBankImage ? 1 : 0;
    }
    EXPECT_GE(lent, 3);
    EXPECT_LT(lent, 8);
    // Marks the tile at index 1 before the capture, and the two frames let the change be drawn, so
    // the checks below judge the bank with a tile marked.
    bank->Mark(1);
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture(std::string("graphics_bank_") + GetParam() + ".png"));
    {
        SCOPED_TRACE("bank: contrast, reach and stray text");
        screen.ExpectTidy(bank->gameObject());
    }
    std::vector<engine::GameObject*> controls;
    for (const char* name : {"TopBar", "Keyword", "SearchButton", "CategoryDropdown", "Strip", "NextButton", "DoneButton"}) {
        auto* control = At(std::string("Canvas/GraphicsBankWindow/") + name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_TRUE(ScreenPlayer::InsideScreen(ScreenPlayer::ScreenRect(control))) << name;
        controls.push_back(control);
    }
    ExpectLaidOut(controls);
    // The first tiles lie side by side inside the strip.
    const engine::Rect strip = ScreenPlayer::ScreenRect(At("Canvas/GraphicsBankWindow/Strip"));
    // Indexes 0 to 2 exist because the wait above ended only with 8 tiles.
    std::vector<engine::GameObject*> shown = {bank->tiles[0]->gameObject(), bank->tiles[1]->gameObject(),
                                              bank->tiles[2]->gameObject()};
    ExpectLaidOut(shown);
    for (auto* tile : shown) EXPECT_TRUE(Within(ScreenPlayer::ScreenRect(tile), strip));
    // Every language but "es" is held to the English wording, so a language added to the suite
    // needs its own expected texts here.
    const bool es = std::string(GetParam()) == "es";
    EXPECT_EQ(bank->doneButton->gameObject()->GetComponentInChildren<engine::ui::Text>()->text(),
              es ? "Usar esta imagen" : "Use this picture");
    EXPECT_EQ(bank->categoryDropdown->options.size(), 4u) << "all and the three categories";
    // The size check above does not end the test when it fails, so this guard keeps options[0]
    // from being read on an empty list.
    if (!bank->categoryDropdown->options.empty()) {
        EXPECT_EQ(bank->categoryDropdown->options[0]->text, es ? "Todas" : "All");
    }
    // Empty or disabled texts draw no letters, so there is nothing to measure on them.
    for (auto* text : bank->gameObject()->GetComponentsInChildren<engine::ui::Text>()) {
        if (!text->text().empty() && text->enabled()) ExpectLegible(text);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, GraphicsBankScreen, ::testing::Values("en", "es"));

}  // namespace
