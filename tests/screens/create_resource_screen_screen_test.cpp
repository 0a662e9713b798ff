// The screen UI's resource editor as a signed-in student sees it on the 540x960 portrait
// screen, drawn offscreen, in each offered language: the header, the question panel with
// a card, and the cancel question.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/input/key_code.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "src/app/start_scene.h"
#include "src/authoring/screens/add_question_panel.h"
#include "src/authoring/call_out_bubble.h"
#include "src/authoring/screens/graphics_bank_element.h"
#include "src/authoring/graphics_bank_item.h"
#include "src/authoring/picture_importer.h"
#include "src/authoring/screens/create_resource_screen.h"
#include "src/core/app.h"
#include "src/core/localization_manger.h"
#include "src/data/persistence.h"
#include "src/resources/screens/resource_list_screen.h"
#include "src/ui/app_screens.h"
#include "src/ui/confirmation_popup.h"
#include "src/ui/loading_popup.h"
#include "src/ui/screen_manager.h"
#include "tests/screens/menu_screen_support.h"

namespace {

using zeltor_screens::ScreenPlayer;
using ZeltorKorvoGames::UI::Screens::CreateResourceScreen;
using ZeltorKorvoGames::UI::Screens::GameID;
using ZeltorKorvoGames::UI::Screens::ResourceListScreen;

class CreateResourceScreenShot : public zeltor_screens::MenuScreen, public ::testing::WithParamInterface<const char*> {
protected:
    void OpenEditor(GameID game) {
        ASSERT_NO_FATAL_FAILURE(BootAndSignIn());
        LocalizationManger::instance()->ChangeLanguage(GetParam());
        ZeltorKorvo::ZeltorLib::Store().SaveLanguage(GetParam());
        App::reference->persistance->SaveGame(game);
        App::reference->persistance->SaveGrade(-1);
        engine::SceneManager::LoadScene(ZeltorKorvo::UI::NewStartScene::kName);
        ASSERT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "NewStart" && App::reference->Part<AppScreens>().screenManager; }));
        screen.StepFrames(2);
        App::reference->Part<AppScreens>().screenManager->ChangeTo(ResourceListScreen::kName);
        ResourceListScreen* list = App::reference->Part<AppScreens>().screenManager->GetScreen<ResourceListScreen>();
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(WaitFor([list] { return list->gameObject()->activeInHierarchy() && Idle(); }));
        screen.StepSeconds(0.5f);
        list->OnCreateNewResource();
        editor = App::reference->Part<AppScreens>().screenManager->GetScreen<CreateResourceScreen>();
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(WaitFor([this] {
            return editor->gameObject()->activeInHierarchy() && !editor->gradeDropdown->options.empty() && Idle();
        }));
        screen.StepSeconds(0.5f);
    }

    static bool Idle() { return !LoadingPopup::instance || !LoadingPopup::instance->gameObject()->activeSelf(); }

    static engine::GameObject* Find(const std::string& path) { return engine::GameObject::Find("Canvas/" + path); }

    // Every drawn text under the root is legible.
    void ExpectTextsLegible(engine::GameObject* root, int atLeast) const {
        int texts = 0;
        for (auto* text : root->GetComponentsInChildren<engine::ui::Text>()) {
            if (text->text().empty() || !text->enabled() || !text->gameObject()->activeInHierarchy()) continue;
            // Glyph-only marks are checked by their place, not as words.
            if (text->text().size() <= 4 && static_cast<unsigned char>(text->text()[0]) >= 0x80) continue;
            // The cards beside the current one wait outside the view.
            if (!ScreenPlayer::InsideScreen(ScreenPlayer::ScreenRect(text->gameObject()))) continue;
            ++texts;
            SCOPED_TRACE(text->gameObject()->name + " \"" + text->text() + "\"");
            ScreenPlayer::Legibility rules;
            rules.checkBehind = false;
            screen.ExpectLegible(text, rules);
        }
        EXPECT_GE(texts, atLeast);
    }

    // Each control is at least 44 pixels on its short side.
    static void ExpectTouchable(const std::vector<engine::GameObject*>& controls) {
        for (auto* control : controls) {
            SCOPED_TRACE(control->name);
            const engine::Rect r = ScreenPlayer::ScreenRect(control);
            EXPECT_GE(std::min(r.width, r.height), 44.0f);
        }
    }

    CreateResourceScreen* editor = nullptr;
};

