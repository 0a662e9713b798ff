// The screen UI editor's picture choice against the stand-in service: the call-out bubble
// beside a card's picture, the graphics bank picker it opens (pages of twenty, categories,
// keywords), and the picture reaching the card and the service.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "service/database.h"
#include "service/media_store.h"
#include "src/app/start_scene.h"
#include "src/authoring/screens/add_question_panel.h"
#include "src/authoring/call_out_bubble.h"
#include "src/authoring/screens/create_resource_screen.h"
#include "src/authoring/graphics_bank_item.h"
#include "src/authoring/picture_importer.h"
#include "src/authoring/screens/question_card_create.h"
#include "src/core/app.h"
#include "src/resources/screens/resource_list_screen.h"
#include "src/ui/app_screens.h"
#include "src/ui/image_picker_widget.h"
#include "src/ui/loading_popup.h"
#include "src/ui/screen_manager.h"
#include "tests/src/core/served_app.h"

namespace {

using ZeltorKorvoGames::UI::Screens::CreateResourceScreen;
using ZeltorKorvoGames::UI::Screens::GameID;
using ZeltorKorvoGames::UI::Screens::ResourceListScreen;

// Each path ends in a slash, so a child's name can be appended to it directly for a click, a typed
// text or a lookup.
const std::string kScreen = "Canvas/CreateResource/";
const std::string kCard = "Canvas/CreateResource/QuestionsPanel/Cards/QuestionCardCenter/";
const std::string kBubble = "Canvas/CallOutBubble/Panel/";
const std::string kPicker = "Canvas/PictureImporter/Body/";

// Each test starts signed in as a teacher on the start scene, with its own path from there to the
// bank. The helpers use fatal assertions, which only leave the helper itself, so tests call them
// through ASSERT_NO_FATAL_FAILURE to stop as well.
class PictureImporterRoad : public ::testing::Test, public zeltor_test::ServedApp {
protected:
    // The order matters: the service must be up before the sign-in, and the game and grade are
    // saved before the scene that follows is loaded. A failed assertion here keeps the test body
    // from running.
    void SetUp() override {
        ASSERT_TRUE(Boot());
        ASSERT_TRUE(SignIn("teacher"));
        App::reference->persistance->SaveGame(GameID::quizmore);
        App::reference->persistance->SaveGrade(-1);
        engine::SceneManager::LoadScene(ZeltorKorvo::UI::NewStartScene::kName);
        // The scene's name alone is not enough. Editor() and OpenQuestionCard() use the screen
        // manager without a null check, so the wait lasts until it exists too.
        ASSERT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "NewStart" && App::reference->Part<AppScreens>().screenManager; }));
        Settle(2);
    }

    // True as well while no popup exists yet, so it can be asked at any time. It cannot tell
    // "finished" from "not yet begun", which is why the waits join it with a sign of the expected
    // result.
    static bool Idle() { return !LoadingPopup::instance || !LoadingPopup::instance->gameObject()->activeSelf(); }
    static CreateResourceScreen* Editor() { return App::reference->Part<AppScreens>().screenManager->GetScreen<CreateResourceScreen>(); }
    // May be null, and the tests use the result unchecked. Ask for it only after the bank button
    // has been clicked.
    static PictureImporter* Picker() { return PictureImporter::Instance.Get(); }
    static CallOutBubble* Bubble() { return CallOutBubble::instance.Get(); }

    // Walks from the resource list to a new question card with one right and one wrong answer. The
    // card's picture is left alone, so a test can still read the placeholder before it changes
    // anything.
    void OpenQuestionCard() {
        auto* screens = App::reference->Part<AppScreens>().screenManager.Get();
        screens->ChangeTo(ResourceListScreen::kName);
        ResourceListScreen* list = screens->GetScreen<ResourceListScreen>();
        ASSERT_TRUE(WaitFor([list] { return list->gameObject()->activeInHierarchy() && Idle(); }));
        ASSERT_TRUE(Ui().Click("Canvas/ResourceList/TopBar/CreateButton"));
        // The editor can be missing at first, so null is tested before anything else. The grade
        // options and the continue button are part of the wait because the steps below type into
        // the form and then press that button.
        ASSERT_TRUE(WaitFor([] {
            CreateResourceScreen* editor = Editor();
            return editor != nullptr && editor->gameObject()->activeInHierarchy() && Idle() &&
                   !editor->gradeDropdown->options.empty() && editor->continueButton->interactable();
        }));
        ASSERT_TRUE(Ui().Type(kScreen + "ResourceTitle", "Picture quiz"));
        ASSERT_TRUE(Ui().Type(kScreen + "ResourceDescription", "Pictures from the bank"));
        ASSERT_TRUE(Ui().Click(kScreen + "ContinueButton"));
        ASSERT_TRUE(Ui().Click(kScreen + "QuestionsPanel/AddQuestionButton"));
        ASSERT_TRUE(Ui().Type(kCard + "QuestionText", "Which animal?"));
        ASSERT_TRUE(Ui().Type(kCard + "Answers/RightAnswer1/AnswerText", "cat"));
        ASSERT_TRUE(Ui().Type(kCard + "Answers/WrongAnswer1/AnswerText", "dog"));
    }

    // Opens the bubble on the card's picture and the bank from it, and waits for the list.
    void OpenBankFromCard() {
        ASSERT_TRUE(Ui().Click(kCard + "QuestionPicture"));
        ASSERT_TRUE(Bubble()->gameObject()->activeSelf());
        // The bubble can be open before its bank button accepts clicks, so the click has to wait
        // for it.
        ASSERT_TRUE(WaitFor([] { return Bubble()->imagePicker->graphicsBankButton->interactable(); }));
        ASSERT_TRUE(Ui().Click(kBubble + "ImagePicker/PictureButtons/GraphicsBankButton"));
        ASSERT_TRUE(Picker()->isOpen());
        // This wait needs at least one picture in the list the bank opens with. A test in which
        // that list is empty has to open the bank step by step instead, as the test without
        // categories does.
        ASSERT_TRUE(WaitFor([] { return Idle() && !Picker()->graphicsListBackup.empty(); }));
    }

    // Adds pictures named extra0, extra1 and so on to one category, straight in the service's
    // store. Call it before the bank is opened, because the picker keeps the list it received.
    void AddGraphics(int categoryId, int count) {
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& db, zeltor::service::MediaStore& media) {
            // The new rows reuse the bytes of the graphic with the lowest id, so at least one
            // graphic must already be there for them to be real pictures.
            const std::string png = MediaBytes(db, media, "SELECT image FROM graphics ORDER BY id LIMIT 1");
            for (int i = 0; i < count; ++i) {
                db.Run("INSERT INTO graphics(category_id, user_id, name, image, created_at) VALUES (?, 0, ?, ?, ?)",
                       categoryId, "extra" + std::to_string(i), media.Store(png), "2026-01-01T00:00:00Z");
            }
        });
    }

    // The query must give a media name in its first column. When the store has no item of that
    // name the result is an empty string, not a failure.
    static std::string MediaBytes(zeltor::service::Database& db, zeltor::service::MediaStore& media,
                                  const std::string& sql) {
        const std::string name = db.QueryText(sql).value_or("");
        auto item = media.Load(name);
        return item ? item->bytes : std::string();
    }

    // Gives the content type worked out from the stored bytes, or an empty string while the
    // question or its picture is not there yet. That makes it fit for polling inside WaitFor.
    std::string StoredQuestionPicture(const std::string& title) {
        std::string type;
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& db, zeltor::service::MediaStore& media) {
            const std::string name = db.QueryText("SELECT image FROM questions WHERE title = ?", title).value_or("");
            if (auto item = media.Load(name)) type = zeltor::service::MediaStore::ContentTypeOf(item->bytes);
        });
        return type;
    }
};

