// The screen UI's resource editor: the whole road by clicks against the stand-in service,
// online and offline.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/net/reachability.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "src/authoring/app_authoring.h"
#include "src/authoring/screens/add_question_panel.h"
#include "src/authoring/screens/create_resource_adapter.h"
#include "src/authoring/screens/create_resource_screen.h"
#include "src/authoring/screens/question_card_create.h"
#include "src/app/start_scene.h"
#include "src/core/app.h"
#include "src/core/localization_manger.h"
#include "src/core/resource_converter.h"
#include "src/core/zeltor_lib.h"
#include "src/data/resource.h"
#include "src/resources/screens/resource_list_screen.h"
#include "src/resources/screens/zeltor_scroll.h"
#include "src/storage/local_storage.h"
#include "src/ui/app_screens.h"
#include "src/ui/confirmation_popup.h"
#include "src/ui/loading_popup.h"
#include "src/ui/ui_layout.h"
#include "engine/media/audio_clip.h"
#include "src/ui/screen_manager.h"
#include "src/ui/simple_popup.h"
#include "src/web/web_api.h"
#include "service/database.h"
#include "service/media_store.h"
#include "tests/src/core/served_app.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using ZeltorKorvoGames::UI::Screens::CreateResourceScreen;
using ZeltorKorvoGames::UI::Screens::GameID;
using ZeltorKorvoGames::UI::Screens::ResourceListScreen;

class CreateResourceRoadTest : public ::testing::Test, public zeltor_test::ServedApp {
protected:
    void SetUp() override {
        ASSERT_TRUE(Boot());
        ASSERT_TRUE(SignIn("teacher"));
        App::reference->persistance->SaveGame(GameID::quizmore);
        App::reference->persistance->SaveGrade(-1);
        engine::SceneManager::LoadScene(ZeltorKorvo::UI::NewStartScene::kName);
        ASSERT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "NewStart" && App::reference->Part<AppScreens>().screenManager; }));
        Settle(2);
    }

    ScreenManager* Screens() { return App::reference->Part<AppScreens>().screenManager.Get(); }
    CreateResourceScreen* Editor() { return Screens()->GetScreen<CreateResourceScreen>(); }
    ResourceListScreen* List() { return Screens()->GetScreen<ResourceListScreen>(); }
    static bool Idle() { return !LoadingPopup::instance || !LoadingPopup::instance->gameObject()->activeSelf(); }

    bool ListShown() {
        ResourceListScreen* list = List();
        return list != nullptr && list->gameObject()->activeInHierarchy() && Idle() &&
               Screens()->GetCurrentScreen() == list;
    }

    // The editor is open, its grade list has come and nothing loads.
    bool EditorReady() {
        CreateResourceScreen* editor = Editor();
        return editor != nullptr && editor->gameObject()->activeInHierarchy() && Idle() &&
               !editor->gradeDropdown->options.empty() && editor->continueButton->interactable();
    }

    const std::string kScreen = "Canvas/CreateResource/";
    const std::string kCard = "Canvas/CreateResource/QuestionsPanel/Cards/QuestionCardCenter/";

    void FillQuestion(const std::string& text, const std::string& right, const std::string& wrong) {
        ASSERT_TRUE(Ui().Click(kScreen + "QuestionsPanel/AddQuestionButton"));
        ASSERT_TRUE(Ui().Type(kCard + "QuestionText", text));
        ASSERT_TRUE(Ui().Type(kCard + "Answers/RightAnswer1/AnswerText", right));
        ASSERT_TRUE(Ui().Type(kCard + "Answers/WrongAnswer1/AnswerText", wrong));
    }

    void OpenEditorAndFillHeader(const std::string& title) {
        App::reference->Part<AppScreens>().screenManager->ChangeTo(ResourceListScreen::kName);
        ASSERT_TRUE(WaitFor([this] { return ListShown(); }));
        ASSERT_TRUE(Ui().Click("Canvas/ResourceList/TopBar/CreateButton"));
        ASSERT_TRUE(WaitFor([this] { return EditorReady(); }));
        ASSERT_TRUE(Ui().Type(kScreen + "ResourceTitle", title));
        ASSERT_TRUE(Ui().Type(kScreen + "ResourceDescription", "Made by clicks"));
        Editor()->languageDropdown->SetValue(1);
        ASSERT_TRUE(Ui().Click(kScreen + "ContinueButton"));
        ASSERT_TRUE(Editor()->questionsPopup->gameObject()->activeSelf());
    }

    std::optional<ZeltorKorvo::Models::Resource> Fetch(int id) {
        std::optional<ZeltorKorvo::Models::Resource> got;
        ZeltorLib::WebAPI().GetResource(id, [&got](const ZeltorKorvo::Models::Resource& r) { got = r; });
        WaitFor([&got] { return got.has_value(); });
        return got;
    }

    // What the message box says, for failure reports.
    static std::string PopupText() {
        SimplePopup* popup = SimplePopup::instance.Get();
        return popup != nullptr && popup->Popup->activeSelf() ? popup->PopupBody->text() : std::string("(no message)");
    }

    // The id of the list's card with the title, or 0.
    int ListedId(const std::string& title) {
        for (const auto& item : List()->zeltorPooledScroll->data()) {
            if (item.resource.title == title) return item.resource.id;
        }
        return 0;
    }
};

