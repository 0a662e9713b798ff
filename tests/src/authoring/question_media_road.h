/*
 * Drives the resource editor in the booted menu scene and compares the result with the service's
 * store. SetUp boots first, then prepares the gallery folder, the capture device and the
 * permissions. A test calls StartGame to reach the question window, adds media by clicks, saves,
 * and only then reads rows and files back through the store helpers. The gallery path, the
 * microphone pointer and the server are shared by the helpers, and TearDown puts the process-wide
 * settings back.
 */
#pragma once

// The resource editor's media by clicks on the menu scene against the stand-in service: a
// temp pictures folder for the gallery and the test as the microphone, with helpers to start
// a game, give an answer its media and read what the service stored.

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

namespace authoringtest {

using ZeltorKorvo::RecordAudio;
using ZeltorKorvo::Panels::CreateGameWindow;
using ZeltorKorvo::Panels::CreateQuestionWindow;
using ZeltorKorvo::Panels::QuestionItem;

// Each path ends in a slash, so a control's name can be appended directly, as in kHeader +
// "GameTitle".
inline constexpr const char* kHeader = "Canvas/CreateGameWindow/";
inline constexpr const char* kRow = "Canvas/CreateQuestionWindow/Questions/Content/Question/";
inline constexpr const char* kPopup = "Canvas/QuestionImageImporterPopup/Card/";
inline constexpr const char* kBrowser = "PictureBrowserCanvas/PictureBrowserPopup/";

// Binary mode matters here: a text stream may translate newline bytes on some platforms and spoil
// the PNG.
inline void WritePng(const std::string& path, int w, int h, engine::Color32 colour) {
    auto texture = engine::media::Texture2D::Create(w, h);
    texture->Fill(colour);
    const std::vector<std::uint8_t> png = texture->EncodeToPNG();
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

class QuestionMediaRoad : public ::testing::Test, public zeltor_test::MenuRoad {
protected:
    // Borrowed: the installed microphone owns the device, so this pointer must not be used after
    // the Reset in TearDown.
    engine::media::NullCaptureDevice* mic = nullptr;
    std::string pictures;

    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        Boot("");
        pictures = h->tempPath() + "/Pictures";
        std::filesystem::create_directories(pictures);
        // The only file in the folder, so it is the one behind Tile0. The sides differ, 60 by 30,
        // so a swapped width and height would show.
        WritePng(pictures + "/kiwi.png", 60, 30, engine::Color32(30, 160, 60, 255));
        ::setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
        auto device = std::make_unique<engine::media::NullCaptureDevice>();
        // Taken before the move, since the unique_ptr is null once Install has received the
        // device.
        mic = device.get();
        engine::media::Microphone::Install(std::move(device));
        for (const char* p : {engine::platform::Permission::kMicrophone, engine::platform::Permission::kExternalStorageRead,
                              engine::platform::Permission::kExternalStorageWrite}) {
            // Granted up front, so that no permission request comes between the clicks of a test.
            platform->permissions->SetGranted(p, true);
        }
    }
    void TearDown() override {
        // This mode, the environment variable and the microphone are process-wide. Without these
        // resets a test that changes them would alter the next one.
        engine::net::Reachability::SetMode(engine::net::ReachabilityMode::Reachable);
        ::unsetenv("XDG_PICTURES_DIR");
        engine::media::Microphone::Reset();
    }

    // Static, so that the captureless lambdas given to WaitFor can call it without a fixture
    // pointer.
    static CreateGameWindow* Header() { return Db().CreateGameWindow->GetComponent<CreateGameWindow>(); }
    static CreateQuestionWindow* Questions() { return Db().CreateQuestionWindow->GetComponent<CreateQuestionWindow>(); }

    // Ends in the question window with title and description filled in. An ASSERT here leaves only
    // this function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well.
    void StartGame(const std::string& title, const std::string& game = "") {
        ASSERT_NO_FATAL_FAILURE(SignIn("teacher"));
        if (game.empty()) {
            ASSERT_NO_FATAL_FAILURE(OpenGameList());
        } else {
            ASSERT_TRUE(ui->Click("Canvas/GameSelectionWindow/GameGrid/" + game));
            ASSERT_TRUE(ui->Click("Canvas/GameSelectionWindow/LaunchGameButton"));
            // Waits for the loading widget to go too, so that the next click does not land while
            // it still covers the list.
            ASSERT_TRUE(WaitFor([] { return Current(Db().GameListWindow) && !Active(Db().LoadingWidget); }));
        }
        ASSERT_TRUE(ui->Click("Canvas/GameListWindow/TopBar/CreateGameButton"));
        // The grades arrive some time after the click, so the form is filled in only once they are
        // there.
        ASSERT_TRUE(WaitFor([] { return !Header()->gradeIDs.empty(); }));
        ASSERT_TRUE(ui->Type(std::string(kHeader) + "GameTitle", title));
        ASSERT_TRUE(ui->Type(std::string(kHeader) + "Description", "About " + title));
        ASSERT_TRUE(ui->Click(std::string(kHeader) + "AddQuestionsButton"));
        ASSERT_TRUE(Current(Db().CreateQuestionWindow));
        h->StepFrames(2);
    }

    // No result and an empty stored text both give "", so a test that needs a value has to assert
    // that it is not empty.
    std::string StoredText(const std::string& sql, const std::string& arg) {
        std::string value;
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
            value = store.QueryText(sql, arg).value_or("");
        });
        return value;
    }
    // An unknown name leaves the result empty instead of failing.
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
            // The kind is judged from the bytes, not from the file's ending. A column that says
            // kiwi.png with no such file gives "(kiwi.png)".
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
        // The browser gets a frame to show its tiles before the first one is clicked.
        h->StepFrame();
        ASSERT_TRUE(ui->Click(std::string(kBrowser) + "Tile0"));
        ASSERT_TRUE(ui->Click(std::string(kPopup) + "ExitButton"));
        ASSERT_TRUE(ui->Click(answer + "Recorder/RecordButton"));
        // A constant level is enough, as only the length varies: at 44100 samples a second, 22050
        // make half a second.
        std::vector<float> sound(static_cast<std::size_t>(samples), 0.4f);
        mic->Feed(sound);
        // The same button starts and stops the recording, so the samples must be fed between the
        // two clicks.
        ASSERT_TRUE(ui->Click(answer + "Recorder/RecordButton"));
    }

    // The stream is a temporary that closes at the end of its statement, so the file is complete
    // before the path is returned. An existing file of that name is overwritten.
    std::string SaveTemp(const std::string& name, const std::string& bytes) {
        const std::string path = h->tempPath() + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

}  // namespace authoringtest
