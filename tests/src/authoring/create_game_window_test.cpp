// The create game window by clicks against the stand-in service: opened from the game
// list and the side menu, it checks the header, hands it to the save service (and, offline,
// to the offline store), edits an existing resource and leaves no spark task behind.
#include "src/authoring/create_game_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/media/texture2d.h"
#include "engine/net/reachability.h"
#include "engine/ui/dropdown.h"
#include "service/database.h"
#include "src/authoring/answer_item.h"
#include "src/authoring/create_question_window.h"
#include "src/authoring/question_item.h"
#include "src/core/app_settings.h"
#include "src/data/persistence.h"
#include "src/storage/co_creation_service.h"
#include "src/storage/local_storage.h"
#include "src/storage/offline_resource_creation.h"
#include "src/ui/notification_popup.h"
#include "src/web/web_api.h"
#include "tests/src/authoring/offline_switch.h"
#include "tests/src/core/menu_road.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::Panels::CreateGameWindow;

// The path ends in a slash so that a child's name can be appended to it as it is: with "GameTitle"
// it becomes "Canvas/CreateGameWindow/GameTitle".
constexpr const char* kWindow = "Canvas/CreateGameWindow/";

// Joins the GoogleTest fixture to MenuRoad, which supplies the booted app, the clicks and the
// service to the tests. GoogleTest builds a new fixture object for each test, so state kept in its
// members does not pass from one test to the next.
class CreateGameWindowRoad : public ::testing::Test, public zeltor_test::MenuRoad {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        Boot("");
    }
    // The mode is set through a static call and so outlives the fixture object. Without this
    // reset, a test that went offline would leave the next one in the same process offline too.
    void TearDown() override { engine::net::Reachability::SetMode(engine::net::ReachabilityMode::Reachable); }

    // Looks the component up again on each call and is static, so the waiting lambdas can use it
    // without capturing anything.
    static CreateGameWindow* Window() { return Db().CreateGameWindow->GetComponent<CreateGameWindow>(); }

    // A failed ASSERT here returns from this helper but not from the test, so callers wrap the
    // call in ASSERT_NO_FATAL_FAILURE. The last step waits for the grade list, because it can
    // still be empty when the window is already current.
    void OpenFromGameList() {
        ASSERT_NO_FATAL_FAILURE(SignIn("teacher"));
        ASSERT_NO_FATAL_FAILURE(OpenGameList());
        ASSERT_TRUE(ui->Click("Canvas/GameListWindow/TopBar/CreateGameButton"));
        ASSERT_TRUE(Current(Db().CreateGameWindow));
        ASSERT_TRUE(WaitFor([] { return !Window()->gradeIDs.empty(); }));
    }

    bool Type(const char* field, const std::string& text) { return ui->Type(std::string(kWindow) + field, text); }

    // Gives an empty text while the popup is closed, so comparing the result with "" checks that
    // no error was raised. An open popup with an empty message would read the same.
    static std::string ErrorShown() {
        if (!Active(Db().ErrorPopup)) return "";
        return Db().ErrorPopup->GetComponent<ZeltorKorvo::Panels::NotificationPopup>()->notificationMessage->text();
    }

    // Reads the service's own store, past the app, so a test compares what the window shows with
    // what is really stored. A query without a value gives -1, which no COUNT can return and which
    // the id checks reject with "greater than 0".
    int StoredInt(const std::string& sql) {
        int value = -1;
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
            value = static_cast<int>(store.QueryInt(sql).value_or(-1));
        });
        return value;
    }
};

