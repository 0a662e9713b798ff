// The screen UI's resource editor by clicks against the stand-in service: made with the
// registry's services, a resource created and edited, a spark's task completed only on
// success, and editing that waits for its resource.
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
#include "src/authoring/screens/create_resource_screen.h"
#include "src/authoring/screens/question_card_create.h"
#include "src/core/app.h"
#include "src/core/localization_manger.h"
#include "src/core/zeltor_lib.h"
#include "src/data/resource.h"
#include "src/resources/screens/resource_list_screen.h"
#include "src/resources/screens/zeltor_scroll.h"
#include "src/ui/app_screens.h"
#include "src/ui/confirmation_popup.h"
#include "src/ui/ui_layout.h"
#include "engine/media/audio_clip.h"
#include "src/ui/screen_manager.h"
#include "src/ui/simple_popup.h"
#include "src/web/web_api.h"
#include "tests/src/authoring/create_resource_road.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using ZeltorKorvoGames::UI::Screens::CreateResourceScreen;
using ZeltorKorvoGames::UI::Screens::GameID;
using ZeltorKorvoGames::UI::Screens::ResourceListScreen;

using authoringtest::CreateResourceRoadTest;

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
    // This one service is looked up in the AppAuthoring part of the registry; the other four are
    // taken from the registry itself.
    EXPECT_EQ(presenter->createResourceService, registry->Part<AppAuthoring>().createResourceService);
    EXPECT_EQ(presenter->gradesService, registry->gradesSubjectService);
    ASSERT_TRUE(presenter->isOnline);
    EXPECT_TRUE(presenter->isOnline());
    ASSERT_TRUE(editor->questionsPopup);
    EXPECT_EQ(editor->questionsPopup->localization, registry->localization);

    // A fatal failure inside the helper would end only the helper; the macro ends this test too.
    ASSERT_NO_FATAL_FAILURE(OpenEditorAndFillHeader("Shapes of the panel"));
    EXPECT_EQ(editor->questionsPopup->createQuestionsTitle->text(), LocalizationManger::Localize("create_questions"));
    // The line above would also pass if Localize handed back the bare key, so the title must
    // differ from the key as well.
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
    // Compares the two orders with each other, so the service may number them from where it likes
    // as long as the sequence is kept.
    EXPECT_LT(stored->questions[0].order, stored->questions[1].order);
    // The question about submitting it for approval comes a moment later.
    h.StepSeconds(CreateResourceScreen::kSubmitQuestionDelay + 0.2f);
    EXPECT_TRUE(Editor()->confirmationPopup->Popup->activeSelf());
    // The submission question and the later delete question use the same popup, so this one is
    // answered and given time to close before editing starts.
    ASSERT_TRUE(Ui().Click("Canvas/CreateResourceConfirmation/Panel/Card/NoButton"));
    h.StepSeconds(0.5f);

    // Editing: the detail's edit opens it on the resource, with its language and
    // questions; deleting the first question is sent once the edit is saved.
    ZeltorKorvoGames::Core::Resource edited;
    // Carries just id, game and title. The language and the two questions expected below are not
    // in it, so they have to be loaded by the editor.
    edited.id = id;
    edited.gameID = GameID::quizmore;
    edited.title = "Clicked quiz";
    App::reference->persistance->SaveEditData(edited);
    Editor()->SetComingFrom(List());
    Screens()->ChangeTo(Editor());
    // Opening starts a load, and resourceData stays null until the answer comes, so both
    // conditions are needed before the fields are read.
    ASSERT_TRUE(WaitFor([this] { return EditorReady() && Editor()->presenter()->resourceData != nullptr; }));
    EXPECT_FALSE(Editor()->gamesDropdown->interactable());
    // The dropdown counts from zero: the stored language 2 is shown at position 1.
    EXPECT_EQ(Editor()->languageDropdown->value(), 1);
    EXPECT_EQ(Editor()->resourceTitle->text(), "Clicked quiz");
    ASSERT_TRUE(Ui().Click(kScreen + "ContinueButton"));
    ASSERT_EQ(Editor()->questionsPopup->QuestionCount(), 2);
    // Called on the centre card, which is the first question here, as the surviving title at the
    // end shows. The card goes once Yes is clicked, taking the count from 2 to 1.
    Editor()->questionsPopup->questionCardCenter->DeleteThis();
    ASSERT_TRUE(Ui().Click("Canvas/CreateResourceConfirmation/Panel/Card/YesButton"));
    EXPECT_EQ(Editor()->questionsPopup->QuestionCount(), 1);
    h.StepSeconds(SimplePopup::kCloseSeconds + 0.1f);
    ASSERT_FALSE(Editor()->confirmationPopup->Popup->activeSelf());
    // Going back to the header and on again keeps the deletion.
    ASSERT_TRUE(Ui().Click(kScreen + "QuestionsPanel/TopBar/BackButton"));
    ASSERT_TRUE(Ui().Click(kScreen + "ContinueButton"));
    // Opening the panel again must neither lose the pending id nor add it twice.
    EXPECT_EQ(Editor()->questionsPopup->questionsToDeleteIDs.size(), 1u);
    ASSERT_TRUE(Ui().Click(kScreen + "QuestionsPanel/FinishButton"));
    ASSERT_TRUE(WaitFor([this] { return ListShown(); }, 2000)) << PopupText();
    EXPECT_EQ(RequestsTo("api/delete_question/"), 1);
    auto after = Fetch(id);
    ASSERT_TRUE(after.has_value());
    ASSERT_EQ(after->questions.size(), 1u);
    EXPECT_EQ(after->questions[0].title, "Three and one?");
    // The edit did not touch the language, so saving must leave the stored value as it was.
    EXPECT_EQ(after->language, 2u);
}