// The editor and its question panel are made with the registry's services: without them
// the editor would save nowhere and its question panel would show bare keys.
TEST_F(CreateResourceRoadTest, TheEditorIsMadeWithTheRegistrysServices) {
    App* registry = App::reference;
    CreateResourceScreen* editor = Editor();
    ASSERT_NE(editor, nullptr);
    CreateResourceScreenPresenter* presenter = editor->presenter();
    ASSERT_NE(presenter, nullptr);
    EXPECT_EQ(presenter->localization, registry->localization);
    EXPECT_EQ(presenter->persistance, registry->persistance);
    EXPECT_EQ(presenter->resourceService, registry->resourceService);
    EXPECT_EQ(presenter->createResourceService, registry->Part<AppAuthoring>().createResourceService);
    EXPECT_EQ(presenter->gradesService, registry->gradesSubjectService);
    ASSERT_TRUE(presenter->isOnline);
    EXPECT_TRUE(presenter->isOnline());
    ASSERT_TRUE(editor->questionsPopup);
    EXPECT_EQ(editor->questionsPopup->localization, registry->localization);

    ASSERT_NO_FATAL_FAILURE(OpenEditorAndFillHeader("Shapes of the panel"));
    EXPECT_EQ(editor->questionsPopup->createQuestionsTitle->text(), LocalizationManger::Localize("create_questions"));
    EXPECT_NE(editor->questionsPopup->createQuestionsTitle->text(), "create_questions");
}