TEST_F(CreateGameWindowRoad, ATeacherFillsTheHeaderAndItGoesToTheSaveService) {
    ASSERT_NO_FATAL_FAILURE(OpenFromGameList());
    CreateGameWindow* w = Window();
    // One option per pair of the service, in its order.
    EXPECT_EQ(static_cast<int>(w->gradeIDs.size()), StoredInt("SELECT COUNT(*) FROM grade_subjects"));
    // The dropdown options, gradeIDs and subjectIDs run in parallel: one index picks the label,
    // the grade and the subject. A difference in length would make a chosen option point at the
    // wrong pair.
    EXPECT_EQ(w->subjectDropdown->options.size(), w->gradeIDs.size());
    EXPECT_TRUE(w->addQuestionsButton->IsInteractable());
    EXPECT_FALSE(Active(w->noSubjectsText->gameObject()));
    EXPECT_EQ(w->languageDropdown->value(), 0);

    // Title and description are both empty at this click, yet the title message is the one shown,
    // so the title is checked first. The description message appears once the title is filled.
    ASSERT_TRUE(ui->Click(std::string(kWindow) + "AddQuestionsButton"));
    EXPECT_EQ(ErrorShown(), "Please write a title.");
    ASSERT_TRUE(ui->Click("Canvas/ErrorPopup/Card/OkButton"));
    ASSERT_TRUE(Type("GameTitle", "Animals"));
    ASSERT_TRUE(ui->Click(std::string(kWindow) + "AddQuestionsButton"));
    EXPECT_EQ(ErrorShown(), "Please write a description.");
    ASSERT_TRUE(ui->Click("Canvas/ErrorPopup/Card/OkButton"));
    // Two refused attempts must leave nothing with the save service, or a later step could pick up
    // a half-filled header.
    EXPECT_FALSE(ZeltorLib::CoCreation().gameData.has_value());

    ASSERT_TRUE(Type("Description", "Who says what"));
    // The dropdown counts from 0 and the language ids from 1, so option 1 is sent as languageID 2.
    // The subject value is used as an index instead: option 2 stands for gradeIDs[2] and
    // subjectIDs[2], the third pair.
    w->languageDropdown->SetValue(1);
    w->subjectDropdown->SetValue(2);
    ASSERT_TRUE(ui->Click(std::string(kWindow) + "AddQuestionsButton"));
    EXPECT_EQ(ErrorShown(), "");
    ASSERT_TRUE(ZeltorLib::CoCreation().gameData.has_value());
    // This refers to the value inside the optional, so it is valid only until gameData is reset or
    // replaced. Nothing below does either.
    const ZeltorKorvo::Web::GameData& sent = *ZeltorLib::CoCreation().gameData;
    // A resource that the service has not stored yet carries -1 as its id, and IsNewGame is true
    // for it. The edit test below shows the other case, a real id with IsNewGame false.
    EXPECT_EQ(sent.resourceID, -1);
    EXPECT_TRUE(sent.IsNewGame());
    EXPECT_EQ(sent.title, "Animals");
    EXPECT_EQ(sent.description, "Who says what");
    EXPECT_EQ(sent.languageID, 2);
    EXPECT_EQ(sent.gradeID, w->gradeIDs[2]);
    EXPECT_EQ(sent.subjectID, w->subjectIDs[2]);
    EXPECT_EQ(sent.gameID, ZeltorLib::AppSettings()->appID);
    // The header carries the app type as text while the settings hold a number, hence the
    // conversion before comparing.
    EXPECT_EQ(sent.appTypeID, std::to_string(ZeltorLib::AppSettings()->appTypeID));
    // The default picture is not sent.
    EXPECT_EQ(sent.base64Icon, "");
    EXPECT_EQ(sent.sparkID, 0);
}

