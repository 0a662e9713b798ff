/*
 * Follows a resource made without a network on its way to the service. The fixture signs a seeded
 * user in, builds and saves the resource under a local id, and can fetch a record back from the
 * service; the tests hand the local copy to the store's upload and then look at the disk, the
 * store and the service. Waiting is done by pumping the harness until a callback or the uploader
 * reports completion. A finished upload swaps the local id for a new one, while a refused or
 * failed upload must leave the local resource in place.
 */
#include <gtest/gtest.h>

#include "src/storage/base64_encoder.h"
#include "src/storage/local_downloader.h"
#include "src/storage/local_uploader.h"
#include "src/storage/offline_resource_creation.h"
#include "tests/src/storage/media_test_support.h"

namespace {

using storagetest::Exists;
using ZeltorKorvo::Models::Resource;

class OfflineUploadTest : public storagetest::MediaTest {
protected:
    // The assertion is fatal only inside this helper: when the login does not complete, the helper
    // returns and the calling test still runs on, with the failure recorded.
    void SignInAs(const std::string& role) {
        bool done = false;
        api->Login(Seed(role).username, Seed(role).password, [&](const ZeltorKorvo::Models::LoginData&) { done = true; });
        ASSERT_TRUE(Pump([&] { return done; }));
    }

    // A resource of game 3 made offline: cover picture and sound, one question with a
    // picture, a sound and two answers (the right one with a picture and a sound), one
    // question without media.
    int CreateOffline() {
        ZeltorKorvo::OfflineResourceCreation& creation = *store->offlineResourceCreation;
        creation.publicWebHost = "https://web.example.invalid";
        ZeltorKorvo::Web::GameData form;
        form.resourceID = -1;
        form.title = "Made offline";
        form.description = "No network";
        form.appTypeID = "5";
        form.gameID = 3;
        form.languageID = 1;
        form.subjectID = 2;
        form.gradeID = 8;
        creation.SetImageTexture(storagetest::MakeTexture(8, 8, {200, 0, 0, 255}));
        creation.SetGamedata(form);
        creation.audioClip = storagetest::MakeClip({0.1f, 0.2f, 0.3f});
        ZeltorKorvo::Web::QuestionData q1;
        q1.title = "First";
        q1.order = 0;
        q1._iconSprite = storagetest::MakeTexture(6, 6, {0, 0, 200, 255});
        q1._soundAudio = storagetest::MakeClip({0.4f, -0.4f});
        // Answer media are handed over as base64 text inside the answer's own key and value pairs,
        // while the question's picture and sound are set as texture and clip objects. Both forms
        // have to reach the service.
        const std::string icon =
            ZeltorKorvo::Base64Encoder::EncodeTexture(storagetest::MakeTexture(4, 4, {1, 200, 1, 255}).get());
        const std::string sound = ZeltorKorvo::Base64Encoder::EncodeAudioClipMemory(storagetest::MakeClip({0.2f}).get());
        q1.correctAnswers = {{{"text", "yes"}, {"base64_icon", icon}, {"base64_audio", sound}}};
        q1.incorrectAnswers = {{{"text", "no"}}};
        ZeltorKorvo::Web::QuestionData q2;
        q2.title = "Second";
        q2.order = 1;
        q2.correctAnswers = {{{"text", "a"}}};
        q2.incorrectAnswers = {{{"text", "b"}}};
        creation.SetQuestions({q1, q2});
        // A save that yields no id becomes 0, which the upload test's check for an id of at least
        // 1000 then reports.
        return creation.Save().value_or(0);
    }

    // Uses EXPECT because gtest's ASSERT macros need a function returning void. If the wait runs
    // out, the optional comes back empty, so callers must test it before reading the record.
    std::optional<Resource> FromService(int id) {
        std::optional<Resource> got;
        api->GetResource(id, [&](const Resource& r) { got = r; });
        EXPECT_TRUE(Pump([&] { return got.has_value(); }));
        return got;
    }
};

TEST_F(OfflineUploadTest, AnOfflineResourceIsUploadedWithAllItsMediaAndReplacedByTheServicesCopy) {
    SignInAs("teacher");
    const int localId = CreateOffline();
    ASSERT_GE(localId, 1000);
    // Copied before the upload, because the list of media files is still needed after the store
    // has dropped the resource.
    const Resource local = *store->GetLocalResource(localId);
    std::vector<int> listed;
    // No frame is stepped between this call and the comparison, so the callback has to run before
    // the call returns.
    store->GetLocalResources([&](const ZeltorKorvo::Models::ResourceList& l) {
        for (const Resource& r : l.Resources) listed.push_back(r.id);
    }, 3, 1);
    EXPECT_EQ(listed, (std::vector<int>{localId}));

    int hidden = 0;
    // Counts the calls of the loading widget's hook; one upload must hide it exactly once.
    store->hideLoadingWidget = [&] { ++hidden; };
    int completed = 0;
    int failed = 0;
    std::shared_ptr<Storage::LocalUploader> uploader =
        store->Upload(local, [&] { ++completed; }, [&](engine::net::WebRequest*) { ++failed; });
    ASSERT_TRUE(uploader);
    ASSERT_TRUE(Pump([&] { return uploader->IsDone(); }, 1500));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(hidden, 1);
    const int newId = uploader->NewResourceId();
    // The service gives its own id, so the local one must not live on as the id of the uploaded
    // resource.
    ASSERT_GT(newId, 0);
    ASSERT_NE(newId, localId);
    EXPECT_FALSE(Exists(Data("Json/" + std::to_string(localId) + ".json")));
    // The paths come from the copy taken earlier and belong to the offline version, whose files
    // must be gone along with its JSON record.
    for (const std::string& file : Storage::LocalStorage::MediaFiles(local)) EXPECT_FALSE(Exists(file)) << file;
    const std::optional<Resource> stored = store->GetLocalResource(newId);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->resourceStatus, ZeltorKorvo::Models::ResourceLocalStatus::downloaded);