TEST_F(CreateResourceRoadTest, ATeacherCreatesAQuizmoreResourceByClicksAndEditsIt) {
    OpenEditorAndFillHeader("Clicked quiz");
    FillQuestion("Two and two?", "4", "5");
    FillQuestion("Three and one?", "4", "2");
    EXPECT_EQ(Editor()->questionsPopup->progressText->text(), "2/2");
    ASSERT_TRUE(Ui().Click(kScreen + "QuestionsPanel/FinishButton"));
    // Back on the list of the teacher's own resources, which holds the new one.
    ASSERT_TRUE(WaitFor([this] { return ListShown() && ListedId("Clicked quiz") > 0; }, 2000));
    const int id = ListedId("Clicked quiz");
    EXPECT_EQ(RequestsTo("api/create_question/" + std::to_string(id)), 2);
    auto stored = Fetch(id);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->language, 2u);
    EXPECT_EQ(stored->game, 3u);
    ASSERT_EQ(stored->questions.size(), 2u);
    EXPECT_EQ(stored->questions[0].title, "Two and two?");
    EXPECT_EQ(stored->questions[1].title, "Three and one?");
    EXPECT_LT(stored->questions[0].order, stored->questions[1].order);
    // The question about submitting it for approval comes a moment later.
    h.StepSeconds(CreateResourceScreen::kSubmitQuestionDelay + 0.2f);
    EXPECT_TRUE(Editor()->confirmationPopup->Popup->activeSelf());
    ASSERT_TRUE(Ui().Click("Canvas/CreateResourceConfirmation/Panel/Card/NoButton"));
    h.StepSeconds(0.5f);

    // Editing: the detail's edit opens it on the resource, with its language and
    // questions; deleting the first question is sent once the edit is saved.
    ZeltorKorvoGames::Core::Resource edited;
    edited.id = id;
    edited.gameID = GameID::quizmore;
    edited.title = "Clicked quiz";
    App::reference->persistance->SaveEditData(edited);
    Editor()->SetComingFrom(List());
    Screens()->ChangeTo(Editor());
    ASSERT_TRUE(WaitFor([this] { return EditorReady() && Editor()->presenter()->resourceData != nullptr; }));
    EXPECT_FALSE(Editor()->gamesDropdown->interactable());
    EXPECT_EQ(Editor()->languageDropdown->value(), 1);
    EXPECT_EQ(Editor()->resourceTitle->text(), "Clicked quiz");
    ASSERT_TRUE(Ui().Click(kScreen + "ContinueButton"));
    ASSERT_EQ(Editor()->questionsPopup->QuestionCount(), 2);
    Editor()->questionsPopup->questionCardCenter->DeleteThis();
    ASSERT_TRUE(Ui().Click("Canvas/CreateResourceConfirmation/Panel/Card/YesButton"));
    EXPECT_EQ(Editor()->questionsPopup->QuestionCount(), 1);
    h.StepSeconds(SimplePopup::kCloseSeconds + 0.1f);
    ASSERT_FALSE(Editor()->confirmationPopup->Popup->activeSelf());
    // Going back to the header and on again keeps the deletion.
    ASSERT_TRUE(Ui().Click(kScreen + "QuestionsPanel/TopBar/BackButton"));
    ASSERT_TRUE(Ui().Click(kScreen + "ContinueButton"));
    EXPECT_EQ(Editor()->questionsPopup->questionsToDeleteIDs.size(), 1u);
    ASSERT_TRUE(Ui().Click(kScreen + "QuestionsPanel/FinishButton"));
    ASSERT_TRUE(WaitFor([this] { return ListShown(); }, 2000)) << PopupText();
    EXPECT_EQ(RequestsTo("api/delete_question/"), 1);
    auto after = Fetch(id);
    ASSERT_TRUE(after.has_value());
    ASSERT_EQ(after->questions.size(), 1u);
    EXPECT_EQ(after->questions[0].title, "Three and one?");
    EXPECT_EQ(after->language, 2u);
}

TEST_F(CreateResourceRoadTest, AFailedQuestionFailsTheSaveAndKeepsTheQuestions) {
    OpenEditorAndFillHeader("Half saved");
    FillQuestion("One?", "1", "2");
    FillQuestion("Two?", "2", "3");
    zeltor::service::FaultRule rule;
    rule.path = "api/create_question/*";
    rule.status = 500;
    rule.times = 1;
    server.faults().Add(rule);
    h.ExpectLog(engine::LogLevel::Error, "500");
    ASSERT_TRUE(Ui().Click(kScreen + "QuestionsPanel/FinishButton"));
    ASSERT_TRUE(WaitFor([] {
        return SimplePopup::instance && SimplePopup::instance->Popup->activeSelf() &&
               SimplePopup::instance->PopupBody->text() == CreateResourceAdapter::kBatchError;
    }, 2000));
    EXPECT_EQ(Screens()->GetCurrentScreen(), Editor());
    ASSERT_NE(Editor()->presenter()->resourceData, nullptr);
    EXPECT_EQ(Editor()->presenter()->resourceData->questions.size(), 2u);
    EXPECT_EQ(Editor()->resourceTitle->text(), "Half saved");
}