TEST_F(CreateGameWindowRoad, LeavingAFilledFormAsksAndForgetsTheSparkTask) {
    ASSERT_NO_FATAL_FAILURE(OpenFromGameList());
    CreateGameWindow* w = Window();
    // As a spark card opens the window.
    w->sparkID = 42;
    ASSERT_TRUE(Type("GameTitle", "Half done"));
    // A title alone is enough to make the window ask before it closes. Until the user confirms,
    // the window stays current underneath the popup.
    ASSERT_TRUE(ui->Click(std::string(kWindow) + "TopBar/BackButton"));
    ASSERT_TRUE(Active(Db().ConfirmationPopup));
    EXPECT_TRUE(Current(Db().CreateGameWindow));
    ASSERT_TRUE(ui->Click("Canvas/ConfirmationPopup/Card/ConfirmButton"));
    EXPECT_TRUE(Current(Db().GameListWindow));
    EXPECT_EQ(w->title->text(), "");
    EXPECT_EQ(w->sparkID, 0) << "a later resource must not complete the old spark task";
    EXPECT_FALSE(ZeltorLib::CoCreation().gameData.has_value());

    // A new resource from the side menu starts empty and sends no spark id.
    w->sparkID = 42;
    // The id was set again after the window had closed, so the 0 expected below can't be left over
    // from the earlier exit. Opening through the side menu has to clear it by itself.
    ASSERT_NO_FATAL_FAILURE(OpenMenu("Canvas/GameListWindow/TopBar/MenuButton"));
    ASSERT_TRUE(ui->Click("Canvas/GameListWindow/Drawer/Panel/Entries/AddGameToggle"));
    ASSERT_TRUE(Current(Db().CreateGameWindow));
    EXPECT_EQ(w->sparkID, 0);
    ASSERT_TRUE(WaitFor([] { return !Window()->gradeIDs.empty(); }));
    ASSERT_TRUE(Type("GameTitle", "T"));
    ASSERT_TRUE(Type("Description", "D"));
    ASSERT_TRUE(ui->Click(std::string(kWindow) + "AddQuestionsButton"));
    ASSERT_TRUE(ZeltorLib::CoCreation().gameData.has_value());
    EXPECT_EQ(ZeltorLib::CoCreation().gameData->sparkID, 0);
}

TEST_F(CreateGameWindowRoad, AnEditedResourceShowsItsValuesAndKeepsItsId) {
    ASSERT_NO_FATAL_FAILURE(OpenFromGameList());
    const int id = StoredInt("SELECT id FROM resources WHERE game = 3 AND deleted = 0 ORDER BY id LIMIT 1");
    // This also stops the test when the query finds no resource, since StoredInt then gives -1.
    ASSERT_GT(id, 0);
    int gradeId = 0, subjectId = 0;
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        // Language 2 belongs to option 1, whereas a new form stands at option 0. The dropdown
        // therefore has to move for the check below to pass, and BuildGameData must turn option 1
        // back into 2.
        store.Run("UPDATE resources SET language = 2 WHERE id = ?", id);
        gradeId = static_cast<int>(store.QueryInt("SELECT grade_id FROM resources WHERE id = ?", id).value_or(0));
        subjectId = static_cast<int>(store.QueryInt("SELECT subject_id FROM resources WHERE id = ?", id).value_or(0));
    });
    CreateGameWindow* w = Window();
    ZeltorKorvo::Models::Resource handed;
    handed.id = id;
    // The handed resource carries nothing but its id, so the title, language and subject checked
    // below have to be loaded by the window.
    w->SetResource(handed);
    ASSERT_TRUE(WaitFor([] { return !Active(Db().LoadingWidget); }));
    ASSERT_TRUE(w->resource.has_value());
    EXPECT_FALSE(w->title->text().empty());
    EXPECT_EQ(w->languageDropdown->value(), 1);
    const auto index = static_cast<std::size_t>(w->subjectDropdown->value());
    // The index is checked before it is used below. A negative dropdown value turns into a huge
    // unsigned number in the cast and fails here as well.
    ASSERT_LT(index, w->gradeIDs.size());
    // A missing grade or subject was read as 0 above. Such a resource has no pair to look for in
    // the lists, so the comparison is left out.
    if (gradeId != 0 && subjectId != 0) {
        EXPECT_EQ(w->gradeIDs[index], gradeId);
        EXPECT_EQ(w->subjectIDs[index], subjectId);
    }
    const auto data = w->BuildGameData();
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->resourceID, id);
    EXPECT_EQ(data->languageID, 2);
    EXPECT_FALSE(data->IsNewGame());
}

