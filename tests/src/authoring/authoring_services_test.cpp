// What the authoring windows of the window UI are made with: the menu scene's builders
// give the create game, question and graphics bank windows the hub's services, and the
// windows hand them on to the question rows, their answers and the bank's picture views.
// Without the hub the services are empty and a row's picture button opens nothing.
#include "src/authoring/authoring_services.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/button.h"
#include "src/authoring/answer_item.h"
#include "src/authoring/create_game_window.h"
#include "src/authoring/create_question_window.h"
#include "src/authoring/create_question_window_builder.h"
#include "src/authoring/graphics_bank_image.h"
#include "src/authoring/graphics_bank_window.h"
#include "src/authoring/graphics_image_pool.h"
#include "src/authoring/question_image_importer_popup.h"
#include "src/authoring/question_item.h"
#include "src/core/audio_manager.h"
#include "src/core/ui_database.h"
#include "src/data/persistence.h"
#include "src/storage/co_creation_service.h"
#include "src/storage/local_storage.h"
#include "src/storage/offline_resource_creation.h"
#include "src/ui/ui_layout.h"
#include "src/web/web_api.h"
#include "src/web/web_service.h"
#include "tests/src/core/menu_road.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::Panels::AnswerItem;
using ZeltorKorvo::Panels::AuthoringServices;
using ZeltorKorvo::Panels::CreateGameWindow;
using ZeltorKorvo::Panels::CreateQuestionWindow;
using ZeltorKorvo::Panels::CreateQuestionWindowBuilder;
using ZeltorKorvo::Panels::GraphicsBankWindow;
using ZeltorKorvo::Panels::QuestionImageImporterPopup;
using ZeltorKorvo::Panels::QuestionItem;

// Joins gtest's fixture with MenuRoad, which supplies the menu scene, the sign-in steps and the UI
// driver. The window accessors are static so that the captureless lambdas handed to WaitFor can
// call them without a fixture pointer.
class AuthoringServicesRoad : public ::testing::Test, public zeltor_test::MenuRoad {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        Boot("");
    }

    // Each accessor looks its component up again through Db() on every call and dereferences the
    // window without a check, so it may be used only once the scene has been booted.
    static CreateGameWindow* Header() { return Db().CreateGameWindow->GetComponent<CreateGameWindow>(); }
    static CreateQuestionWindow* Questions() { return Db().CreateQuestionWindow->GetComponent<CreateQuestionWindow>(); }
    static GraphicsBankWindow* Bank() { return Db().GraphicsBank->GetComponent<GraphicsBankWindow>(); }
    static QuestionImageImporterPopup* PicturePopup() {
        return Db().QuestionImageImporterPopup->GetComponent<QuestionImageImporterPopup>();
    }

    // Signs in as a teacher and opens an empty create game form by clicks. A failed ASSERT returns
    // from this helper only, not from the test, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    void OpenHeader() {
        ASSERT_NO_FATAL_FAILURE(SignIn("teacher"));
        ASSERT_NO_FATAL_FAILURE(OpenGameList());
        ASSERT_TRUE(ui->Click("Canvas/GameListWindow/TopBar/CreateGameButton"));
        // The grades need not be there yet when the click returns, so the form counts as open only
        // once they have been filled in.
        ASSERT_TRUE(WaitFor([] { return !Header()->gradeIDs.empty(); }));
    }
};