// Saving again after a save whose header arrived but one question did not: the resource
// already made is updated under its id, the question that arrived is not made twice.
TEST_F(CreateResourceRoadTest, SavingAgainAfterAFailedQuestionUpdatesTheResourceItMade) {
    OpenEditorAndFillHeader("Saved twice");
    FillQuestion("One?", "1", "2");
    FillQuestion("Two?", "2", "3");
    zeltor::service::FaultRule rule;
    rule.path = "api/create_question/*";
    rule.status = 500;
    rule.times = 1;
    server.faults().Add(rule);
    h.ExpectLog(engine::LogLevel::Error, "500");
    ASSERT_TRUE(Ui().Click(kScreen + "QuestionsPanel/FinishButton"));
    ASSERT_TRUE(WaitFor([] {
        return SimplePopup::instance && SimplePopup::instance->Popup->activeSelf() &&
               SimplePopup::instance->PopupBody->text() == CreateResourceAdapter::kBatchError;
    }, 2000));
    ASSERT_TRUE(WaitFor([] { return Idle(); }));
    ASSERT_TRUE(Ui().Click("Canvas/SimplePopup/Panel/Card/OkButton"));
    h.StepSeconds(SimplePopup::kCloseSeconds + 0.1f);
    ASSERT_EQ(RequestsTo("api/create_resource/"), 1);
    ASSERT_TRUE(Ui().Click(kScreen + "ContinueButton")) << PopupText();
    ASSERT_TRUE(Editor()->questionsPopup->gameObject()->activeSelf()) << PopupText();
    ASSERT_TRUE(Ui().Click(kScreen + "QuestionsPanel/FinishButton"));
    ASSERT_TRUE(WaitFor([this] { return ListShown() && ListedId("Saved twice") > 0; }, 2000)) << PopupText();
    EXPECT_EQ(RequestsTo("api/create_resource/"), 1);
    EXPECT_EQ(RequestsTo("api/edit_resource/"), 1);
    std::int64_t made = 0;
    zeltor_test::WithServiceStore(server, [&made](zeltor::service::Database& db, zeltor::service::MediaStore&) {
        made = db.QueryInt("SELECT COUNT(*) FROM resources WHERE title = ? AND deleted = 0", "Saved twice").value_or(0);
    });
    EXPECT_EQ(made, 1);
    auto stored = Fetch(ListedId("Saved twice"));
    ASSERT_TRUE(stored.has_value());
    ASSERT_EQ(stored->questions.size(), 2u);
    EXPECT_EQ(stored->questions[0].title, "One?");
    EXPECT_EQ(stored->questions[1].title, "Two?");
}