TEST_F(CreateGameWindowRoad, WithoutGradesAndSubjectsTheActionIsOff) {
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher"));
    ASSERT_NO_FATAL_FAILURE(OpenGameList());
    CreateGameWindow* w = Window();
    // The list in hand is dropped, as when the service had none to give.
    w->gradeIDs.clear();
    // The grade ids, subject ids and options share their indices, so all three are emptied
    // together.
    w->subjectIDs.clear();
    w->subjectDropdown->ClearOptions();
    // Makes prevLanguage equal to the language in force, so the two do not differ when the window
    // opens below.
    w->prevLanguage = ZeltorLib::Store().Language();
    ASSERT_TRUE(ui->Click("Canvas/GameListWindow/TopBar/CreateGameButton"));
    ASSERT_TRUE(Current(Db().CreateGameWindow));
    // The test expects the list to stay empty, and there is no event to wait for in that case. A
    // few frames give the window time to update its button and its notice.
    h->StepFrames(3);
    EXPECT_FALSE(w->addQuestionsButton->IsInteractable());
    EXPECT_TRUE(Active(w->noSubjectsText->gameObject()));
    // With title and description filled in, the missing grade and subject pair is what is left to
    // refuse the header.
    w->title->SetText("T");
    w->description->SetText("D");
    // The handler is called directly because the button can't be pressed. The refusal must hold in
    // the handler too, not just in the button's state.
    w->OnSaveAndAddQuestions();
    EXPECT_FALSE(ZeltorLib::CoCreation().gameData.has_value());
    EXPECT_FALSE(w->BuildGameData().has_value());
}

TEST_F(CreateGameWindowRoad, OfflineTheHeaderAndTheDefaultPictureGoToTheOfflineStore) {
    ASSERT_NO_FATAL_FAILURE(OpenFromGameList());
    // Going offline comes after the window has its list, since the sign-in and the grades are
    // fetched while the service can be reached.
    ASSERT_TRUE(zeltor_test::GoOfflineOnceAnswered(*this));
    CreateGameWindow* w = Window();
    ASSERT_TRUE(Type("GameTitle", "Offline game"));
    ASSERT_TRUE(Type("Description", "Made on the bus"));
    ASSERT_TRUE(ui->Click(std::string(kWindow) + "AddQuestionsButton"));
    ZeltorKorvo::OfflineResourceCreation* store = ZeltorLib::localStorage().offlineResourceCreation.get();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->gamedata.title, "Offline game");
    // Online the default picture is left out and base64Icon stays empty, but the offline store
    // does receive it. Its size is compared with the default picture's to show which one was
    // stored.
    ASSERT_TRUE(store->resourceImage);
    EXPECT_EQ(store->resourceImage->Width(), w->defaultPicture->texture()->Width());
    EXPECT_EQ(store->resourceImage->Height(), w->defaultPicture->texture()->Height());
    const std::string name = store->resourceImage->name;
    // An underscore and four digits make five characters, as in "_1000". The length is checked
    // first so that reading name[0] and the digits after it is valid.
    ASSERT_GE(name.size(), 5u);
    EXPECT_EQ(name[0], '_');
    // Dropping the underscore leaves the number: "_4821" gives 4821, which lies in the accepted
    // range of 1000 to 9998, both ends included.
    const int number = std::stoi(name.substr(1));
    EXPECT_GE(number, 1000);
    EXPECT_LE(number, 9998);
    ASSERT_TRUE(ZeltorLib::CoCreation().gameData.has_value());
    EXPECT_EQ(ZeltorLib::CoCreation().gameData->title, "Offline game");
}

