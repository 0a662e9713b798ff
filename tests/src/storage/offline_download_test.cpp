// Downloads of a resource for offline use that succeed: the record and its pictures and
// sounds are stored, media that fail are skipped, and sounds are kept as WAV.

#include <gtest/gtest.h>

#include "engine/json/record.h"
#include "engine/media/wav.h"
#include "src/storage/local_downloader.h"
#include "tests/src/storage/offline_download_test_support.h"
#include "tests/src/web/record_texts.h"

namespace {

using storagetest::Exists;
using storagetest::ReadAll;
using ZeltorKorvo::Models::Resource;
using ZeltorKorvo::Models::ResourceLocalStatus;
using storagetest::OfflineDownloadTest;

// Encodes a real picture, because the downloader has to decode the reply before it stores it. The
// string is built from the byte range, which keeps zero bytes that a C string would end at.
std::string PngBytes(int w, int h) {
    const std::vector<std::uint8_t> png = storagetest::MakeTexture(w, h, {40, 80, 120, 255})->EncodeToPNG();
    return std::string(png.begin(), png.end());
}

std::string WavBytes(std::vector<float> samples) {
    const std::vector<std::uint8_t> wav = engine::media::Wav::Encode(*storagetest::MakeClip(std::move(samples)));
    return std::string(wav.begin(), wav.end());
}

// Runs in two halves. The first downloads a seeded resource and checks that the record and every
// listed file are stored; the second switches the network off and plays the same resource from
// those files, down to a question's picture and sound.
TEST_F(OfflineDownloadTest, ADownloadedResourcePlaysWithTheNetworkOff) {
    SignIn();
    const int id = SeededResourceWithMedia();
    std::shared_ptr<Storage::LocalDownloader> downloader = DownloadAndWait(id);
    ASSERT_FALSE(downloader->Failed()) << downloader->Error();
    EXPECT_EQ(hidden, 1);
    std::optional<Resource> stored = Stored(id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->resourceStatus, ResourceLocalStatus::downloaded);
    // Mode 0600 lets only the owner read and write the record.
    EXPECT_EQ(storagetest::Mode(Data("Json/" + std::to_string(id) + ".json")), 0600u);
    const std::vector<std::string> pictures = Storage::LocalDownloader::PictureList(*stored);
    const std::vector<std::string> sounds = Storage::LocalDownloader::SoundList(*stored);
    // The minimum sizes keep the loops below from passing on empty lists. Each loop turns an
    // address into its local file with the store's own mapping, the one that playing offline
    // depends on.
    ASSERT_GE(pictures.size(), 3u);
    ASSERT_GE(sounds.size(), 2u);
    for (const std::string& url : pictures) EXPECT_TRUE(Exists(*Storage::LocalStorage::ImageFile(url))) << url;
    for (const std::string& url : sounds) EXPECT_TRUE(Exists(*Storage::LocalStorage::AudioFile(url))) << url;
    EXPECT_TRUE(harness.LogContains(engine::LogLevel::Info, "Resource Downloading Completed!"));

    // Network off: the game loads the stored record and its media from the files.
    api->forceOffline = true;
    persistence->SetLoadResourceAsOffline(true);
    // Clearing the proxy makes the count of zero at the end speak for the offline half alone,
    // without the requests of the download.
    proxy.Clear();
    std::optional<Resource> played;
    resources->LoadResourceData(id, [&](const Resource& r) { played = r; });
    harness.StepSeconds(1.1f);
    ASSERT_TRUE(played);
    ASSERT_EQ(played->questions.size(), stored->questions.size());
    std::optional<ZeltorKorvo::Web::AssetsData> cover;
    multimedia->DownloadResourceInstructionsAssets(*played, [&](const ZeltorKorvo::Web::AssetsData& a) { cover = a; });
    std::optional<ZeltorKorvo::Web::AssetsData> question;
    multimedia->DownloadQuestionAssets(played->questions[0], [&](const ZeltorKorvo::Web::AssetsData& a) { question = a; });
    // Both loads are under way at the same time, so the pump goes on until the slower one has
    // delivered.
    ASSERT_TRUE(Pump([&] { return cover && question; }));
    EXPECT_TRUE(cover->image);
    EXPECT_TRUE(cover->sound);
    EXPECT_TRUE(question->image);
    EXPECT_TRUE(question->sound);
    EXPECT_EQ(proxy.Count(), 0u);
}

TEST_F(OfflineDownloadTest, BadMediaAreSkippedAndTheStoredStatusIsDownloaded) {
    SignIn();
    const std::string base = proxy.baseUrl();
    proxy.Reply("m/avatar.png", 200, PngBytes(3, 3), "image/png");
    proxy.Reply("m/cover.png", 200, PngBytes(4, 2), "image/png");
    proxy.Reply("m/q1.jpg", 404, "<html>not found</html>", "text/html");
    proxy.Reply("m/evil.png", 200, PngBytes(2, 2), "image/png");
    proxy.Reply("m/s1.wav", 200, WavBytes({0.5f, -0.5f}), "audio/wav");
    // These are WAV bytes under an Ogg extension. The test checks only that the sound is requested
    // once, not whether a file results.
    proxy.Reply("m/TONE.OGG", 200, WavBytes({0.1f}), "audio/ogg");
    proxy.Reply("m/voice.m4a", 200, "garbage", "audio/mp4");
    Resource r = storagetest::MakeResource(9001, 3);
    // The record starts with another status, so finding downloaded in the stored copy shows that
    // the downloader set it and did not just carry it over.
    r.resourceStatus = ResourceLocalStatus::createdOffline;
    r.creator_avatar = base + "m/avatar.png";
    r.resource_image = base + "m/cover.png";
    r.resource_audio = base + "m/s1.wav";
    auto& q = r.questions.emplace_back();
    q.question_image = base + "m/q1.jpg";
    q.question_sound = base + "m/TONE.OGG";
    auto& a = q.answer.emplace_back();
    // The last segment decodes to "../evil.png". Used as a path below Images it would land in the
    // data folder itself, which is why both places are checked for the file.
    a.icon = base + "m/%2e%2e%2fevil.png";
    a.sound = base + "m/voice.m4a";
    proxy.Reply("api/resources_info/9001/", 200, webtest::ResourceText(r));

    std::shared_ptr<Storage::LocalDownloader> downloader = store->Download(9001);
    int replaced = 0;
    // Assigning OnComplete replaces the handler that the store attached to close its loading
    // widget. That is why hidden stays 0 here, while a download without this line brings it to 1.
    downloader->OnComplete = [&] { ++replaced; };
    ASSERT_TRUE(Pump([&] { return downloader->IsDone(); }, 600));
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(Stored(9001)->resourceStatus, ResourceLocalStatus::downloaded);
    EXPECT_TRUE(Exists(Data("Images/avatar.png")));
    // A PNG file opens with one non-text byte followed by the letters PNG, so the comparison
    // starts at index 1.
    EXPECT_EQ(ReadAll(Data("Images/cover.png")).substr(1, 3), "PNG");
    EXPECT_FALSE(Exists(Data("Images/q1.jpg")));
    EXPECT_FALSE(Exists(Data("evil.png")));
    EXPECT_FALSE(Exists(Data("Images/evil.png")));
    EXPECT_TRUE(Exists(Data("Audio/s1.wav")));
    // Sounds are stored with the extension .wav whatever their address says, so a wrongly kept
    // voice.m4a would show up under this name.
    EXPECT_FALSE(Exists(Data("Audio/voice.wav")));
    // One request for each shows that the failures neither stop the remaining media from being
    // fetched nor lead to another try.
    EXPECT_EQ(proxy.RequestsTo("m/TONE.OGG").size(), 1u);
    EXPECT_EQ(proxy.RequestsTo("m/voice.m4a").size(), 1u);
    EXPECT_EQ(proxy.RequestsTo("m/%2e%2e%2fevil.png").size(), 1u);
    EXPECT_TRUE(harness.LogContains(engine::LogLevel::Info, "SoundDownloader::Saving audioPath: " + Data("Audio/s1")));
}

// The source folder's path is fixed at build time, so the sounds are found whatever folder the
// tests run from.
std::string TestSound(const std::string& name) {
    return ReadAll(std::string(ZK_SOURCE_DIR) + "/tests/data/sounds/" + name);
}

// Sounds in Ogg Vorbis and MPEG audio are decoded by their address's extension and
// stored as 16-bit WAV files, which play back offline with the tone's length and rate.
TEST_F(OfflineDownloadTest, OggAndMpegSoundsAreStoredAsWav) {
    SignIn();
    const std::string base = proxy.baseUrl();
    // The upper-case extension must be recognised as Ogg too, and the stored name keeps the case
    // of its stem: Hum.OGG becomes Hum.wav.
    proxy.Reply("m/Hum.OGG", 200, TestSound("tone440.ogg"), "audio/ogg");
    proxy.Reply("m/buzz.mp3", 200, TestSound("tone440.mp3"), "audio/mpeg");
    // MPEG audio under an .m4a address is stored as well. Together with the garbage bytes in the
    // test above, this shows that the extension alone does not rule a sound out.
    proxy.Reply("m/voice.m4a", 200, TestSound("tone440.mp3"), "audio/mp4");
    Resource r = storagetest::MakeResource(9003, 3);
    r.resource_audio = base + "m/Hum.OGG";
    auto& q = r.questions.emplace_back();
    q.question_sound = base + "m/buzz.mp3";
    q.answer.emplace_back().sound = base + "m/voice.m4a";
    proxy.Reply("api/resources_info/9003/", 200, webtest::ResourceText(r));
    std::shared_ptr<Storage::LocalDownloader> downloader = DownloadAndWait(9003);
    EXPECT_FALSE(downloader->Failed());
    for (const char* name : {"Audio/Hum.wav", "Audio/buzz.wav", "Audio/voice.wav"}) {
        SCOPED_TRACE(name);
        const std::string bytes = ReadAll(Data(name));
        ASSERT_FALSE(bytes.empty());
        const engine::media::WavReadResult read =
            engine::media::Wav::Decode(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        ASSERT_TRUE(read) << read.error;
        EXPECT_EQ(read.clip->Frequency(), 8000);
        EXPECT_EQ(read.clip->Channels(), 1);
        // 2000 samples at 8000 per second are a quarter of a second. MPEG audio is coded in whole
        // frames and may come back padded, so any length from 848 to 3152 samples is accepted.
        EXPECT_NEAR(read.clip->Samples(), 2000, 1152);
    }
}

TEST_F(OfflineDownloadTest, AResourceWithoutMediaStoresItsRecordAndCompletes) {
    SignIn();
    proxy.Reply("api/resources_info/9002/", 200, webtest::ResourceText(storagetest::MakeResource(9002, 5)));
    std::shared_ptr<Storage::LocalDownloader> downloader = DownloadAndWait(9002);
    EXPECT_FALSE(downloader->Failed());
    // No media follow the record, yet completion must still be reported, or the loading widget
    // would stay open.
    EXPECT_EQ(hidden, 1);
    ASSERT_TRUE(store->GetLocalResource(9002));
    EXPECT_EQ(store->GetLocalResource(9002)->game, 5u);
}

}  // namespace