// While the web client counts itself offline an edit still goes to the service (edits
// always do): what its picture and sound fields carry is real data, never the placeholder
// addresses of offline files.
TEST_F(CreateResourceRoadTest, AnEditSentWhileTheWebClientCountsAsOfflineCarriesRealPicturesAndSounds) {
    ResourceData record;
    record.title = "Pictures kept";
    record.description = "Media of an edit";
    record.gameId = GameID::burstly;
    record.grade = 0;
    record.subjectId = 0;
    record.language = 1;
    SaveQuestionData question;
    question.text = "Which is red?";
    question.sprite = ZeltorKorvo::UI::UiLayout::SolidSprite(engine::Color(0.9f, 0.1f, 0.1f, 1.0f), "red");
    question.audio = engine::media::AudioClip::Create("q", 800, 1, 8000);
    SaveAnswerData right;
    right.text = "apple";
    right.isCorrect = true;
    right.sprite = ZeltorKorvo::UI::UiLayout::SolidSprite(engine::Color(0.8f, 0.1f, 0.1f, 1.0f), "apple");
    right.audio = engine::media::AudioClip::Create("a", 800, 1, 8000);
    SaveAnswerData wrong;
    wrong.text = "leaf";
    question.answers = {right, wrong};
    record.questions.push_back(question);
    CreateResourceAdapter adapter(&ZeltorLib::WebAPI(), &ZeltorLib::localStorage(), App::reference->networkService,
                                  App::reference->localization);
    int id = 0;
    adapter.CreateResource(record, [&id](int made) { id = made; }, [](const ErrorInfo& e) { ADD_FAILURE() << e.error; });
    ASSERT_TRUE(WaitFor([&id] { return id > 0; }, 2000));

    record.resourceId = id;
    record.questions[0].text = "Which one is red?";
    ZeltorLib::WebAPI().isOffline = true;
    bool edited = false;
    adapter.EditResource(record, [&edited] { edited = true; }, [](const ErrorInfo& e) { ADD_FAILURE() << e.error; }, {});
    ASSERT_TRUE(WaitFor([&edited] { return edited; }, 2000));
    ZeltorLib::WebAPI().isOffline = false;

    std::vector<std::string> kinds;
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& db, zeltor::service::MediaStore& media) {
        const auto kindOf = [&media](const std::string& name) {
            auto item = media.Load(name);
            return item ? zeltor::service::MediaStore::ContentTypeOf(item->bytes) : "(" + name + ")";
        };
        kinds.push_back(kindOf(db.QueryText("SELECT image FROM questions WHERE title = ?", "Which one is red?").value_or("")));
        kinds.push_back(kindOf(db.QueryText("SELECT sound FROM questions WHERE title = ?", "Which one is red?").value_or("")));
        kinds.push_back(kindOf(db.QueryText("SELECT icon FROM answers WHERE text = ? ORDER BY id DESC", "apple").value_or("")));
        kinds.push_back(kindOf(db.QueryText("SELECT sound FROM answers WHERE text = ? ORDER BY id DESC", "apple").value_or("")));
    });
    EXPECT_EQ(kinds, (std::vector<std::string>{"image/png", "audio/wav", "image/png", "audio/wav"}));
}

TEST_F(CreateResourceRoadTest, OfflineANewResourceGoesToTheDeviceWithNoApprovalOffer) {
    App::reference->Part<AppScreens>().screenManager->ChangeTo(ResourceListScreen::kName);
    ASSERT_TRUE(WaitFor([this] { return ListShown(); }));
    engine::net::Reachability::SetMode(engine::net::ReachabilityMode::NotReachable);
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/TopBar/CreateButton"));
    ASSERT_TRUE(WaitFor([this] { return EditorReady(); }));
    ASSERT_TRUE(Ui().Type(kScreen + "ResourceTitle", "Device quiz"));
    ASSERT_TRUE(Ui().Type(kScreen + "ResourceDescription", "No network"));
    ASSERT_TRUE(Ui().Click(kScreen + "ContinueButton"));
    FillQuestion("Offline?", "yes", "no");
    ASSERT_TRUE(Ui().Click(kScreen + "QuestionsPanel/FinishButton"));
    std::optional<ZeltorKorvo::Models::Resource> stored;
    ASSERT_TRUE(WaitFor([&stored] {
        ZeltorLib::localStorage().GetLocalResources(
            [&stored](const ZeltorKorvo::Models::ResourceList& list) {
                for (const auto& r : list.Resources) {
                    if (r.title == "Device quiz") stored = r;
                }
            },
            0, 1);
        return stored.has_value();
    }));
    EXPECT_GE(stored->id, 1000);
    ASSERT_EQ(stored->questions.size(), 1u);
    EXPECT_EQ(stored->questions[0].title, "Offline?");
    EXPECT_EQ(stored->questions[0].answer.size(), 2u);
    EXPECT_EQ(RequestsTo("api/create_resource/"), 0);
    h.StepSeconds(CreateResourceScreen::kSubmitQuestionDelay + 0.5f);
    EXPECT_FALSE(Editor()->confirmationPopup->Popup->activeSelf());

    // Editing the resource that lives only on the device writes it again under its id and
    // sends nothing to the service.
    ASSERT_TRUE(WaitFor([this] { return ListShown(); }));
    const int deviceId = stored->id;
    App::reference->persistance->SaveEditData(ZeltorKorvoGames::ResourceConverter::ConvertToNewResource(*stored));
    Editor()->SetComingFrom(List());
    Screens()->ChangeTo(Editor());
    ASSERT_TRUE(WaitFor([this] { return EditorReady() && Editor()->presenter()->resourceData != nullptr; }));
    EXPECT_EQ(Editor()->resourceTitle->text(), "Device quiz");
    // Typing goes on after the title that is there.
    ASSERT_TRUE(Ui().Type(kScreen + "ResourceTitle", ", edited"));
    ASSERT_TRUE(Ui().Click(kScreen + "ContinueButton"));
    ASSERT_EQ(Editor()->questionsPopup->QuestionCount(), 1);
    ASSERT_TRUE(Ui().Click(kScreen + "QuestionsPanel/FinishButton"));
    ASSERT_TRUE(WaitFor([this] { return ListShown(); })) << PopupText();
    auto again = ZeltorLib::localStorage().GetLocalResource(deviceId);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->title, "Device quiz, edited");
    ASSERT_EQ(again->questions.size(), 1u);
    EXPECT_EQ(again->questions[0].title, "Offline?");
    EXPECT_EQ(RequestsTo("api/edit_resource/"), 0);
}