TEST_F(AuthoringServicesRoad, TheMenuScenesWindowsAreMadeWithTheHubsServices) {
    ASSERT_TRUE(ZeltorLib::IsUp());
    // A borrowed pointer; local storage keeps ownership. It is asserted non-null, as are the app
    // settings, because otherwise the equalities below could pass by comparing null with null.
    ZeltorKorvo::OfflineResourceCreation* offline = ZeltorLib::localStorage().offlineResourceCreation.get();
    ASSERT_NE(offline, nullptr);
    ASSERT_NE(ZeltorLib::AppSettings(), nullptr);

    CreateGameWindow* header = Header();
    ASSERT_NE(header, nullptr);
    // Addresses are compared, not contents: the window must hold the hub's own objects, so that a
    // change made through one is seen by the other.
    EXPECT_EQ(header->webService, &ZeltorLib::Service());
    EXPECT_EQ(header->webAPI, &ZeltorLib::WebAPI());
    EXPECT_EQ(header->coCreation, &ZeltorLib::CoCreation());
    EXPECT_EQ(header->offlineResourceCreation, offline);
    EXPECT_EQ(header->store, &ZeltorLib::Store());
    EXPECT_EQ(header->appSettings, ZeltorLib::AppSettings());

    CreateQuestionWindow* questions = Questions();
    ASSERT_NE(questions, nullptr);
    EXPECT_EQ(questions->coCreation, &ZeltorLib::CoCreation());
    EXPECT_EQ(questions->offlineCreation, offline);
    EXPECT_EQ(questions->webAPI, &ZeltorLib::WebAPI());
    EXPECT_EQ(questions->audioManager, &ZeltorLib::AudioManager());
    EXPECT_EQ(questions->appSettings, ZeltorLib::AppSettings());
    // The popup is a component of the scene and not a hub service, so it is checked against the
    // one the UI database knows.
    EXPECT_EQ(questions->imageImporterPopup.Get(), PicturePopup());

    GraphicsBankWindow* bank = Bank();
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->webService, &ZeltorLib::Service());
    EXPECT_EQ(bank->webAPI, &ZeltorLib::WebAPI());
    EXPECT_EQ(bank->audioManager, &ZeltorLib::AudioManager());
}

TEST_F(AuthoringServicesRoad, TheQuestionRowsAndTheirAnswersGetTheWindowsServices) {
    ASSERT_NO_FATAL_FAILURE(OpenHeader());
    ASSERT_TRUE(ui->Type("Canvas/CreateGameWindow/GameTitle", "Colours"));
    ASSERT_TRUE(ui->Type("Canvas/CreateGameWindow/Description", "About colours"));
    ASSERT_TRUE(ui->Click("Canvas/CreateGameWindow/AddQuestionsButton"));
    ASSERT_TRUE(Current(Db().CreateQuestionWindow));
    // The window's first row and its answers are made over the first frames, so they are given
    // time before another row is added.
    h->StepFrames(2);
    ASSERT_TRUE(ui->Click("Canvas/CreateQuestionWindow/BottomBar/AddItemButton"));
    h->StepFrames(2);
    // The window opens with one row of its own, so a single click on the add button makes two. The
    // loop below thus covers both a row made on opening and one added by hand.
    ASSERT_EQ(Questions()->questionItems.size(), 2u);
    for (const auto& row : Questions()->questionItems) {
        ASSERT_TRUE(row);
        EXPECT_EQ(row->webAPI, &ZeltorLib::WebAPI());
        EXPECT_EQ(row->audioManager, &ZeltorLib::AudioManager());
        EXPECT_EQ(row->appSettings, ZeltorLib::AppSettings());
        EXPECT_EQ(row->imageImporterPopup.Get(), PicturePopup());
        // The answers the row made on its first frame, and one added afterwards.
        row->OnAddIncorrectAnswerItem();
        // Two or more answers from the first frame plus the one just added make at least three, so
        // the late answer goes through the same checks as the early ones.
        ASSERT_GE(row->answerItems.size(), 3u);
        for (const auto& answer : row->answerItems) {
            ASSERT_TRUE(answer);
            EXPECT_EQ(answer->webAPI, &ZeltorLib::WebAPI());
            EXPECT_EQ(answer->imageImporterPopup.Get(), PicturePopup());
        }
        // The record names the game the app is set to.
        EXPECT_EQ(static_cast<std::uint32_t>(row->GetQuestionData().gameID), ZeltorLib::AppSettings()->appID);
    }
}

