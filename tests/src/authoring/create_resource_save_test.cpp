// The screen UI's resource editor when a save fails, by clicks against the stand-in
// service: a failed question, saving again after it, and a save that gets no reply.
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
#include "src/authoring/screens/add_question_panel.h"
#include "src/authoring/screens/create_resource_adapter.h"
#include "src/authoring/screens/create_resource_screen.h"
#include "src/core/app.h"
#include "src/core/zeltor_lib.h"
#include "src/data/resource.h"
#include "engine/media/audio_clip.h"
#include "src/ui/screen_manager.h"
#include "src/ui/simple_popup.h"
#include "src/web/web_api.h"
#include "service/database.h"
#include "service/media_store.h"
#include "tests/src/authoring/create_resource_road.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using ZeltorKorvoGames::UI::Screens::CreateResourceScreen;
using ZeltorKorvoGames::UI::Screens::GameID;
using ZeltorKorvoGames::UI::Screens::ResourceListScreen;

using authoringtest::CreateResourceRoadTest;

// One of the two question requests is answered with 500. The editor has to stay open with
// everything the teacher typed, so that saving can be tried again.
TEST_F(CreateResourceRoadTest, AFailedQuestionFailsTheSaveAndKeepsTheQuestions) {
    OpenEditorAndFillHeader("Half saved");
    FillQuestion("One?", "1", "2");
    FillQuestion("Two?", "2", "3");
    zeltor::service::FaultRule rule;
    rule.path = "api/create_question/*";
    rule.status = 500;
    // Good for one use: with two questions to send, one request fails and the other is left alone.
    rule.times = 1;
    server.faults().Add(rule);
    h.ExpectLog(engine::LogLevel::Error, "500");
    ASSERT_TRUE(Ui().Click(kScreen + "QuestionsPanel/FinishButton"));
    // The instance is tested first because the popup may not exist yet, and the text is compared
    // so that another message does not end the wait.
    ASSERT_TRUE(WaitFor([] {
        return SimplePopup::instance && SimplePopup::instance->Popup->activeSelf() &&
               SimplePopup::instance->PopupBody->text() == CreateResourceAdapter::kBatchError;
    }, 2000));
    EXPECT_EQ(Screens()->GetCurrentScreen(), Editor());
    // Fatal on null, since the next line reads through the pointer.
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
    // Used up during the first save, so the second one meets no fault.
    rule.times = 1;
    server.faults().Add(rule);
    h.ExpectLog(engine::LogLevel::Error, "500");
    ASSERT_TRUE(Ui().Click(kScreen + "QuestionsPanel/FinishButton"));
    ASSERT_TRUE(WaitFor([] {
        return SimplePopup::instance && SimplePopup::instance->Popup->activeSelf() &&
               SimplePopup::instance->PopupBody->text() == CreateResourceAdapter::kBatchError;
    }, 2000));
    // The message alone does not show that loading is over, so that is waited for before the click
    // on OK. Time is then stepped past the popup's closing before the editor's own buttons are
    // used.
    ASSERT_TRUE(WaitFor([] { return Idle(); }));
    ASSERT_TRUE(Ui().Click("Canvas/SimplePopup/Panel/Card/OkButton"));
    h.StepSeconds(SimplePopup::kCloseSeconds + 0.1f);
    // One create request so far; the same count after the second save, next to one edit request,
    // shows that the second went out as an edit.
    ASSERT_EQ(RequestsTo("api/create_resource/"), 1);
    ASSERT_TRUE(Ui().Click(kScreen + "ContinueButton")) << PopupText();
    ASSERT_TRUE(Editor()->questionsPopup->gameObject()->activeSelf()) << PopupText();
    ASSERT_TRUE(Ui().Click(kScreen + "QuestionsPanel/FinishButton"));
    // The list may be shown before the new card is in it, so the title is waited for too; ListedId
    // gives 0 until then.
    ASSERT_TRUE(WaitFor([this] { return ListShown() && ListedId("Saved twice") > 0; }, 2000)) << PopupText();
    EXPECT_EQ(RequestsTo("api/create_resource/"), 1);
    EXPECT_EQ(RequestsTo("api/edit_resource/"), 1);
    std::int64_t made = 0;
    // Counted in the service's own store, where a second resource with the title would make it 2.
    // No result at all becomes 0, which fails as well.
    zeltor_test::WithServiceStore(server, [&made](zeltor::service::Database& db, zeltor::service::MediaStore&) {
        made = db.QueryInt("SELECT COUNT(*) FROM resources WHERE title = ? AND deleted = 0", "Saved twice").value_or(0);
    });
    EXPECT_EQ(made, 1);
    auto stored = Fetch(ListedId("Saved twice"));
    ASSERT_TRUE(stored.has_value());
    // Three questions would mean that the one that arrived was made again; a single one, that the
    // failed question was not sent again.
    ASSERT_EQ(stored->questions.size(), 2u);
    EXPECT_EQ(stored->questions[0].title, "One?");
    EXPECT_EQ(stored->questions[1].title, "Two?");
}

// Here the request that makes the resource is itself dropped, so no id comes back. The save must
// still end, with the connection message, and leave the title and the question in the editor.
TEST_F(CreateResourceRoadTest, ASaveWhoseRequestGetsNoReplyEnds) {
    OpenEditorAndFillHeader("Lost on the way");
    FillQuestion("Anyone?", "yes", "no");
    zeltor::service::FaultRule drop;
    drop.path = "api/create_resource/*";
    drop.drop = true;
    server.faults().Add(drop);
    h.ExpectLog(engine::LogLevel::Error, "Received no data in response");
    ASSERT_TRUE(Ui().Click(kScreen + "QuestionsPanel/FinishButton"));
    // Taken from the app's localization, so the comparison does not depend on the language that is
    // set.
    const std::string noReply = App::reference->localization->GetText("no_connection");
    ASSERT_TRUE(WaitFor([&noReply] {
        return SimplePopup::instance && SimplePopup::instance->Popup->activeSelf() &&
               SimplePopup::instance->PopupBody->text() == noReply;
    }, 2000)) << PopupText();
    EXPECT_EQ(Screens()->GetCurrentScreen(), Editor());
    EXPECT_EQ(Editor()->resourceTitle->text(), "Lost on the way");
    EXPECT_EQ(Editor()->presenter()->resourceData->questions.size(), 1u);
}

}  // namespace