TEST_F(CreateResourceRoadTest, ASparkResourceCompletesItsTaskOnlyOnSuccessAndTheNextOpeningIsPlain) {
    // The completion is refused: the save says so and stays on the editor.
    zeltor::service::FaultRule refused;
    refused.path = "api/v2/complete_assignment/*";
    refused.status = 500;
    refused.times = 1;
    server.faults().Add(refused);
    h.ExpectLog(engine::LogLevel::Error, "500");
    App::reference->Part<AppScreens>().screenManager->ChangeTo(ResourceListScreen::kName);
    ASSERT_TRUE(WaitFor([this] { return ListShown(); }));
    Editor()->SetSparkId(77);
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/TopBar/CreateButton"));
    ASSERT_TRUE(WaitFor([this] { return EditorReady(); }));
    EXPECT_EQ(Editor()->presenter()->sparkId, 77);
    ASSERT_TRUE(Ui().Type(kScreen + "ResourceTitle", "For the task"));
    ASSERT_TRUE(Ui().Type(kScreen + "ResourceDescription", "Answers spark 77"));
    ASSERT_TRUE(Ui().Click(kScreen + "ContinueButton"));
    FillQuestion("Task?", "done", "not yet");
    ASSERT_TRUE(Ui().Click(kScreen + "QuestionsPanel/FinishButton"));
    ASSERT_TRUE(WaitFor([] { return SimplePopup::instance && SimplePopup::instance->Popup->activeSelf(); }, 2000));
    EXPECT_EQ(SimplePopup::instance->popupTitle->text(), "Error:");
    EXPECT_EQ(RequestsTo("api/v2/complete_assignment/77/"), 1);
    EXPECT_EQ(Screens()->GetCurrentScreen(), Editor());

    // Another try with the completion accepted returns to the list.
    ASSERT_TRUE(WaitFor([] { return Idle(); }));
    ASSERT_TRUE(Ui().Click("Canvas/SimplePopup/Panel/Card/OkButton"));
    h.StepSeconds(SimplePopup::kCloseSeconds + 0.1f);
    zeltor::service::FaultRule accepted;
    accepted.path = "api/v2/complete_assignment/*";
    accepted.status = 200;
    accepted.body = "{}";
    accepted.times = 1;
    server.faults().Add(accepted);
    ASSERT_TRUE(Ui().Click(kScreen + "ContinueButton"));
    ASSERT_TRUE(Editor()->questionsPopup->gameObject()->activeSelf());
    ASSERT_TRUE(Ui().Click(kScreen + "QuestionsPanel/FinishButton"));
    ASSERT_TRUE(WaitFor([this] { return ListShown(); }, 2000)) << PopupText();
    EXPECT_EQ(RequestsTo("api/v2/complete_assignment/77/"), 2);

    // The next opening without a task makes a plain resource.
    h.StepSeconds(CreateResourceScreen::kSubmitQuestionDelay + 0.2f);
    ASSERT_TRUE(Ui().Click("Canvas/CreateResourceConfirmation/Panel/Card/NoButton"));
    h.StepSeconds(SimplePopup::kCloseSeconds + 0.1f);
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/TopBar/CreateButton"));
    ASSERT_TRUE(WaitFor([this] { return EditorReady(); }));
    EXPECT_EQ(Editor()->presenter()->sparkId, 0);
    EXPECT_EQ(Editor()->presenter()->resourceData->sparkId, 0);
    EXPECT_TRUE(Editor()->resourceTitle->text().empty());
}

