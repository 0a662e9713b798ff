// A question's picture from the gallery (a temp pictures folder) and its sound from the
// recorder (the test is the microphone), by clicks, saved to the stand-in service, which
// then holds a PNG and a WAV that an outside reader opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Follows the same media through three stages: the editor's row, the bytes in the store, and a
// reader that shares no code with the program. The figures to keep in step are the 60 by 30
// picture and the 66150 samples.
TEST_F(QuestionMediaRoad, AQuestionGetsAGalleryPictureAndARecordedSoundAndBothReachTheService) {
    // One interpreter reads both sent files, the sound's format and the picture's size; it
    // starts now and gets their names once they are saved. It needs only the standard
    // library: isolated, and without the site packages, it starts in half the time.
    std::optional<webtest::StartedProgram> reader;
    // Without Python the reader stays empty. The test still runs its own checks and skips only the
    // outside reading at the end.
    if (webtest::HavePython()) {
        // The script blocks on its input until it gets two lines, the WAV path and then the PNG
        // path. It prints channels, bytes per sample, rate and frames on one line, then width and
        // height, which a PNG keeps as two big-endian numbers at bytes 16 to 23.
        reader.emplace(std::vector<std::string>{
            "python3", "-I", "-S", "-c",
            "import sys, wave, struct\nwavPath, pngPath = sys.stdin.read().splitlines()[:2]\n"
            "w = wave.open(wavPath, 'rb')\nprint(w.getnchannels(), w.getsampwidth(), w.getframerate(), w.getnframes())\n"
            "b = open(pngPath, 'rb').read()\nassert b[:8] == b'\\x89PNG\\r\\n\\x1a\\n'\n"
            "print(*struct.unpack('>II', b[16:24]))\n"});
    }
    ASSERT_NO_FATAL_FAILURE(StartGame("Fruit sounds"));
    // The row the new window starts with. The pointer is used only up to the save, which leaves
    // this window.
    QuestionItem* row = Questions()->questionItems[0].Get();
    ASSERT_NE(row, nullptr);

    // The picture: popup, gallery, a click on the file.
    ASSERT_TRUE(ui->Click(std::string(kRow) + "PictureButton"));
    ASSERT_TRUE(Active(Db().QuestionImageImporterPopup));
    ASSERT_TRUE(ui->Click(std::string(kPopup) + "PictureButtons/GalleryButton"));
    // The browser has a canvas of its own outside the importer popup, so it is reached through its
    // static instance.
    auto* browser = ZeltorKorvo::UI::PictureBrowserPopup::instance.Get();
    ASSERT_NE(browser, nullptr);
    ASSERT_TRUE(browser->isOpen());
    h->StepFrame();
    // Read only after the frame above, which lets the browser fill in its tiles.
    EXPECT_EQ(browser->tileNames[0]->text(), "kiwi.png");
    ASSERT_TRUE(ui->Click(std::string(kBrowser) + "Tile0"));
    // Picking a file closes the browser but not the importer popup, which needs its own click on
    // Exit below.
    EXPECT_FALSE(browser->isOpen());
    ASSERT_TRUE(row->hasImage);
    ASSERT_TRUE(row->itemSprite);
    // The width of the file written in SetUp, so the picture was not scaled on its way into the
    // row.
    EXPECT_FLOAT_EQ(row->itemSprite->rect().width, 60.0f);
    ASSERT_TRUE(ui->Click(std::string(kPopup) + "ExitButton"));

    // The sound: record, 1.5 s of sound, stop, listen.
    ASSERT_TRUE(row->recordAudio);
    ASSERT_TRUE(ui->Click(std::string(kRow) + "Recorder/RecordButton"));
    ASSERT_EQ(row->recordAudio->currentState, RecordAudio::State::RECORDING);
    // 1.5 s at 44100 samples a second is 66150 samples.
    std::vector<float> sound(66150, 0.5f);
    mic->Feed(sound);
    ASSERT_TRUE(ui->Click(std::string(kRow) + "Recorder/RecordButton"));
    // The second click on the same button ends the recording. The state must have moved on before
    // Play is of use.
    ASSERT_EQ(row->recordAudio->currentState, RecordAudio::State::READY_TO_PLAY);
    ASSERT_TRUE(ui->Click(std::string(kRow) + "Recorder/PlayButton"));
    EXPECT_EQ(row->recordAudio->currentState, RecordAudio::State::PLAYING);
    ASSERT_TRUE(ui->Click(std::string(kRow) + "Recorder/PlayButton"));

    row->textField->SetText("Which is green?");
    // One text for the correct answer and one shared by the others: the save takes repeated wrong
    // answers.
    for (const auto& a : row->answerItems) a->SetText(a->isCorrect ? "Kiwi" : "Plum");
    ASSERT_TRUE(ui->Click("Canvas/CreateQuestionWindow/BottomBar/SaveAndFinishButton"));
    // The store is read only after the editor has gone back to the list and loading has ended, as
    // the upload runs while frames pass.
    ASSERT_TRUE(WaitFor([] { return Current(Db().GameListWindow) && !Active(Db().LoadingWidget); }));

    // The column holds the name of a media file, not the picture itself; MediaBytes turns the name
    // into bytes.
    const std::string image = StoredText("SELECT image FROM questions WHERE title = ?", "Which is green?");
    const std::string soundName = StoredText("SELECT sound FROM questions WHERE title = ?", "Which is green?");
    ASSERT_FALSE(image.empty());
    ASSERT_FALSE(soundName.empty());
    const std::string png = MediaBytes(image);
    const std::string wav = MediaBytes(soundName);
    // Fatal, because substr throws when its start lies beyond the end of the string.
    ASSERT_GT(png.size(), 8u);
    // The letters start at index 1, after the signature's first byte, which is not text.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // A 44-byte header and two bytes for each mono sample: 44 + 132300 = 132344 bytes.
    ASSERT_EQ(wav.size(), 44u + 2u * 66150u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    if (!reader) GTEST_SKIP() << "python3 is not installed";
    const std::string wavPath = SaveTemp("sent.wav", wav);
    const std::string pngPath = SaveTemp("sent.png", png);
    // The order of the two paths must match the script, which takes the first line as the WAV.
    const std::optional<std::string> read = reader->Finish(wavPath + "\n" + pngPath + "\n");
    ASSERT_TRUE(read);
    // One channel, two bytes per sample, 44100 a second and 66150 frames, then the picture's 60 by
    // 30.
    EXPECT_EQ(*read, "1 2 44100 66150\n60 30\n");
}

// The row has no picture at the start, so what stays here is the empty state: the failed camera
// must not mark the row as having an image.
TEST_F(QuestionMediaRoad, TheCameraOnAMachineWithoutOneSaysSoAndThePictureStays) {
    ASSERT_NO_FATAL_FAILURE(StartGame("No camera"));
    QuestionItem* row = Questions()->questionItems[0].Get();
    ASSERT_TRUE(ui->Click(std::string(kRow) + "PictureButton"));
    ASSERT_TRUE(ui->Click(std::string(kPopup) + "PictureButtons/CameraButton"));
    // Exactly one request came from the click. The missing device reported next is the answer to
    // it.
    EXPECT_EQ(platform->imagePicker->cameraPicks(), 1);
    platform->imagePicker->InjectMissingDevice();
    ASSERT_TRUE(WaitFor([] { return Active(Db().NotificationPopup); }));
    const std::string shown =
        Db().NotificationPopup->GetComponent<ZeltorKorvo::Panels::NotificationPopup>()->notificationMessage->text();
    // Only a fragment is compared, so the rest of the sentence may change; the whole text is
    // printed on failure.
    EXPECT_NE(shown.find("no camera"), std::string::npos) << shown;
    EXPECT_FALSE(row->hasImage);
}

TEST_F(QuestionMediaRoad, AnEditedQuestionBringsBackItsRecordedSound) {
    ASSERT_NO_FATAL_FAILURE(StartGame("Animal calls"));
    QuestionItem* row = Questions()->questionItems[0].Get();
    ASSERT_TRUE(ui->Click(std::string(kRow) + "Recorder/RecordButton"));
    // Half a second at 44100 a second. The same count is expected from the clip after the round
    // trip.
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
    // Only the id is handed over, so the title awaited below has to be loaded from the service.
    handed.id = std::stoi(id);
    // The reset comes before the resource is set, so that the form does not carry over what was
    // typed for the first save.
    Header()->ResetUI();
    ZeltorKorvo::ZeltorLibUI::WindowManager->ChangeTo(Db().CreateGameWindow.Get());
    Header()->SetResource(handed);
    ASSERT_TRUE(WaitFor([] { return !Active(Db().LoadingWidget) && Header()->title->text() == "Animal calls"; }));
    ASSERT_TRUE(ui->Click(std::string(kHeader) + "AddQuestionsButton"));
    ASSERT_TRUE(WaitFor([] { return !Active(Db().LoadingWidget) && Questions()->questionItems.size() == 1u; }));
    // Fetched again, because the rows were filled anew for the edit and the earlier pointer
    // belongs to the first round.
    QuestionItem* edited = Questions()->questionItems[0].Get();
    // The sound has a wait of its own: the row can be there before its clip has been loaded.
    ASSERT_TRUE(WaitFor([edited] { return edited->recordAudio->HasAudioClip(); }));
    EXPECT_EQ(edited->recordAudio->currentState, RecordAudio::State::READY_TO_PLAY);
    EXPECT_TRUE(edited->recordAudio->Play->gameObject()->activeSelf());
    auto clip = edited->recordAudio->GetAudioClip();
    // Length and rate both survive being saved and loaded, so the clip still lasts half a second.
    EXPECT_EQ(clip->Samples(), 22050);
    EXPECT_EQ(clip->Frequency(), 44100);
}

}  // namespace