TEST_F(PictureImporterRoad, ABankPictureGoesThroughTheBubbleIntoTheCardAndToTheService) {
    ASSERT_NO_FATAL_FAILURE(OpenQuestionCard());
    auto* cardPicture = engine::GameObject::Find(kCard + "QuestionPicture")->GetComponent<engine::ui::Image>();
    // Kept to compare by identity: the card must hold this same sprite until the bubble is
    // confirmed, and another one afterwards.
    const auto before = cardPicture->sprite();
    ASSERT_NO_FATAL_FAILURE(OpenBankFromCard());
    // Opening lists category 1 with no keyword: the three seeded animals.
    EXPECT_EQ(Picker()->graphicsListBackup.size(), 3u);
    EXPECT_EQ(Picker()->elementList.size(), 3u);
    EXPECT_FALSE(Picker()->selectButton->interactable());
    auto* tile = engine::GameObject::Find(kPicker + "Grid/Content/GraphicsBankItem(Clone)");
    ASSERT_NE(tile, nullptr);
    graphicsBankItem* item = tile->GetComponent<graphicsBankItem>();
    // The tile's spinner goes off when its picture has been dealt with; before that the sprite
    // checks below would be too early.
    ASSERT_TRUE(WaitFor([item] { return !item->loadingSpinner->activeSelf(); }));
    // The tile shows its 64 x 64 picture at a third of each side.
    ASSERT_TRUE(item->image->sprite());
    // A third of 64 is 21.3, which leaves 21 whole pixels.
    EXPECT_EQ(item->image->sprite()->texture()->Width(), 21);
    ASSERT_TRUE(Ui().Click(kPicker + "Grid/Content/GraphicsBankItem(Clone)"));
    EXPECT_TRUE(Picker()->selectButton->interactable());
    ASSERT_TRUE(Ui().Click(kPicker + "SelectButton"));
    EXPECT_FALSE(Picker()->isOpen());
    // The picture waits in the bubble until it is confirmed there.
    EXPECT_EQ(cardPicture->sprite(), before);
    // Select hands the picture to the bubble's own image picker and not to the card, so there are
    // two steps to check: picker to bubble, then bubble to card.
    ASSERT_TRUE(Bubble()->imagePicker->isImageSelected());
    ASSERT_TRUE(Ui().Click(kBubble + "OkButton"));
    EXPECT_FALSE(Bubble()->gameObject()->activeSelf());
    ASSERT_NE(cardPicture->sprite(), before);
    // The width is again 21, so the card receives the reduced picture of the tile and not the 64
    // pixel one.
    EXPECT_EQ(cardPicture->sprite()->texture()->Width(), 21);
    // Confirming also clears the bubble's choice, so a picture does not linger there for the next
    // time it opens.
    EXPECT_FALSE(Bubble()->imagePicker->isImageSelected());

    ASSERT_TRUE(Ui().Click(kScreen + "QuestionsPanel/FinishButton"));
    // Saving goes on after the click, so the service's store is polled until the question's
    // picture turns up.
    ASSERT_TRUE(WaitFor([this] { return !StoredQuestionPicture("Which animal?").empty(); }, 2000));
    EXPECT_EQ(StoredQuestionPicture("Which animal?"), "image/png");
}