TEST_F(CreateResourceRoadTest, ASaveWhoseRequestGetsNoReplyEnds) {
    OpenEditorAndFillHeader("Lost on the way");
    FillQuestion("Anyone?", "yes", "no");
    zeltor::service::FaultRule drop;
    drop.path = "api/create_resource/*";
    drop.drop = true;
    server.faults().Add(drop);
    h.ExpectLog(engine::LogLevel::Error, "Received no data in response");
    ASSERT_TRUE(Ui().Click(kScreen + "QuestionsPanel/FinishButton"));
    const std::string noReply = App::reference->localization->GetText("no_connection");
    ASSERT_TRUE(WaitFor([&noReply] {
        return SimplePopup::instance && SimplePopup::instance->Popup->activeSelf() &&
               SimplePopup::instance->PopupBody->text() == noReply;
    }, 2000)) << PopupText();
    EXPECT_EQ(Screens()->GetCurrentScreen(), Editor());
    EXPECT_EQ(Editor()->resourceTitle->text(), "Lost on the way");
    EXPECT_EQ(Editor()->presenter()->resourceData->questions.size(), 1u);
}

TEST_F(CreateResourceRoadTest, EditingWaitsForTheResourceBeforeContinueActs) {
    // A seeded Quizmore resource of the service, held back until the test lets it go.
    App::reference->Part<AppScreens>().screenManager->ChangeTo(ResourceListScreen::kName);
    ASSERT_TRUE(WaitFor([this] { return ListShown() && !List()->zeltorPooledScroll->data().empty(); }));
    const ZeltorKorvoGames::Core::Resource shown = List()->zeltorPooledScroll->data().front().resource;
    zeltor::service::FaultRule hold;
    hold.path = "api/resources_info/*";
    hold.hold = true;
    server.faults().Add(hold);
    App::reference->persistance->SaveEditData(shown);
    Editor()->SetComingFrom(List());
    Screens()->ChangeTo(Editor());
    ASSERT_TRUE(WaitFor([this] { return server.faults().HeldCount("api/resources_info/*") == 1; }));
    Settle(5);
    EXPECT_EQ(Editor()->presenter()->resourceData, nullptr);
    EXPECT_FALSE(Editor()->continueButton->interactable());
    server.faults().Release("api/resources_info/*");
    ASSERT_TRUE(WaitFor([this] { return EditorReady() && Editor()->presenter()->resourceData != nullptr; }));
    EXPECT_EQ(Editor()->presenter()->resourceData->resourceId, shown.id);
    EXPECT_EQ(Editor()->presenter()->resourceData->gameId, GameID::quizmore);
    EXPECT_EQ(Editor()->resourceTitle->text(), shown.title);
    EXPECT_FALSE(Editor()->presenter()->resourceData->questions.empty());
}

}  // namespace