TEST_P(CreateResourceScreenShot, HeaderIsLaidOutAndLegible) {
    ASSERT_NO_FATAL_FAILURE(OpenEditor(GameID::quizmore));
    ASSERT_TRUE(screen.Capture(std::string("create_resource_") + GetParam() + ".png"));
    const bool spanish = std::string(GetParam()) == "es";
    EXPECT_EQ(editor->languageDropdown->captionText->text(), spanish ? "Inglés" : "English");
    EXPECT_EQ(editor->gamesDropdown->captionText->text(), "quizmore");
    std::vector<engine::GameObject*> controls;
    for (const char* name : {"TopBar/BackButton", "ResourceTitle", "ResourceDescription", "GamesDropdown",
                             "LanguageDropdown", "GradeDropdown", "Picture", "ContinueButton"}) {
        controls.push_back(Find(std::string("CreateResource/") + name));
    }
    ScreenPlayer::ExpectLaidOut(controls);
    ExpectTouchable(controls);
    ExpectTextsLegible(editor->gameObject(), 8);
    SCOPED_TRACE("contrast, reach and stray text");
    screen.ExpectTidy(editor->gameObject());
}

TEST_P(CreateResourceScreenShot, TheGradeListOpensOnScreenAndEveryGradeCanBePicked) {
    ASSERT_NO_FATAL_FAILURE(OpenEditor(GameID::quizmore));
    engine::ui::Dropdown* grades = editor->gradeDropdown.Get();
    ASSERT_NE(grades, nullptr);
    const int count = static_cast<int>(grades->options.size());
    ASSERT_GE(count, 10) << "the seeded grades and subjects";
    ASSERT_TRUE(screen.Click(grades->gameObject()));
    engine::GameObject* list = grades->list();
    ASSERT_NE(list, nullptr);
    screen.StepFrame();
    ASSERT_TRUE(screen.Capture(std::string("create_resource_grades_") + GetParam() + ".png"));
    const engine::Rect shown = ScreenPlayer::ScreenRect(list);
    EXPECT_TRUE(ScreenPlayer::InsideScreen(shown)) << shown.x << "," << shown.y << " " << shown.width << "x" << shown.height;
    // The rows in view read well; the list shows whole rows only.
    engine::Transform* content = list->transform()->Find("Content");
    ASSERT_NE(content, nullptr);
    int inView = 0;
    for (int i = 0; i < content->childCount(); ++i) {
        engine::GameObject* item = content->GetChild(i)->gameObject();
        const engine::Rect r = ScreenPlayer::ScreenRect(item);
        if (!ScreenPlayer::Overlap(r, shown)) continue;
        EXPECT_TRUE(ScreenPlayer::Within(r, shown)) << item->name << " is cut by the list's edge";
        ++inView;
        screen.ExpectTidy(item);
    }
    EXPECT_GE(inView, 5);
    EXPECT_LT(inView, count) << "the list scrolls";
    // The arrows walk the whole list; the last grade comes into view and Return picks it.
    for (int i = 0; i < count; ++i) {
        screen.input().KeyDown(engine::input::KeyCode::DownArrow);
        screen.StepFrame();
        screen.input().KeyUp(engine::input::KeyCode::DownArrow);
        screen.StepFrame();
    }
    engine::Transform* last = list->transform()->Find("Content")->GetChild(count - 1);
    const engine::Rect row = ScreenPlayer::ScreenRect(last->gameObject());
    EXPECT_TRUE(ScreenPlayer::Within(row, shown)) << "the last grade is in view";
    screen.input().KeyDown(engine::input::KeyCode::Return);
    screen.StepFrame();
    screen.input().KeyUp(engine::input::KeyCode::Return);
    screen.StepFrame();
    EXPECT_EQ(grades->value(), count - 1);
    EXPECT_FALSE(grades->IsExpanded());
    EXPECT_TRUE(editor->gameObject()->activeInHierarchy()) << "the keys stayed with the list";
}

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
    const auto placeholder = [&card](const std::string& row) -> engine::ui::Text* {
        auto* field = Find(card + "Answers/" + row + "/AnswerText")->GetComponent<engine::ui::InputField>();
        return field != nullptr ? dynamic_cast<engine::ui::Text*>(field->placeholder.Get()) : nullptr;
    };
    ASSERT_NE(placeholder("RightAnswer1"), nullptr);
    ASSERT_NE(placeholder("WrongAnswer1"), nullptr);
    EXPECT_EQ(placeholder("RightAnswer1")->text(), spanish ? "Respuesta correcta" : "Right answer");
    EXPECT_EQ(placeholder("WrongAnswer1")->text(), spanish ? "Respuesta incorrecta" : "Wrong answer");
    ExpectTextsLegible(panel->gameObject(), 6);
}