TEST_F(PictureImporterRoad, CancellingTheBubbleLeavesTheCardWithoutAPicture) {
    ASSERT_NO_FATAL_FAILURE(OpenQuestionCard());
    auto* cardPicture = engine::GameObject::Find(kCard + "QuestionPicture")->GetComponent<engine::ui::Image>();
    // Both ways out of the bubble, OK without a choice and Cancel, must leave exactly this sprite
    // on the card.
    const auto before = cardPicture->sprite();
    // The card's placeholder is no picture: closing without a choice keeps it.
    ASSERT_TRUE(Ui().Click(kCard + "QuestionPicture"));
    EXPECT_FALSE(Bubble()->imagePicker->isImageSelected());
    ASSERT_TRUE(Ui().Click(kBubble + "OkButton"));
    EXPECT_EQ(cardPicture->sprite(), before);
    ASSERT_TRUE(Ui().Click(kCard + "QuestionPicture"));
    ASSERT_TRUE(Ui().Click(kBubble + "CancelButton"));
    EXPECT_FALSE(Bubble()->gameObject()->activeSelf());
    EXPECT_EQ(cardPicture->sprite(), before);
}

TEST_F(PictureImporterRoad, ResultsComeTwentyAtATimeAndPullingPastTheEndLoadsTheNext) {
    // 42 added pictures and the 3 seeded ones make 45, which gives pages of 20, 20 and 5.
    AddGraphics(1, 42);
    ASSERT_NO_FATAL_FAILURE(OpenQuestionCard());
    ASSERT_NO_FATAL_FAILURE(OpenBankFromCard());
    // The whole result is held at once in graphicsListBackup, while elementList grows page by
    // page. Paging therefore shows in the second size only.
    EXPECT_EQ(Picker()->graphicsListBackup.size(), 45u);
    EXPECT_EQ(Picker()->elementList.size(), 20u);
    // Only the rows in view (and one more) have tiles.
    EXPECT_LE(static_cast<int>(Picker()->scrollerController->ActiveElements.size()), 15);
    EXPECT_GE(static_cast<int>(Picker()->scrollerController->ActiveElements.size()), 9);
    // The sizes after each pull: 20 + 20 = 40, then the last 5 make 45. The third pull finds
    // nothing more to list and must leave 45 without adding a page twice.
    for (std::size_t expected : {40u, 45u, 45u}) {
        auto* content = Picker()->scrollrect->content.Get();
        // The offset is the content's current height plus 4000, so it lies past the end however
        // many rows are already listed.
        content->SetAnchoredPosition(engine::Vector2(0.0f, content->rect().height + 4000.0f));
        h.StepFrame();
        ASSERT_TRUE(Ui().Click(kPicker + "TopBar/Title"));
        Settle(3);
        EXPECT_EQ(Picker()->elementList.size(), expected);
        // The loading popup of a page goes once the page is listed.
        EXPECT_TRUE(WaitFor([] { return Idle(); }));
    }
    // All 45 entries are known to the scroller, although it keeps tiles only for the rows near the
    // view.
    EXPECT_EQ(Picker()->scrollerController->Data.size(), 45u);
}

