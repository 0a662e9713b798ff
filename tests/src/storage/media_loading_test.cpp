/*
 * Loads the pictures and sounds of questions and resources through the multimedia service and
 * checks where they come from. The status of the resource held in the persistence object decides:
 * downloaded and createdOffline lead to files in the data folder, while the online tests go
 * through the proxy. Results arrive by callback on later frames, so a test has to pump or step the
 * harness before it looks at them. The proxy's request count tells whether the network was used.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_manager.h"
#include "engine/media/wav.h"
#include "src/storage/cache.h"
#include "src/storage/file_saver.h"
#include "src/storage/loader_utils.h"
#include "src/storage/web_utils.h"
#include "tests/src/storage/media_test_support.h"

namespace {

using ZeltorKorvo::Models::Question;
using ZeltorKorvo::Models::ResourceLocalStatus;
using ZeltorKorvo::Web::AssetsData;

class MediaLoadingTest : public storagetest::MediaTest {
protected:
    // Waits up to maxFrames for the first delivery and then steps two more frames, so that a
    // second callback would still be counted. The final check therefore means exactly once and not
    // just at least once. The callback writes to locals of this method, which is another reason
    // why it must not come again after the return.
    std::optional<AssetsData> LoadQuestion(const Question& q, int maxFrames = 400) {
        std::optional<AssetsData> got;
        int calls = 0;
        multimedia->DownloadQuestionAssets(q, [&](const AssetsData& a) {
            got = a;
            ++calls;
        });
        EXPECT_TRUE(Pump([&] { return got.has_value(); }, maxFrames));
        harness.StepFrames(2);
        EXPECT_EQ(calls, 1);
        return got;
    }

    // The picture is saved under its full file name, but the sound's path has no extension. Size 5
    // by 4 and three samples at 8000 per second are the values the test looks for after loading. A
    // failed ASSERT leaves only this helper, and the calling test goes on.
    void StoreOfflineMedia() {
        ASSERT_TRUE(Storage::FileSaver().SaveImage(*storagetest::MakeTexture(5, 4, {9, 8, 7, 255}), Data("Images/q1.png")));
        ASSERT_TRUE(Storage::FileSaver().SaveAudio(Data("Audio/s1"), *storagetest::MakeClip({0.5f, -0.5f, 0.25f}, 1, 8000)));
    }

    // Both addresses point to port 1 of the local machine and not to the proxy, so the media can
    // only come from the stored files. The sound is asked for as s1.mp3 but was stored as s1: the
    // name without its extension links the two.
    static Question OfflineQuestion() {
        Question q;
        q.question_image = "http://127.0.0.1:1/media/q1.png";
        q.question_sound = "http://127.0.0.1:1/media/s1.mp3";
        return q;
    }
};

TEST_F(MediaLoadingTest, AnOfflineResourcesMediaComeFromTheStoredFiles) {
    StoreOfflineMedia();
    persistence->resource.resourceStatus = ResourceLocalStatus::downloaded;
    const std::optional<AssetsData> got = LoadQuestion(OfflineQuestion());
    EXPECT_TRUE(harness.LogContains(engine::LogLevel::Info, "http://127.0.0.1:1/media/s1.mp3"));
    ASSERT_TRUE(got);
    ASSERT_TRUE(got->image);
    EXPECT_EQ(got->image->texture()->Width(), 5);
    EXPECT_EQ(got->image->texture()->Height(), 4);
    EXPECT_FLOAT_EQ(got->image->pivot().x, 0.5f);
    EXPECT_FLOAT_EQ(got->image->pixelsPerUnit(), 100.0f);
    ASSERT_TRUE(got->sound);
    EXPECT_EQ(got->sound->Samples(), 3);
    EXPECT_EQ(got->sound->Frequency(), 8000);
    EXPECT_TRUE(harness.LogContains(engine::LogLevel::Info, "Actually loading: " + Data("Images/q1.png")));
    EXPECT_EQ(proxy.Count(), 0u);
}

TEST_F(MediaLoadingTest, MissingOrDamagedOfflineFilesGiveNoAssetButStillComplete) {
    // The PNG signature is intact but no picture data follow, so the file passes a look at its
    // first bytes and fails only on decoding. No sound file is written at all, which makes this
    // one question cover both the damaged and the missing case.
    storagetest::WriteAll(Data("Images/q1.png"), "\x89PNG\r\n\x1a\n truncated");
    persistence->resource.resourceStatus = ResourceLocalStatus::createdOffline;
    const std::optional<AssetsData> got = LoadQuestion(OfflineQuestion());
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->image);
    EXPECT_FALSE(got->sound);
}

TEST_F(MediaLoadingTest, HostileAddressesNeverReadOutsideTheOfflineFolders) {
    // The picture has to exist one level above the Images folder, because "%2e%2e%2fsecret.png"
    // decodes to "../secret.png" and would lead exactly there. Without this file the check for no
    // image would pass merely because nothing was found.
    ASSERT_TRUE(Storage::FileSaver().SaveImage(*storagetest::MakeTexture(2, 2, {1, 2, 3, 255}), Data("secret.png")));
    persistence->resource.resourceStatus = ResourceLocalStatus::downloaded;
    Question q;
    q.question_image = "%2e%2e%2fsecret.png";
    q.question_sound = "..%2F..%2Fsecret";
    const std::optional<AssetsData> got = LoadQuestion(q);
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->image);
    EXPECT_FALSE(got->sound);
}

TEST_F(MediaLoadingTest, AQuestionWithoutAddressesCompletesAfterTwoFramesWithNothing) {
    std::optional<AssetsData> got;
    multimedia->DownloadQuestionAssets(Question{}, [&](const AssetsData& a) { got = a; });
    // Checked before any frame has run, so a callback made from inside the call itself would fail
    // here.
    EXPECT_FALSE(got);
    harness.StepFrame();
    EXPECT_FALSE(got);
    harness.StepFrame();
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->image);
    EXPECT_FALSE(got->sound);
}

TEST_F(MediaLoadingTest, AnOnlineResourceLoadsItsMediaFromTheService) {
    SignIn();
    const ZeltorKorvo::Models::Resource resource = LoadOnline(SeededResourceWithMedia());
    // The seeded resource must really carry media; with empty addresses the loads below would
    // complete without assets and say nothing about the service.
    ASSERT_FALSE(resource.resource_image.empty());
    ASSERT_FALSE(resource.sound.empty());
    ASSERT_FALSE(resource.questions.empty());
    std::optional<AssetsData> cover;
    multimedia->DownloadResourceInstructionsAssets(resource, [&](const AssetsData& a) { cover = a; });
    ASSERT_TRUE(Pump([&] { return cover.has_value(); }));
    ASSERT_TRUE(cover->image);
    EXPECT_EQ(cover->image->texture()->Width(), 64);
    ASSERT_TRUE(cover->sound);
    EXPECT_GT(cover->sound->Samples(), 0);
    const std::optional<AssetsData> question = LoadQuestion(resource.questions[0]);
    ASSERT_TRUE(question);
    EXPECT_TRUE(question->image);
    EXPECT_TRUE(question->sound);
}

TEST_F(MediaLoadingTest, ATruncatedPictureDownloadGivesNoPicture) {
    proxy.Reply("media/broken.png", 200, "\x89PNG\r\n\x1a\nshort", "image/png");
    Question q;
    q.question_image = proxy.baseUrl() + "media/broken.png";
    const std::optional<AssetsData> got = LoadQuestion(q);
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->image);
    // One request shows that the picture was fetched and then dropped on decoding, not skipped
    // beforehand, and that the damaged reply was not asked for again.
    EXPECT_EQ(proxy.RequestsTo("media/broken.png").size(), 1u);
}

TEST_F(MediaLoadingTest, EachSceneGetsItsOwnLoader) {
    int done = 0;
    multimedia->DownloadQuestionAssets(Question{}, [&](const AssetsData&) { ++done; });
    engine::GameObject* first = engine::GameObject::Find("Resource Loader");
    ASSERT_NE(first, nullptr);
    multimedia->DownloadQuestionAssets(Question{}, [&](const AssetsData&) { ++done; });
    harness.StepFrames(3);
    EXPECT_EQ(done, 2);
    // The hub object with the web client is kept across scenes, so the service can still be
    // called, while the loader object goes away with the old scene. The next call must therefore
    // create a new loader and not hold on to the earlier one.
    harness.LoadScene("Next", [](engine::Scene&) {});
    harness.StepFrame();
    EXPECT_EQ(engine::GameObject::Find("Resource Loader"), nullptr);
    multimedia->DownloadQuestionAssets(Question{}, [&](const AssetsData&) { ++done; });
    EXPECT_NE(engine::GameObject::Find("Resource Loader"), nullptr);
    harness.StepFrames(3);
    EXPECT_EQ(done, 3);
}

TEST_F(MediaLoadingTest, TheSoundCacheKeepsTheFirstClipOfEachAddressForTheRun) {
    const std::string address = proxy.baseUrl() + "media/tone.wav";
    const std::vector<std::uint8_t> wav = engine::media::Wav::Encode(*storagetest::MakeClip({0.1f, 0.2f}));
    proxy.Reply("media/tone.wav", 200, std::string(wav.begin(), wav.end()), "audio/wav");
    EXPECT_EQ(ZeltorKorvo::WebUtils::GetSoundClipFromURL(address), nullptr);
    std::vector<std::shared_ptr<engine::media::AudioClip>> delivered;
    LoaderUtils::LoadAudioClipFromURL(*api, address, [&](std::shared_ptr<engine::media::AudioClip> c) { delivered.push_back(c); });
    ASSERT_TRUE(Pump([&] { return delivered.size() == 1; }));
    LoaderUtils::LoadAudioClipFromURL(*api, address, [&](std::shared_ptr<engine::media::AudioClip> c) { delivered.push_back(c); });
    ASSERT_TRUE(Pump([&] { return delivered.size() == 2; }));
    // The second load goes to the network again even though the first clip is already cached, and
    // it delivers a clip of its own. The cache still returns the first one, so a later load does
    // not replace an entry.
    EXPECT_EQ(proxy.RequestsTo("media/tone.wav").size(), 2u);
    EXPECT_NE(delivered[0], delivered[1]);
    EXPECT_EQ(ZeltorKorvo::WebUtils::GetSoundClipFromURL(address), delivered[0]);
    // ClearCache empties the textures but leaves the sounds: the texture put in here is gone
    // afterwards, while the clip for the same address is still found.
    ZeltorKorvo::Cache::Instance().SetTexture(address, storagetest::MakeTexture(1, 1, {}));
    ZeltorKorvo::Cache::Instance().ClearCache();
    EXPECT_EQ(ZeltorKorvo::Cache::Instance().GetTexture(address), nullptr);
    EXPECT_EQ(ZeltorKorvo::WebUtils::GetSoundClipFromURL(address), delivered[0]);
    EXPECT_TRUE(harness.LogContains(engine::LogLevel::Info, "SoundURL:" + address));
}

TEST_F(MediaLoadingTest, AnEmptyAddressLoadsNothing) {
    bool called = false;
    ZeltorKorvo::ResourceLoader::LoadSpriteFromDatabase("", [&](std::shared_ptr<engine::media::Sprite>) { called = true; });
    LoaderUtils::LoadSpriteFromURL(*api, "", [&](std::shared_ptr<engine::media::Sprite>) { called = true; });
    LoaderUtils::LoadAudioClipFromURL(*api, "", [&](std::shared_ptr<engine::media::AudioClip>) { called = true; });
    // A question without addresses completes with empty assets, but these loaders do not call back
    // for an empty address. A caller must not wait for the callback in that case.
    harness.StepFrames(3);
    EXPECT_FALSE(called);
    EXPECT_EQ(proxy.Count(), 0u);
}

}  // namespace