TEST_P(CreateResourceScreenShot, CancelQuestionIsLaidOutAndLegible) {
    ASSERT_NO_FATAL_FAILURE(OpenEditor(GameID::quizmore));
    editor->Cancel();
    screen.StepSeconds(0.3f);
    ASSERT_TRUE(screen.Capture(std::string("create_resource_cancel_") + GetParam() + ".png"));
    std::vector<engine::GameObject*> controls;
    for (const char* name : {"Title", "Body", "YesButton", "NoButton"}) {
        controls.push_back(Find(std::string("CreateResourceConfirmation/Panel/Card/") + name));
    }
    ScreenPlayer::ExpectLaidOut(controls);
    ExpectTextsLegible(Find("CreateResourceConfirmation"), 4);
}

// The picture choice of a card: the call-out bubble beside the card's picture, then the
// graphics bank it opens, with its first page of pictures.
TEST_P(CreateResourceScreenShot, ThePictureBubbleAndTheBankAreLaidOutAndLegible) {
    ASSERT_NO_FATAL_FAILURE(OpenEditor(GameID::burstly));
    editor->resourceTitle->SetText("Balloons");
    editor->resourceDescription->SetText("Pop the right one");
    editor->OnContinue();
    AddQuestionPanel* panel = editor->questionsPopup.Get();
    panel->OnAddQuestion();
    screen.StepSeconds(0.3f);
    const std::string card = "CreateResource/QuestionsPanel/Cards/QuestionCardCenter/";
    ASSERT_TRUE(screen.Click(Find(card + "QuestionPicture")));
    CallOutBubble* bubble = CallOutBubble::instance.Get();
    ASSERT_NE(bubble, nullptr);
    ASSERT_TRUE(bubble->gameObject()->activeSelf());
    ASSERT_TRUE(WaitFor([bubble] { return bubble->imagePicker->graphicsBankButton->interactable(); }));
    screen.StepSeconds(0.2f);
    ASSERT_TRUE(screen.Capture(std::string("create_resource_bubble_") + GetParam() + ".png"));
    std::vector<engine::GameObject*> controls;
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
    EXPECT_FALSE(body.Overlaps(picture));
    ExpectTextsLegible(Find("CallOutBubble"), 5);

    ASSERT_TRUE(screen.Click(Find("CallOutBubble/Panel/ImagePicker/PictureButtons/GraphicsBankButton")));
    PictureImporter* picker = PictureImporter::Instance.Get();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(WaitFor([picker] {
        return Idle() && !picker->graphicsListBackup.empty() && picker->categoryDropdown->options.size() == 3u;
    }));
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
    ASSERT_EQ(tiles.size(), 3u);
    ScreenPlayer::ExpectLaidOut(tiles);
    ExpectTouchable(tiles);
    ExpectTextsLegible(Find("PictureImporter"), 5);
}

INSTANTIATE_TEST_SUITE_P(Languages, CreateResourceScreenShot, ::testing::Values("en", "es"));

}  // namespace
