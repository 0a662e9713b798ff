// An answer's picture and sound, and the resource's own sound, by clicks on the menu scene,
// saved to the stand-in service, which then holds a PNG and a WAV; made offline, an answer's
// picture still reaches the service as a picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/src/authoring/offline_switch.h"
#include "tests/src/authoring/question_media_road.h"

namespace {

using ZeltorKorvo::RecordAudio;
using ZeltorKorvo::Panels::CreateGameWindow;
using ZeltorKorvo::Panels::CreateQuestionWindow;
using ZeltorKorvo::Panels::QuestionItem;
using authoringtest::kBrowser;
using authoringtest::kHeader;
using authoringtest::kPopup;
using authoringtest::kRow;
using authoringtest::QuestionMediaRoad;

TEST_F(QuestionMediaRoad, AnAnswerTakesAPictureAndASoundThatReachTheServiceAndComeBackOnEdit) {
    ASSERT_NO_FATAL_FAILURE(StartGame("Balloon fruit", "Burstly"));
    QuestionItem* row = Questions()->questionItems[0].Get();
    ASSERT_NE(row, nullptr);
    ASSERT_FALSE(row->answerItems.empty());
    ZeltorKorvo::Panels::AnswerItem* answer = row->answerItems[0].Get();
    ASSERT_TRUE(answer->imageImporterButton->gameObject()->activeInHierarchy());
    ASSERT_TRUE(answer->audioRecorder->gameObject()->activeInHierarchy());
    ASSERT_NO_FATAL_FAILURE(GiveTheFirstAnswerMedia(22050));
    EXPECT_TRUE(answer->hasImage);
    ASSERT_TRUE(answer->itemSprite);
    EXPECT_FLOAT_EQ(answer->itemSprite->rect().width, 60.0f);
    EXPECT_TRUE(answer->imageThumbnail->gameObject()->activeSelf());
    EXPECT_EQ(answer->audioRecorder->currentState, RecordAudio::State::READY_TO_PLAY);
    // Online the record carries the picture as PNG data and the sound as WAV data.
    const ZeltorKorvo::Models::Answer record = answer->GetAnswer();
    EXPECT_EQ(record.icon.rfind("base64", 0), 0u);
    EXPECT_EQ(record.sound.rfind("base64", 0), 0u);

    row->textField->SetText("Which is green?");
    for (const auto& a : row->answerItems) a->SetText(a->isCorrect ? "Kiwi" : "Plum");
    ASSERT_TRUE(ui->Click("Canvas/CreateQuestionWindow/BottomBar/SaveAndFinishButton"));
    ASSERT_TRUE(WaitFor([] { return Current(Db().GameListWindow) && !Active(Db().LoadingWidget); }));
    EXPECT_EQ(StoredKind("SELECT icon FROM answers WHERE text = ?", "Kiwi"), "image/png");
    EXPECT_EQ(StoredKind("SELECT sound FROM answers WHERE text = ?", "Kiwi"), "audio/wav");
    EXPECT_EQ(StoredKind("SELECT icon FROM answers WHERE text = ?", "Plum"), "");
    const std::string id = StoredText("SELECT id FROM resources WHERE title = ?", "Balloon fruit");
    ASSERT_FALSE(id.empty());

    // Edited again, the answer row brings back its picture and its sound.
    ZeltorKorvo::Models::Resource handed;
    handed.id = std::stoi(id);
    Header()->ResetUI();
    ZeltorKorvo::ZeltorLibUI::WindowManager->ChangeTo(Db().CreateGameWindow.Get());
    Header()->SetResource(handed);
    ASSERT_TRUE(WaitFor([] { return !Active(Db().LoadingWidget) && Header()->title->text() == "Balloon fruit"; }));
    ASSERT_TRUE(ui->Click(std::string(kHeader) + "AddQuestionsButton"));
    ASSERT_TRUE(WaitFor([] { return !Active(Db().LoadingWidget) && Questions()->questionItems.size() == 1u; }));
    QuestionItem* edited = Questions()->questionItems[0].Get();
    ZeltorKorvo::Panels::AnswerItem* kiwi = nullptr;
    for (const auto& a : edited->answerItems) {
        if (a && a->GetText() == "Kiwi") kiwi = a.Get();
    }
    ASSERT_NE(kiwi, nullptr);
    ASSERT_TRUE(WaitFor([kiwi] { return kiwi->itemSprite && kiwi->audioRecorder->HasAudioClip(); }));
    EXPECT_FLOAT_EQ(kiwi->itemSprite->rect().width, 60.0f);
    EXPECT_EQ(kiwi->recording->Samples(), 22050);
    EXPECT_TRUE(kiwi->imageThumbnail->gameObject()->activeSelf());
}

// Made offline, an answer's picture is kept as a file on the device; what reaches the
// service when the resource is uploaded is the picture itself, not that file's name.
TEST_F(QuestionMediaRoad, AnAnswerPictureMadeOfflineReachesTheServiceAsAPicture) {
    ASSERT_NO_FATAL_FAILURE(StartGame("Offline fruit", "Burstly"));
    QuestionItem* row = Questions()->questionItems[0].Get();
    ASSERT_NO_FATAL_FAILURE(GiveTheFirstAnswerMedia(8000));
    row->textField->SetText("Which is yellow?");
    for (const auto& a : row->answerItems) a->SetText(a->isCorrect ? "Banana" : "Grape");
    ASSERT_TRUE(zeltor_test::GoOfflineOnceAnswered(*this));
    ASSERT_TRUE(ui->Click("Canvas/CreateQuestionWindow/BottomBar/SaveAndFinishButton"));
    ASSERT_TRUE(WaitFor([] { return Current(Db().GameListWindow); }));
    std::optional<ZeltorKorvo::Models::Resource> local;
    for (const auto& entry : std::filesystem::directory_iterator(Storage::LocalStorage::JsonPath())) {
        auto stored = ZeltorKorvo::ZeltorLib::localStorage().GetLocalResource(std::atoi(entry.path().stem().string().c_str()));
        if (stored && stored->title == "Offline fruit") local = stored;
    }
    ASSERT_TRUE(local.has_value());
    ASSERT_EQ(local->questions.size(), 1u);
    std::string icon;
    for (const auto& a : local->questions[0].answer) {
        if (a.text == "Banana") icon = a.icon;
    }
    // On the device the picture is a file of the offline images folder.
    ASSERT_NE(icon.find("_AnswerImage_"), std::string::npos) << icon;
    EXPECT_TRUE(std::filesystem::exists(icon)) << icon;

    engine::net::Reachability::SetMode(engine::net::ReachabilityMode::Reachable);
    ZeltorKorvo::ZeltorLib::WebAPI().isOffline = false;
    bool done = false;
    auto uploader = ZeltorKorvo::ZeltorLib::localStorage().Upload(*local, [&done] { done = true; },
                                                                 [](engine::net::WebRequest*) { ADD_FAILURE() << "upload failed"; });
    ASSERT_TRUE(uploader);
    ASSERT_TRUE(WaitFor([&done] { return done; }, 2000));
    EXPECT_EQ(StoredKind("SELECT icon FROM answers WHERE text = ?", "Banana"), "image/png");
    EXPECT_EQ(StoredKind("SELECT sound FROM answers WHERE text = ?", "Banana"), "audio/wav");
}

// The header's own sound: recorded in the create game window, saved with the resource and
// brought back when the resource is edited.
TEST_F(QuestionMediaRoad, TheResourcesSoundIsRecordedSavedAndBroughtBack) {
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher"));
    ASSERT_NO_FATAL_FAILURE(OpenGameList());
    ASSERT_TRUE(ui->Click("Canvas/GameListWindow/TopBar/CreateGameButton"));
    ASSERT_TRUE(WaitFor([] { return !Header()->gradeIDs.empty(); }));
    ASSERT_TRUE(Header()->audioRecorder);
    ASSERT_TRUE(ui->Click(std::string(kHeader) + "Recorder/RecordButton"));
    ASSERT_EQ(Header()->audioRecorder->currentState, RecordAudio::State::RECORDING);
    std::vector<float> sound(11025, 0.3f);
    mic->Feed(sound);
    ASSERT_TRUE(ui->Click(std::string(kHeader) + "Recorder/RecordButton"));
    EXPECT_EQ(Header()->audioRecorder->currentState, RecordAudio::State::READY_TO_PLAY);
    ASSERT_TRUE(ui->Type(std::string(kHeader) + "GameTitle", "Sounding game"));
    ASSERT_TRUE(ui->Type(std::string(kHeader) + "Description", "With a sound"));
    ASSERT_TRUE(ui->Click(std::string(kHeader) + "AddQuestionsButton"));
    ASSERT_TRUE(Current(Db().CreateQuestionWindow));
    h->StepFrames(2);
    QuestionItem* row = Questions()->questionItems[0].Get();
    row->textField->SetText("Loud?");
    for (const auto& a : row->answerItems) a->SetText(a->isCorrect ? "Yes" : "No");
    ASSERT_TRUE(ui->Click("Canvas/CreateQuestionWindow/BottomBar/SaveAndFinishButton"));
    ASSERT_TRUE(WaitFor([] { return Current(Db().GameListWindow) && !Active(Db().LoadingWidget); }));
    EXPECT_EQ(StoredKind("SELECT sound FROM resources WHERE title = ?", "Sounding game"), "audio/wav");
    const std::string id = StoredText("SELECT id FROM resources WHERE title = ?", "Sounding game");
    ASSERT_FALSE(id.empty());

    // A fresh form has no sound; the edited resource brings its own back.
    ZeltorKorvo::ZeltorLibUI::WindowManager->ChangeTo(Db().CreateGameWindow.Get());
    EXPECT_FALSE(Header()->audioRecorder->HasAudioClip());
    ZeltorKorvo::Models::Resource handed;
    handed.id = std::stoi(id);
    Header()->SetResource(handed);
    ASSERT_TRUE(WaitFor([] { return Header()->audioRecorder->HasAudioClip() && !Active(Db().LoadingWidget); }));
    EXPECT_EQ(Header()->audioRecorder->GetAudioClip()->Samples(), 11025);
}

}  // namespace