TEST_F(PictureImporterRoad, ACategoryAndAKeywordNarrowTheSearch) {
    ASSERT_NO_FATAL_FAILURE(OpenQuestionCard());
    ASSERT_NO_FATAL_FAILURE(OpenBankFromCard());
    // OpenBankFromCard() waits for the pictures only, so the categories need a wait of their own.
    ASSERT_TRUE(WaitFor([] { return Picker()->categoriesID.size() == 3u; }));
    ASSERT_EQ(Picker()->categoryDropdown->options.size(), 3u);
    EXPECT_EQ(Picker()->categoryDropdown->options[1]->text, "Food");
    // The value is a position in the dropdown, not a category id: 1 is the second option, the
    // "Food" checked above.
    Picker()->categoryDropdown->SetValue(1);
    ASSERT_TRUE(Ui().Type(kPicker + "Keyword", "bread"));
    ASSERT_TRUE(Ui().Click(kPicker + "SearchButton"));
    // The exact count matters. The three animals of the first list are still there right after the
    // click, so waiting for a list that is merely not empty could pass on the old result.
    ASSERT_TRUE(WaitFor([] { return Idle() && Picker()->graphicsListBackup.size() == 1u; }));
    EXPECT_EQ(Picker()->graphicsListBackup[0].name, "bread");
    EXPECT_FALSE(Picker()->emptyText->gameObject()->activeSelf());
    // A keyword of another category finds nothing there, and says so.
    ASSERT_TRUE(Ui().Type(kPicker + "Keyword", "cat"));
    ASSERT_TRUE(Ui().Click(kPicker + "SearchButton"));
    // "Food" is still chosen here, so the animal called cat is outside the search and the one
    // earlier result has to disappear.
    ASSERT_TRUE(WaitFor([] { return Idle() && Picker()->graphicsListBackup.empty(); }));
    EXPECT_TRUE(Picker()->emptyText->gameObject()->activeSelf());
    EXPECT_TRUE(Picker()->scrollerController->ActiveElements.empty());
}

// A service without categories (and an empty first category): the picker says there is
// nothing, and a keyword search looks in every category instead of reading past the
// empty list of category ids.
TEST_F(PictureImporterRoad, WithNoCategoriesTheBankSaysSoAndAKeywordSearchesThemAll) {
    zeltor_test::WithServiceStore(server, [](zeltor::service::Database& db, zeltor::service::MediaStore&) {
        // The categories are gone from the list the service gives; their pictures stay,
        // but none is left in the first one.
        db.Run("DELETE FROM graphics WHERE category_id = 1");
        // With foreign keys enforced, SQLite would refuse to delete a category still in use or
        // pass the change on to its pictures, depending on how the reference is declared.
        // Enforcement is switched back on right after.
        db.Exec("PRAGMA foreign_keys = OFF");
        db.Run("DELETE FROM graphics_categories");
        db.Exec("PRAGMA foreign_keys = ON");
    });
    ASSERT_NO_FATAL_FAILURE(OpenQuestionCard());
    ASSERT_TRUE(Ui().Click(kCard + "QuestionPicture"));
    ASSERT_TRUE(WaitFor([] { return Bubble()->imagePicker->graphicsBankButton->interactable(); }));
    ASSERT_TRUE(Ui().Click(kBubble + "ImagePicker/PictureButtons/GraphicsBankButton"));
    // An empty list looks the same before and after the reply, so the wait goes by the request for
    // the categories. The frames that follow give the picker time to act on the answer.
    ASSERT_TRUE(WaitFor([this] { return Idle() && RequestsTo("api/graphics_bank_categories/") >= 1; }));
    Settle(5);
    EXPECT_TRUE(Picker()->categoriesID.empty());
    EXPECT_TRUE(Picker()->categoryDropdown->options.empty());
    EXPECT_TRUE(Picker()->emptyText->gameObject()->activeSelf());
    ASSERT_TRUE(Ui().Type(kPicker + "Keyword", "bread"));
    ASSERT_TRUE(Ui().Click(kPicker + "SearchButton"));
    // The bread picture still carries the id of its deleted category, so it can only be found by a
    // search that is not tied to a category.
    ASSERT_TRUE(WaitFor([] { return Idle() && Picker()->graphicsListBackup.size() == 1u; }));
    EXPECT_EQ(Picker()->graphicsListBackup[0].name, "bread");
    EXPECT_FALSE(Picker()->emptyText->gameObject()->activeSelf());
    // Select without a chosen tile does nothing; back closes without a picture.
    ASSERT_TRUE(Ui().Click(kPicker + "TopBar/BackButton"));
    EXPECT_FALSE(Picker()->isOpen());
    EXPECT_FALSE(Bubble()->imagePicker->isImageSelected());
}

}  // namespace