    // What arrived on the service.
    const std::optional<Resource> remote = FromService(newId);
    ASSERT_TRUE(remote);
    EXPECT_EQ(remote->title, "Made offline");
    EXPECT_EQ(remote->game, 3u);
    EXPECT_FALSE(remote->resource_image.empty());
    EXPECT_FALSE(remote->sound.empty());
    ASSERT_EQ(remote->questions.size(), 2u);
    // The service's order of questions is not relied on; the two are told apart by title, so the
    // media checks below hit the right one.
    const auto& first = remote->questions[0].title == "First" ? remote->questions[0] : remote->questions[1];
    const auto& second = remote->questions[0].title == "First" ? remote->questions[1] : remote->questions[0];
    EXPECT_FALSE(first.question_image.empty());
    EXPECT_FALSE(first.question_sound.empty());
    // The second question was made without media, so a picture here would mean that the first
    // question's upload had leaked into it.
    EXPECT_TRUE(second.question_image.empty());
    ASSERT_EQ(first.answer.size(), 2u);
    ASSERT_EQ(second.answer.size(), 2u);
    // Answers are told apart by their correct flag, not by position. Only the right answer was
    // given an icon and a sound.
    for (const auto& answer : first.answer) {
        if (answer.is_correct) {
            EXPECT_EQ(answer.text, "yes");
            EXPECT_FALSE(answer.icon.empty());
            EXPECT_FALSE(answer.sound.empty());
        } else {
            EXPECT_EQ(answer.text, "no");
            EXPECT_TRUE(answer.icon.empty());
        }
    }
    // The service's copy is complete in the store: every picture and sound it names.
    for (const std::string& url : Storage::LocalDownloader::PictureList(*stored)) {
        EXPECT_TRUE(Exists(*Storage::LocalStorage::ImageFile(url))) << url;
    }
}

// The failure callback runs inside the call itself: the count is already 1 before any frame is
// stepped. It receives a null request, since none was sent, and the returned uploader is null too.
TEST_F(OfflineUploadTest, OfflineTheUploadStartsNothingAndReportsTheFailure) {
    const int localId = CreateOffline();
    // Set after the resource has been created, so that the switch bears on the upload alone.
    api->forceOffline = true;
    int failed = 0;
    std::shared_ptr<Storage::LocalUploader> uploader =
        store->Upload(*store->GetLocalResource(localId), [] {}, [&](engine::net::WebRequest* request) {
            EXPECT_EQ(request, nullptr);
            ++failed;
        });
    EXPECT_EQ(uploader, nullptr);
    EXPECT_EQ(failed, 1);
    // A few frames give a request that was queued by mistake the time to show up at the proxy
    // before the count is read.
    harness.StepFrames(3);
    EXPECT_EQ(proxy.Count(), 0u);
    EXPECT_TRUE(store->GetLocalResource(localId));
}

TEST_F(OfflineUploadTest, AFailedSaveKeepsTheLocalCopy) {
    SignInAs("teacher");
    const int localId = CreateOffline();
    const Resource local = *store->GetLocalResource(localId);
    // The scripted 500 hits the first step, the creation of the resource, before any question is
    // sent.
    proxy.Reply("api/create_resource/", 500, "{}");
    harness.ExpectLog(engine::LogLevel::Error, "Resource uploading error ");
    harness.ExpectLog(engine::LogLevel::Error, "500");
    int completed = 0;
    int failed = 0;
    std::shared_ptr<Storage::LocalUploader> uploader =
        store->Upload(local, [&] { ++completed; }, [&](engine::net::WebRequest*) { ++failed; });
    ASSERT_TRUE(uploader);
    ASSERT_TRUE(Pump([&] { return uploader->IsDone(); }, 1500));
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(failed, 1);
    // The local record and its media files are removed only after success, so after this failure
    // both must still be found and the upload can be tried again.
    EXPECT_TRUE(store->GetLocalResource(localId));
    for (const std::string& file : Storage::LocalStorage::MediaFiles(local)) EXPECT_TRUE(Exists(file)) << file;
    // Exactly one request means the failed creation is not repeated, and the loop below shows that
    // no question is sent for a resource the service never accepted.
    EXPECT_EQ(proxy.RequestsTo("api/create_resource/").size(), 1u);
    for (const auto& seen : proxy.Requests()) EXPECT_EQ(seen.target.find("api/create_question/"), std::string::npos);
}

}  // namespace
