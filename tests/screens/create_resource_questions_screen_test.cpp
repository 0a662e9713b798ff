// The screen UI's resource editor as a signed-in student sees it on the 540x960 portrait
// screen, drawn offscreen, in each offered language: the question panel with a card, and the
// picture choice of a card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "src/authoring/call_out_bubble.h"
#include "src/authoring/graphics_bank_item.h"
#include "src/authoring/picture_importer.h"
#include "src/authoring/screens/add_question_panel.h"
#include "src/authoring/screens/create_resource_screen.h"
#include "src/authoring/screens/graphics_bank_element.h"
#include "tests/screens/create_resource_screen_support.h"

namespace createresourcescreen {
namespace {

using zeltor_screens::ScreenPlayer;
using ZeltorKorvoGames::UI::Screens::CreateResourceScreen;
using ZeltorKorvoGames::UI::Screens::GameID;

// The header is filled in and left through direct calls, so what is clicked or typed there is not
// under test here; the question panel is. One direct OnAddQuestion gives the panel its single
// card, and the 0.3 seconds stepped after it come before the picture is captured and the controls
// are measured.
TEST_P(CreateResourceScreenShot, QuestionCardIsLaidOutAndLegible) {
    ASSERT_NO_FATAL_FAILURE(OpenEditor(GameID::Kartlane));
    editor->resourceTitle->SetText("Kart quiz");
    editor->resourceDescription->SetText("Three lanes");
    editor->OnContinue();
    AddQuestionPanel* panel = editor->questionsPopup.Get();
    ASSERT_TRUE(panel->gameObject()->activeSelf());
    panel->OnAddQuestion();
    screen.StepSeconds(0.3f);
    ASSERT_TRUE(screen.Capture(std::string("create_resource_question_") + GetParam() + ".png"));
    EXPECT_EQ(panel->progressText->text(), "1/1");
    const std::string card = "CreateResource/QuestionsPanel/Cards/QuestionCardCenter/";
    // The same list goes through both the layout check and the touch size check, so a control
    // added here must also be at least 44 pixels on its short side. Find puts "Canvas/" before
    // each path, so these are written from the canvas down.
    std::vector<engine::GameObject*> controls = {Find("CreateResource/QuestionsPanel/TopBar/BackButton"),
                                                 Find(card + "DeleteQuestionButton"),
                                                 Find(card + "QuestionText"),
                                                 Find(card + "QuestionPicture"),
                                                 Find(card + "Answers/RightAnswer1"),
                                                 Find(card + "Answers/WrongAnswer1"),
                                                 Find(card + "Answers/AddWrongButton"),
                                                 Find("CreateResource/QuestionsPanel/PreviousButton"),
                                                 Find("CreateResource/QuestionsPanel/AddQuestionButton"),
                                                 Find("CreateResource/QuestionsPanel/NextButton"),
                                                 Find("CreateResource/QuestionsPanel/FinishButton")};
    ScreenPlayer::ExpectLaidOut(controls);
    ExpectTouchable(controls);
    // Each answer row says which kind of answer it takes.
    const bool spanish = std::string(GetParam()) == "es";
    // Gives null when the row has no input field or when its placeholder is not a Text, which is
    // why both rows are asserted non-null before their words are compared.
    const auto placeholder = [&card](const std::string& row) -> engine::ui::Text* {
        auto* field = Find(card + "Answers/" + row + "/AnswerText")->GetComponent<engine::ui::InputField>();
        return field != nullptr ? dynamic_cast<engine::ui::Text*>(field->placeholder.Get()) : nullptr;
    };
    ASSERT_NE(placeholder("RightAnswer1"), nullptr);
    ASSERT_NE(placeholder("WrongAnswer1"), nullptr);
    EXPECT_EQ(placeholder("RightAnswer1")->text(), spanish ? "Respuesta correcta" : "Right answer");
    EXPECT_EQ(placeholder("WrongAnswer1")->text(), spanish ? "Respuesta incorrecta" : "Wrong answer");
    // The helper skips empty, hidden, off-screen and short glyph-only texts. The floor of six
    // keeps the check from passing when hardly anything was left to look at.
    ExpectTextsLegible(panel->gameObject(), 6);
}

// The picture choice of a card: the call-out bubble beside the card's picture, then the
// graphics bank it opens, with its first page of pictures.
TEST_P(CreateResourceScreenShot, ThePictureBubbleAndTheBankAreLaidOutAndLegible) {
    // The header steps are repeated because each test starts from a newly opened editor; nothing
    // carries over from the question card test.
    ASSERT_NO_FATAL_FAILURE(OpenEditor(GameID::burstly));
    editor->resourceTitle->SetText("Balloons");
    editor->resourceDescription->SetText("Pop the right one");
    editor->OnContinue();
    AddQuestionPanel* panel = editor->questionsPopup.Get();
    panel->OnAddQuestion();
    screen.StepSeconds(0.3f);
    const std::string card = "CreateResource/QuestionsPanel/Cards/QuestionCardCenter/";
    // The picture is really clicked, so the bubble has to open through the same input path a
    // finger would use. The bubble is looked up only after that click.
    ASSERT_TRUE(screen.Click(Find(card + "QuestionPicture")));
    CallOutBubble* bubble = CallOutBubble::instance.Get();
    ASSERT_NE(bubble, nullptr);
    ASSERT_TRUE(bubble->gameObject()->activeSelf());
    // An active bubble is not enough: its bank button must also accept input, because the test
    // clicks that button further down and would otherwise press it too early.
    ASSERT_TRUE(WaitFor([bubble] { return bubble->imagePicker->graphicsBankButton->interactable(); }));
    screen.StepSeconds(0.2f);
    ASSERT_TRUE(screen.Capture(std::string("create_resource_bubble_") + GetParam() + ".png"));
    std::vector<engine::GameObject*> controls;
    // SelectedImage has to stay first in this list. The touch check below starts at the second
    // entry, since the preview is laid out with the others but is not held to the 44 pixel size.
    for (const char* name : {"ImagePicker/SelectedImage", "ImagePicker/PictureButtons/CameraButton",
                             "ImagePicker/PictureButtons/GalleryButton", "ImagePicker/PictureButtons/GraphicsBankButton",
                             "OkButton", "CancelButton"}) {
        controls.push_back(Find(std::string("CallOutBubble/Panel/") + name));
    }
    ScreenPlayer::ExpectLaidOut(controls);
    ExpectTouchable(std::vector<engine::GameObject*>(controls.begin() + 1, controls.end()));
    // The bubble is all on the screen and leaves the tapped picture uncovered.
    const engine::Rect body = ScreenPlayer::ScreenRect(Find("CallOutBubble/Panel"));
    EXPECT_TRUE(ScreenPlayer::InsideScreen(body));
    const engine::Rect picture = ScreenPlayer::ScreenRect(Find(card + "QuestionPicture"));
    // Both rectangles are in screen pixels, so this holds wherever the bubble chose to stand, as
    // long as the two do not overlap.
    EXPECT_FALSE(body.Overlaps(picture));
    ExpectTextsLegible(Find("CallOutBubble"), 5);

    ASSERT_TRUE(screen.Click(Find("CallOutBubble/Panel/ImagePicker/PictureButtons/GraphicsBankButton")));
    PictureImporter* picker = PictureImporter::Instance.Get();
    ASSERT_NE(picker, nullptr);
    // Three things must hold in the same check: no loading popup, a filled picture list and
    // exactly three categories. With the list filled but only two categories in, the wait goes on.
    ASSERT_TRUE(WaitFor([picker] {
        return Idle() && !picker->graphicsListBackup.empty() && picker->categoryDropdown->options.size() == 3u;
    }));
    // Waits until no tile in view still shows its spinner, so the capture has pictures in it. With
    // no active tiles this loop is true at once, so it relies on the wait before it and on the
    // count of three asserted below.
    ASSERT_TRUE(WaitFor([picker] {
        for (const auto& element : picker->scrollerController->ActiveElements) {
            if (element->item()->loadingSpinner->activeSelf()) return false;
        }
        return true;
    }));
    screen.StepSeconds(0.2f);
    ASSERT_TRUE(screen.Capture(std::string("create_resource_bank_") + GetParam() + ".png"));
    const bool spanish = std::string(GetParam()) == "es";
    EXPECT_EQ(picker->categoryDropdown->captionText->text(), spanish ? "Animales" : "Animals");
    std::vector<engine::GameObject*> bank;
    for (const char* name : {"TopBar/BackButton", "Keyword", "SearchButton", "CategoryDropdown", "Grid", "SelectButton"}) {
        bank.push_back(Find(std::string("PictureImporter/Body/") + name));
    }
    ScreenPlayer::ExpectLaidOut(bank);
    ExpectTouchable(bank);
    std::vector<engine::GameObject*> tiles;
    for (const auto& element : picker->scrollerController->ActiveElements) tiles.push_back(element->gameObject());
    // The count is asserted before the tiles are measured, because the layout and touch checks
    // loop over the list and would find nothing to object to in an empty one.
    ASSERT_EQ(tiles.size(), 3u);
    ScreenPlayer::ExpectLaidOut(tiles);
    ExpectTouchable(tiles);
    ExpectTextsLegible(Find("PictureImporter"), 5);
}

}  // namespace
}  // namespace createresourcescreen