// The service stopped after the app was used online (the device still has a network, so
// the app is not offline yet): the window takes the grades and subjects the sign-in stored,
// and the resource made then is kept on the device for a later upload.
TEST_F(CreateGameWindowRoad, WithTheServiceStoppedTheStoredGradesAndSubjectsMakeAResourceForTheDevice) {
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher"));
    ASSERT_NO_FATAL_FAILURE(OpenGameList());
    const std::string copy = ZeltorLib::WebAPI().GradeSubjectsFilePath();
    // The stored copy must exist before the service stops, because the window has nothing else to
    // fill its list from afterwards.
    ASSERT_TRUE(WaitFor([&copy] { return std::filesystem::exists(copy); })) << "the sign-in keeps the list";
    const int pairs = StoredInt("SELECT COUNT(*) FROM grade_subjects");
    // The test picks option 1 further down, which needs at least two pairs.
    ASSERT_GT(pairs, 1);
    // The expected error is announced before the service stops, so it is already in place when the
    // first request fails.
    h->ExpectLog(engine::LogLevel::Error, "Cannot connect to destination host");
    server.Stop();

    ASSERT_TRUE(ui->Click("Canvas/GameListWindow/TopBar/CreateGameButton"));
    ASSERT_TRUE(Current(Db().CreateGameWindow));
    CreateGameWindow* w = Window();
    ASSERT_TRUE(WaitFor([w] { return !w->gradeIDs.empty(); }));
    EXPECT_EQ(static_cast<int>(w->gradeIDs.size()), pairs);
    EXPECT_EQ(w->subjectDropdown->options.size(), w->gradeIDs.size());
    EXPECT_TRUE(w->addQuestionsButton->IsInteractable());
    EXPECT_FALSE(Active(w->noSubjectsText->gameObject()));
    // The user was told that the service does not answer.
    ASSERT_TRUE(WaitFor([] { return Active(Db().NoConnectionPopup); }));
    ASSERT_TRUE(ui->Click("Canvas/NoConnectionPopup/Card/CancelButton"));

    ASSERT_TRUE(Type("GameTitle", "Made without the service"));
    ASSERT_TRUE(Type("Description", "Kept for later"));
    // Option 1 is not the first one, so a pair that was lost and fell back to the first option
    // would show up in the ids compared below.
    w->subjectDropdown->SetValue(1);
    ASSERT_TRUE(ui->Click(std::string(kWindow) + "AddQuestionsButton"));
    ASSERT_TRUE(Current(Db().CreateQuestionWindow));
    EXPECT_EQ(ErrorShown(), "");
    ZeltorKorvo::OfflineResourceCreation* store = ZeltorLib::localStorage().offlineResourceCreation.get();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->gamedata.title, "Made without the service");
    EXPECT_EQ(store->gamedata.gradeID, w->gradeIDs[1]);
    EXPECT_EQ(store->gamedata.subjectID, w->subjectIDs[1]);

    auto* questions = Db().CreateQuestionWindow->GetComponent<ZeltorKorvo::Panels::CreateQuestionWindow>();
    // The first row gets its answers when it starts.
    ASSERT_TRUE(WaitFor([questions] {
        // The order of the checks matters: the list must hold a row before row 0 is read, and the
        // row must exist before its answers are looked at.
        return !questions->questionItems.empty() && questions->questionItems[0] &&
               !questions->questionItems[0]->answerItems.empty();
    }));
    ZeltorKorvo::Panels::QuestionItem* row = questions->questionItems[0].Get();
    row->textField->SetText("Who keeps it?");
    // Each answer is filled according to its own flag, so this does not depend on whether the
    // right answer comes first.
    for (const auto& answer : row->answerItems) answer->SetText(answer->isCorrect ? "The device" : "Nobody");
    ASSERT_TRUE(ui->Click("Canvas/CreateQuestionWindow/BottomBar/SaveAndFinishButton"));
    ASSERT_TRUE(WaitFor([] { return Current(Db().GameListWindow); }));
    EXPECT_EQ(ErrorShown(), "");
    std::optional<ZeltorKorvo::Models::Resource> kept;
    for (const auto& entry : std::filesystem::directory_iterator(Storage::LocalStorage::JsonPath())) {
        // The local id is taken from the file name: "12.json" would give 12. A name that does not
        // start with a number gives 0, and the title comparison below decides whether an entry is
        // the wanted one.
        const int id = std::atoi(entry.path().stem().string().c_str());
        auto stored = ZeltorLib::localStorage().GetLocalResource(id);
        if (stored && stored->title == "Made without the service") kept = stored;
    }
    ASSERT_TRUE(kept.has_value()) << "the resource is kept on the device";
    EXPECT_EQ(static_cast<int>(kept->grade.id), w->gradeIDs[1]);
    EXPECT_EQ(static_cast<int>(kept->subject.id), w->subjectIDs[1]);
    ASSERT_EQ(kept->questions.size(), 1u);
    EXPECT_EQ(kept->questions[0].title, "Who keeps it?");
}

}  // namespace
