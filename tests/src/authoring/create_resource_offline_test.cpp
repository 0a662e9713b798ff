// The screen UI's resource editor offline, by clicks against the stand-in service: an edit
// sent while the web client counts as offline, and a new resource kept on the device.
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
#include "src/core/resource_converter.h"
#include "src/core/zeltor_lib.h"
#include "src/data/resource.h"
#include "src/resources/screens/resource_list_screen.h"
#include "src/storage/local_storage.h"
#include "src/ui/app_screens.h"
#include "src/ui/confirmation_popup.h"
#include "src/ui/ui_layout.h"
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
    // The question and the right answer each carry a picture and a sound, the wrong answer
    // neither; these four media fields are what the end of the test reads back.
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
    // Driving the adapter directly with the running app's services, not through the screen, lets
    // the test switch the web client between the create and the edit.
    CreateResourceAdapter adapter(&ZeltorLib::WebAPI(), &ZeltorLib::localStorage(), App::reference->networkService,
                                  App::reference->localization);
    // Stays 0 until the create's callback leaves the new id here, which is what the wait looks
    // for. A failure is recorded with its text.
    int id = 0;
    adapter.CreateResource(record, [&id](int made) { id = made; }, [](const ErrorInfo& e) { ADD_FAILURE() << e.error; });
    ASSERT_TRUE(WaitFor([&id] { return id > 0; }, 2000));

    // The id makes the edit land on the resource just created. The changed question text gives the
    // edit's row a title of its own, so the question queries below cannot pick up what the create
    // wrote.
    record.resourceId = id;
    record.questions[0].text = "Which one is red?";
    // Set after the create has completed, so that the edit runs with the flag on and the create
    // did not. Reachability is left alone here: this is the web client's own view of being
    // offline.
    ZeltorLib::WebAPI().isOffline = true;
    bool edited = false;
    adapter.EditResource(record, [&edited] { edited = true; }, [](const ErrorInfo& e) { ADD_FAILURE() << e.error; }, {});
    ASSERT_TRUE(WaitFor([&edited] { return edited; }, 2000));
    ZeltorLib::WebAPI().isOffline = false;

    std::vector<std::string> kinds;
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& db, zeltor::service::MediaStore& media) {
        // The type is read from the stored bytes, not from the name. A name the media store cannot
        // load comes back in parentheses, so a failed comparison prints what the field really
        // held.
        const auto kindOf = [&media](const std::string& name) {
            auto item = media.Load(name);
            return item ? zeltor::service::MediaStore::ContentTypeOf(item->bytes) : "(" + name + ")";
        };
        kinds.push_back(kindOf(db.QueryText("SELECT image FROM questions WHERE title = ?", "Which one is red?").value_or("")));
        kinds.push_back(kindOf(db.QueryText("SELECT sound FROM questions WHERE title = ?", "Which one is red?").value_or("")));
        // The answer text is the same in the create and the edit, so it cannot tell their rows
        // apart as the question title does; ordering by falling id puts the latest one first.
        kinds.push_back(kindOf(db.QueryText("SELECT icon FROM answers WHERE text = ? ORDER BY id DESC", "apple").value_or("")));
        kinds.push_back(kindOf(db.QueryText("SELECT sound FROM answers WHERE text = ? ORDER BY id DESC", "apple").value_or("")));
    });
    EXPECT_EQ(kinds, (std::vector<std::string>{"image/png", "audio/wav", "image/png", "audio/wav"}));
}

TEST_F(CreateResourceRoadTest, OfflineANewResourceGoesToTheDeviceWithNoApprovalOffer) {
    App::reference->Part<AppScreens>().screenManager->ChangeTo(ResourceListScreen::kName);
    ASSERT_TRUE(WaitFor([this] { return ListShown(); }));
    // Switched after the list has been shown and before the editor opens, and not switched back in
    // this test: the later edit runs without a network as well.
    engine::net::Reachability::SetMode(engine::net::ReachabilityMode::NotReachable);
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/TopBar/CreateButton"));
    ASSERT_TRUE(WaitFor([this] { return EditorReady(); }));
    ASSERT_TRUE(Ui().Type(kScreen + "ResourceTitle", "Device quiz"));
    ASSERT_TRUE(Ui().Type(kScreen + "ResourceDescription", "No network"));
    ASSERT_TRUE(Ui().Click(kScreen + "ContinueButton"));
    FillQuestion("Offline?", "yes", "no");
    ASSERT_TRUE(Ui().Click(kScreen + "QuestionsPanel/FinishButton"));
    std::optional<ZeltorKorvo::Models::Resource> stored;
    // Each poll asks the device store again, because the save may not be written yet when the
    // first one runs. The callback fills stored, which outlives the wait, and the poll succeeds
    // once the title has turned up.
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
    // That nothing appears can be judged only after the delay has passed, hence half a second more
    // than kSubmitQuestionDelay; an earlier check would hold even if the offer were still to come.
    h.StepSeconds(CreateResourceScreen::kSubmitQuestionDelay + 0.5f);
    EXPECT_FALSE(Editor()->confirmationPopup->Popup->activeSelf());

    // Editing the resource that lives only on the device writes it again under its id and
    // sends nothing to the service.
    ASSERT_TRUE(WaitFor([this] { return ListShown(); }));
    const int deviceId = stored->id;
    // The record has to be stored before the screen changes, so that the editor finds it when it
    // opens.
    App::reference->persistance->SaveEditData(ZeltorKorvoGames::ResourceConverter::ConvertToNewResource(*stored));
    Editor()->SetComingFrom(List());
    Screens()->ChangeTo(Editor());
    // EditorReady does not cover the record, so its arrival is waited for as well before the title
    // is read.
    ASSERT_TRUE(WaitFor([this] { return EditorReady() && Editor()->presenter()->resourceData != nullptr; }));
    EXPECT_EQ(Editor()->resourceTitle->text(), "Device quiz");
    // Typing goes on after the title that is there.
    ASSERT_TRUE(Ui().Type(kScreen + "ResourceTitle", ", edited"));
    ASSERT_TRUE(Ui().Click(kScreen + "ContinueButton"));
    // FillQuestion is not called in this half, so the one question must have come from the stored
    // resource.
    ASSERT_EQ(Editor()->questionsPopup->QuestionCount(), 1);
    ASSERT_TRUE(Ui().Click(kScreen + "QuestionsPanel/FinishButton"));
    ASSERT_TRUE(WaitFor([this] { return ListShown(); })) << PopupText();
    // Looked up by the first save's id: a copy written under a new id would leave the old title
    // here.
    auto again = ZeltorLib::localStorage().GetLocalResource(deviceId);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->title, "Device quiz, edited");
    ASSERT_EQ(again->questions.size(), 1u);
    EXPECT_EQ(again->questions[0].title, "Offline?");
    EXPECT_EQ(RequestsTo("api/edit_resource/"), 0);
}

}  // namespace