TEST_F(CreateResourceRoadTest, ASparkResourceCompletesItsTaskOnlyOnSuccessAndTheNextOpeningIsPlain) {
    // The completion is refused: the save says so and stays on the editor.
    zeltor::service::FaultRule refused;
    // The star matches the id at the end of the path. The rule is good for one request, so it
    // refuses the first attempt and is used up before the second.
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
    // The popup object may not exist yet while waiting, so the pointer is tested before its state
    // is read.
    ASSERT_TRUE(WaitFor([] { return SimplePopup::instance && SimplePopup::instance->Popup->activeSelf(); }, 2000));
    EXPECT_EQ(SimplePopup::instance->popupTitle->text(), "Error:");
    EXPECT_EQ(RequestsTo("api/v2/complete_assignment/77/"), 1);
    // The user stays here with what was typed; the second try below types nothing again.
    EXPECT_EQ(Screens()->GetCurrentScreen(), Editor());

    // Another try with the completion accepted returns to the list.
    ASSERT_TRUE(WaitFor([] { return Idle(); }));
    ASSERT_TRUE(Ui().Click("Canvas/SimplePopup/Panel/Card/OkButton"));
    h.StepSeconds(SimplePopup::kCloseSeconds + 0.1f);
    zeltor::service::FaultRule accepted;
    // The same mechanism serves for success: status 200 with an empty JSON object answers the next
    // completion.
    accepted.path = "api/v2/complete_assignment/*";
    accepted.status = 200;
    accepted.body = "{}";
    accepted.times = 1;
    server.faults().Add(accepted);
    // The retry starts at the header, so Continue has to open the question panel again before
    // Finish can be clicked.
    ASSERT_TRUE(Ui().Click(kScreen + "ContinueButton"));
    ASSERT_TRUE(Editor()->questionsPopup->gameObject()->activeSelf());
    ASSERT_TRUE(Ui().Click(kScreen + "QuestionsPanel/FinishButton"));
    ASSERT_TRUE(WaitFor([this] { return ListShown(); }, 2000)) << PopupText();
    EXPECT_EQ(RequestsTo("api/v2/complete_assignment/77/"), 2);

    // The next opening without a task makes a plain resource.
    h.StepSeconds(CreateResourceScreen::kSubmitQuestionDelay + 0.2f);
    // The successful save brings up the submission question after its delay; it must be answered
    // before the list's Create button is used.
    ASSERT_TRUE(Ui().Click("Canvas/CreateResourceConfirmation/Panel/Card/NoButton"));
    h.StepSeconds(SimplePopup::kCloseSeconds + 0.1f);
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/TopBar/CreateButton"));
    ASSERT_TRUE(WaitFor([this] { return EditorReady(); }));
    // SetSparkId is not called for this opening, so 77 must not linger in the presenter or its
    // record, nor may the old title.
    EXPECT_EQ(Editor()->presenter()->sparkId, 0);
    EXPECT_EQ(Editor()->presenter()->resourceData->sparkId, 0);
    EXPECT_TRUE(Editor()->resourceTitle->text().empty());
}

TEST_F(CreateResourceRoadTest, EditingWaitsForTheResourceBeforeContinueActs) {
    // A seeded Quizmore resource of the service, held back until the test lets it go.
    App::reference->Part<AppScreens>().screenManager->ChangeTo(ResourceListScreen::kName);
    ASSERT_TRUE(WaitFor([this] { return ListShown() && !List()->zeltorPooledScroll->data().empty(); }));
    // Taken by value, so id and title remain for the final comparison after the list has been
    // left.
    const ZeltorKorvoGames::Core::Resource shown = List()->zeltorPooledScroll->data().front().resource;
    zeltor::service::FaultRule hold;
    hold.path = "api/resources_info/*";
    // A held request stays unanswered until Release, which makes the loading state last as long as
    // the checks need.
    hold.hold = true;
    server.faults().Add(hold);
    App::reference->persistance->SaveEditData(shown);
    Editor()->SetComingFrom(List());
    Screens()->ChangeTo(Editor());
    // One held request proves that the editor has asked for the resource; without this wait the
    // checks below could pass before loading had begun.
    ASSERT_TRUE(WaitFor([this] { return server.faults().HeldCount("api/resources_info/*") == 1; }));
    // Gives the editor time to go wrong: if it enabled Continue without the resource, it would
    // show now.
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