TEST_F(AuthoringServicesRoad, TheBanksPictureViewsGetTheWindowsWebClient) {
    ASSERT_NO_FATAL_FAILURE(OpenHeader());
    ASSERT_TRUE(ui->Click("Canvas/CreateGameWindow/PicturePanel/PictureButtons/GraphicsBankButton"));
    ASSERT_TRUE(Current(Db().GraphicsBank));
    // Both conditions are needed: the loading widget must be gone, and there must be a tile,
    // because tiles[0] is read below without a further check.
    ASSERT_TRUE(WaitFor([] { return !Active(Db().LoadingWidget) && !Bank()->tiles.empty(); }));
    ASSERT_NE(Bank()->graphicsImagePool, nullptr);
    EXPECT_EQ(Bank()->graphicsImagePool->webAPI, &ZeltorLib::WebAPI());
    EXPECT_EQ(Bank()->graphicsImagePool->audioManager, &ZeltorLib::AudioManager());
    // Online, so the views download their pictures from the service.
    ASSERT_TRUE(WaitFor([] { return Bank()->tiles[0]->Picture() != nullptr; }));
    // Counts the views really checked, since the loop skips tiles and would otherwise pass without
    // having compared anything.
    int views = 0;
    for (const auto& tile : Bank()->tiles) {
        // A tile slot may be null or carry no picture view; neither is an error here, so it is
        // passed over.
        if (!tile || !tile->graphicsBankImage) continue;
        ++views;
        EXPECT_EQ(tile->graphicsBankImage->webAPI, &ZeltorLib::WebAPI());
    }
    EXPECT_GT(views, 0);
}

TEST(AuthoringServices, AreEmptyWithoutTheHub) {
    // The hub is reached through static calls and so shared by the whole process. A test that left
    // it up would make the null checks below fail for the wrong reason, so this is asserted first.
    ASSERT_FALSE(ZeltorLib::IsUp());
    const AuthoringServices services = AuthoringServices::FromHub();
    EXPECT_EQ(services.webService, nullptr);
    EXPECT_EQ(services.webAPI, nullptr);
    EXPECT_EQ(services.coCreation, nullptr);
    EXPECT_EQ(services.localStorage, nullptr);
    EXPECT_EQ(services.audioManager, nullptr);
    EXPECT_EQ(services.store, nullptr);
    EXPECT_EQ(services.appSettings, nullptr);
}

// Built without the hub, the question window holds no services; a row made by hand is
// given no picture popup, so its picture button leaves the scene's popup closed, and its
// record names no game.
TEST(AuthoringServices, WithoutTheHubTheWindowAndARowMadeByHandHoldNone) {
    engine::testing::Harness h;
    ZeltorKorvo::UI::UIDatabase db;
    QuestionItem* row = nullptr;
    // The row pointer is set inside the callback and read straight after the call, so the callback
    // has to have run by the time LoadScene returns.
    h.LoadScene("Row", [&db, &row](engine::Scene&) {
        engine::Transform* canvas = ZeltorKorvo::UI::UiLayout::SceneCanvas(ZeltorKorvo::UI::UiLayout::kWidth,
                                                                           ZeltorKorvo::UI::UiLayout::kHeight);
        CreateQuestionWindowBuilder::Build(canvas, db);
        // The row is put directly on the canvas, outside the question window, so the window never
        // hands it a popup or services. That is also why its button is found under
        // Canvas/Question.
        row = CreateQuestionWindowBuilder::MakeQuestionRow(canvas);
    });
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(db.CreateQuestionWindow);
    ASSERT_TRUE(db.QuestionImageImporterPopup);
    auto* window = db.CreateQuestionWindow->GetComponent<CreateQuestionWindow>();
    EXPECT_EQ(window->coCreation, nullptr);
    EXPECT_EQ(window->offlineCreation, nullptr);
    EXPECT_EQ(window->webAPI, nullptr);
    EXPECT_EQ(window->audioManager, nullptr);
    EXPECT_EQ(window->appSettings, nullptr);
    // The builder gives the window its own popup, hub or not.
    EXPECT_EQ(window->imageImporterPopup.Get(), db.QuestionImageImporterPopup->GetComponent<QuestionImageImporterPopup>());

    // Lets the row make its answers, which the loop below needs; the null services must not stop
    // it from doing so.
    h.StepFrames(2);
    EXPECT_EQ(row->webAPI, nullptr);
    EXPECT_FALSE(row->imageImporterPopup);
    ASSERT_FALSE(row->answerItems.empty());
    for (const auto& answer : row->answerItems) EXPECT_EQ(answer->webAPI, nullptr);
    engine::testing::UiDriver ui(h);
    // The click itself must succeed, so that a popup still closed afterwards comes from the row
    // having none and not from a button that was missed.
    ASSERT_TRUE(ui.Click("Canvas/Question/PictureButton"));
    h.StepFrames(1);
    EXPECT_FALSE(db.QuestionImageImporterPopup->activeSelf());
    // With no app settings to read an id from, the record falls back to 0.
    EXPECT_EQ(row->GetQuestionData().gameID, 0);
}

}  // namespace
