// A question's picture from the gallery (a temp pictures folder) and its sound from the
// recorder (the test is the microphone), by clicks, saved to the stand-in service, which
// then holds a PNG and a WAV that an outside reader opens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/media/microphone.h"
#include "engine/net/reachability.h"
#include "engine/media/null/null_capture_device.h"
#include "engine/media/texture2d.h"
#include "engine/platform/permissions.h"
#include "service/database.h"
#include "service/media_store.h"
#include "src/core/zeltor_lib.h"
#include "src/ui/window_manager.h"
#include "src/authoring/create_game_window.h"
#include "src/authoring/create_question_window.h"
#include "src/authoring/question_image_importer_popup.h"
#include "src/authoring/question_item.h"
#include "src/authoring/answer_item.h"
#include "src/storage/local_storage.h"
#include "src/ui/notification_popup.h"
#include "src/ui/picture_browser_popup.h"
#include "src/ui/record_audio.h"
#include "src/ui/zeltor_lib_ui.h"
#include "tests/src/core/menu_road.h"
#include "tests/src/web/started_program.h"
#include "tests/src/web/web_test_support.h"

namespace {

using ZeltorKorvo::RecordAudio;
using ZeltorKorvo::Panels::CreateGameWindow;
using ZeltorKorvo::Panels::CreateQuestionWindow;
using ZeltorKorvo::Panels::QuestionItem;

constexpr const char* kHeader = "Canvas/CreateGameWindow/";
constexpr const char* kRow = "Canvas/CreateQuestionWindow/Questions/Content/Question/";
constexpr const char* kPopup = "Canvas/QuestionImageImporterPopup/Card/";
constexpr const char* kBrowser = "PictureBrowserCanvas/PictureBrowserPopup/";

void WritePng(const std::string& path, int w, int h, engine::Color32 colour) {
    auto texture = engine::media::Texture2D::Create(w, h);
    texture->Fill(colour);
    const std::vector<std::uint8_t> png = texture->EncodeToPNG();
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

class QuestionMediaRoad : public ::testing::Test, public zeltor_test::MenuRoad {
protected:
    engine::media::NullCaptureDevice* mic = nullptr;
    std::string pictures;

    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        Boot("");
        pictures = h->tempPath() + "/Pictures";
        std::filesystem::create_directories(pictures);
        WritePng(pictures + "/kiwi.png", 60, 30, engine::Color32(30, 160, 60, 255));
        ::setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
        auto device = std::make_unique<engine::media::NullCaptureDevice>();
        mic = device.get();
        engine::media::Microphone::Install(std::move(device));
        for (const char* p : {engine::platform::Permission::kMicrophone, engine::platform::Permission::kExternalStorageRead,
                              engine::platform::Permission::kExternalStorageWrite}) {
            platform->permissions->SetGranted(p, true);
        }
    }
    void TearDown() override {
        engine::net::Reachability::SetMode(engine::net::ReachabilityMode::Reachable);
        ::unsetenv("XDG_PICTURES_DIR");
        engine::media::Microphone::Reset();
    }

    static CreateGameWindow* Header() { return Db().CreateGameWindow->GetComponent<CreateGameWindow>(); }
    static CreateQuestionWindow* Questions() { return Db().CreateQuestionWindow->GetComponent<CreateQuestionWindow>(); }

    void StartGame(const std::string& title, const std::string& game = "") {
        ASSERT_NO_FATAL_FAILURE(SignIn("teacher"));
        if (game.empty()) {
            ASSERT_NO_FATAL_FAILURE(OpenGameList());
        } else {
            ASSERT_TRUE(ui->Click("Canvas/GameSelectionWindow/GameGrid/" + game));
            ASSERT_TRUE(ui->Click("Canvas/GameSelectionWindow/LaunchGameButton"));
            ASSERT_TRUE(WaitFor([] { return Current(Db().GameListWindow) && !Active(Db().LoadingWidget); }));
        }
        ASSERT_TRUE(ui->Click("Canvas/GameListWindow/TopBar/CreateGameButton"));
        ASSERT_TRUE(WaitFor([] { return !Header()->gradeIDs.empty(); }));
        ASSERT_TRUE(ui->Type(std::string(kHeader) + "GameTitle", title));
        ASSERT_TRUE(ui->Type(std::string(kHeader) + "Description", "About " + title));
        ASSERT_TRUE(ui->Click(std::string(kHeader) + "AddQuestionsButton"));
        ASSERT_TRUE(Current(Db().CreateQuestionWindow));
        h->StepFrames(2);
    }

    std::string StoredText(const std::string& sql, const std::string& arg) {
        std::string value;
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
            value = store.QueryText(sql, arg).value_or("");
        });
        return value;
    }
    std::string MediaBytes(const std::string& name) {
        std::string bytes;
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database&, zeltor::service::MediaStore& media) {
            if (auto item = media.Load(name)) bytes = item->bytes;
        });
        return bytes;
    }
    // The kind of the stored media file a column names ("" for none, the value itself in
    // brackets when it names no stored file).
    std::string StoredKind(const std::string& sql, const std::string& arg) {
        std::string kind;
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore& media) {
            const std::string name = store.QueryText(sql, arg).value_or("");
            if (name.empty()) return;
            auto item = media.Load(name);
            kind = item ? zeltor::service::MediaStore::ContentTypeOf(item->bytes) : "(" + name + ")";
        });
        return kind;
    }

    // Gives the first answer row a gallery picture through the picture popup and a sound
    // from the recorder.
    void GiveTheFirstAnswerMedia(int samples) {
        const std::string answer = std::string(kRow) + "Answer/";
        ASSERT_TRUE(ui->Click(answer + "PictureButton"));
        ASSERT_TRUE(Active(Db().QuestionImageImporterPopup));
        ASSERT_TRUE(ui->Click(std::string(kPopup) + "PictureButtons/GalleryButton"));
        h->StepFrame();
        ASSERT_TRUE(ui->Click(std::string(kBrowser) + "Tile0"));
        ASSERT_TRUE(ui->Click(std::string(kPopup) + "ExitButton"));
        ASSERT_TRUE(ui->Click(answer + "Recorder/RecordButton"));
        std::vector<float> sound(static_cast<std::size_t>(samples), 0.4f);
        mic->Feed(sound);
        ASSERT_TRUE(ui->Click(answer + "Recorder/RecordButton"));
    }

    std::string SaveTemp(const std::string& name, const std::string& bytes) {
        const std::string path = h->tempPath() + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

TEST_F(QuestionMediaRoad, AQuestionGetsAGalleryPictureAndARecordedSoundAndBothReachTheService) {
    // One interpreter reads both sent files, the sound's format and the picture's size; it
    // starts now and gets their names once they are saved. It needs only the standard
    // library: isolated, and without the site packages, it starts in half the time.
    std::optional<webtest::StartedProgram> reader;
    if (webtest::HavePython()) {
        reader.emplace(std::vector<std::string>{
            "python3", "-I", "-S", "-c",
            "import sys, wave, struct\nwavPath, pngPath = sys.stdin.read().splitlines()[:2]\n"
            "w = wave.open(wavPath, 'rb')\nprint(w.getnchannels(), w.getsampwidth(), w.getframerate(), w.getnframes())\n"
            "b = open(pngPath, 'rb').read()\nassert b[:8] == b'\\x89PNG\\r\\n\\x1a\\n'\n"
            "print(*struct.unpack('>II', b[16:24]))\n"});
    }
    ASSERT_NO_FATAL_FAILURE(StartGame("Fruit sounds"));
    QuestionItem* row = Questions()->questionItems[0].Get();
    ASSERT_NE(row, nullptr);

    // The picture: popup, gallery, a click on the file.
    ASSERT_TRUE(ui->Click(std::string(kRow) + "PictureButton"));
    ASSERT_TRUE(Active(Db().QuestionImageImporterPopup));
    ASSERT_TRUE(ui->Click(std::string(kPopup) + "PictureButtons/GalleryButton"));
    auto* browser = ZeltorKorvo::UI::PictureBrowserPopup::instance.Get();
    ASSERT_NE(browser, nullptr);
    ASSERT_TRUE(browser->isOpen());
    h->StepFrame();
    EXPECT_EQ(browser->tileNames[0]->text(), "kiwi.png");
    ASSERT_TRUE(ui->Click(std::string(kBrowser) + "Tile0"));
    EXPECT_FALSE(browser->isOpen());
    ASSERT_TRUE(row->hasImage);
    ASSERT_TRUE(row->itemSprite);
    EXPECT_FLOAT_EQ(row->itemSprite->rect().width, 60.0f);
    ASSERT_TRUE(ui->Click(std::string(kPopup) + "ExitButton"));

    // The sound: record, 1.5 s of sound, stop, listen.
    ASSERT_TRUE(row->recordAudio);
    ASSERT_TRUE(ui->Click(std::string(kRow) + "Recorder/RecordButton"));
    ASSERT_EQ(row->recordAudio->currentState, RecordAudio::State::RECORDING);
    std::vector<float> sound(66150, 0.5f);
    mic->Feed(sound);
    ASSERT_TRUE(ui->Click(std::string(kRow) + "Recorder/RecordButton"));
    ASSERT_EQ(row->recordAudio->currentState, RecordAudio::State::READY_TO_PLAY);
    ASSERT_TRUE(ui->Click(std::string(kRow) + "Recorder/PlayButton"));
    EXPECT_EQ(row->recordAudio->currentState, RecordAudio::State::PLAYING);
    ASSERT_TRUE(ui->Click(std::string(kRow) + "Recorder/PlayButton"));

    row->textField->SetText("Which is green?");
    for (const auto& a : row->answerItems) a->SetText(a->isCorrect ? "Kiwi" : "Plum");
    ASSERT_TRUE(ui->Click("Canvas/CreateQuestionWindow/BottomBar/SaveAndFinishButton"));
    ASSERT_TRUE(WaitFor([] { return Current(Db().GameListWindow) && !Active(Db().LoadingWidget); }));

    const std::string image = StoredText("SELECT image FROM questions WHERE title = ?", "Which is green?");
    const std::string soundName = StoredText("SELECT sound FROM questions WHERE title = ?", "Which is green?");
    ASSERT_FALSE(image.empty());
    ASSERT_FALSE(soundName.empty());
    const std::string png = MediaBytes(image);
    const std::string wav = MediaBytes(soundName);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    ASSERT_EQ(wav.size(), 44u + 2u * 66150u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    if (!reader) GTEST_SKIP() << "python3 is not installed";
    const std::string wavPath = SaveTemp("sent.wav", wav);
    const std::string pngPath = SaveTemp("sent.png", png);
    const std::optional<std::string> read = reader->Finish(wavPath + "\n" + pngPath + "\n");
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, "1 2 44100 66150\n60 30\n");
}

TEST_F(QuestionMediaRoad, TheCameraOnAMachineWithoutOneSaysSoAndThePictureStays) {
    ASSERT_NO_FATAL_FAILURE(StartGame("No camera"));
    QuestionItem* row = Questions()->questionItems[0].Get();
    ASSERT_TRUE(ui->Click(std::string(kRow) + "PictureButton"));
    ASSERT_TRUE(ui->Click(std::string(kPopup) + "PictureButtons/CameraButton"));
    EXPECT_EQ(platform->imagePicker->cameraPicks(), 1);
    platform->imagePicker->InjectMissingDevice();
    ASSERT_TRUE(WaitFor([] { return Active(Db().NotificationPopup); }));
    const std::string shown =
        Db().NotificationPopup->GetComponent<ZeltorKorvo::Panels::NotificationPopup>()->notificationMessage->text();
    EXPECT_NE(shown.find("no camera"), std::string::npos) << shown;
    EXPECT_FALSE(row->hasImage);
}

TEST_F(QuestionMediaRoad, AnEditedQuestionBringsBackItsRecordedSound) {
    ASSERT_NO_FATAL_FAILURE(StartGame("Animal calls"));
    QuestionItem* row = Questions()->questionItems[0].Get();
    ASSERT_TRUE(ui->Click(std::string(kRow) + "Recorder/RecordButton"));
    std::vector<float> sound(22050, 0.25f);
    mic->Feed(sound);
    ASSERT_TRUE(ui->Click(std::string(kRow) + "Recorder/RecordButton"));
    row->textField->SetText("Who says moo?");
    for (const auto& a : row->answerItems) a->SetText(a->isCorrect ? "Cow" : "Cat");
    ASSERT_TRUE(ui->Click("Canvas/CreateQuestionWindow/BottomBar/SaveAndFinishButton"));
    ASSERT_TRUE(WaitFor([] { return Current(Db().GameListWindow) && !Active(Db().LoadingWidget); }));
    const std::string id = StoredText("SELECT id FROM resources WHERE title = ?", "Animal calls");
    ASSERT_FALSE(id.empty());

    // Edit it as a card's edit button does.
    ZeltorKorvo::Models::Resource handed;
    handed.id = std::stoi(id);
    Header()->ResetUI();
    ZeltorKorvo::ZeltorLibUI::WindowManager->ChangeTo(Db().CreateGameWindow.Get());
    Header()->SetResource(handed);
    ASSERT_TRUE(WaitFor([] { return !Active(Db().LoadingWidget) && Header()->title->text() == "Animal calls"; }));
    ASSERT_TRUE(ui->Click(std::string(kHeader) + "AddQuestionsButton"));
    ASSERT_TRUE(WaitFor([] { return !Active(Db().LoadingWidget) && Questions()->questionItems.size() == 1u; }));
    QuestionItem* edited = Questions()->questionItems[0].Get();
    ASSERT_TRUE(WaitFor([edited] { return edited->recordAudio->HasAudioClip(); }));
    EXPECT_EQ(edited->recordAudio->currentState, RecordAudio::State::READY_TO_PLAY);
    EXPECT_TRUE(edited->recordAudio->Play->gameObject()->activeSelf());
    auto clip = edited->recordAudio->GetAudioClip();
    EXPECT_EQ(clip->Samples(), 22050);
    EXPECT_EQ(clip->Frequency(), 44100);
}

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
    engine::net::Reachability::SetMode(engine::net::ReachabilityMode::NotReachable);
    ASSERT_TRUE(ZeltorKorvo::ZeltorLib::WebAPI().CheckIsOffline());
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
