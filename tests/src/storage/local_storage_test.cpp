/*
 * Exercises the offline store and the file writers against real files in a data folder. Tests
 * build records, save them through the store, then check what comes back from listing or reading,
 * and what is left on disk after deleting. Media addresses in a record are turned into local paths
 * by MediaFiles, and the deletion tests use that same mapping to plant files and to look for them
 * afterwards. Later tests cover single file deletion and how the picture, text and sound writers
 * choose name, encoding and permissions.
 */
#include "src/storage/local_storage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/json/record.h"
#include "engine/media/texture2d.h"
#include "src/storage/file_saver.h"
#include "src/storage/zeltor_file.h"
#include "tests/src/storage/storage_test_support.h"
#include "tests/src/web/record_texts.h"

namespace {

using storagetest::Exists;
using storagetest::ReadAll;
using storagetest::WriteAll;
using ZeltorKorvo::Models::Answer;
using ZeltorKorvo::Models::Question;
using ZeltorKorvo::Models::Resource;
using ZeltorKorvo::Models::ResourceList;

class LocalStorageTest : public storagetest::StorageTest {
protected:
    // Collects the ids that one listing call reports. The callback has to run before
    // GetLocalResources returns, since the locals it fills are read straight afterwards, and
    // exactly once, even for an empty page. The ids are sorted so that tests don't depend on the
    // order of the listing.
    std::vector<int> ListedIds(std::uint32_t game, int page) {
        std::vector<int> ids;
        int calls = 0;
        store->GetLocalResources(
            [&](const ResourceList& list) {
                ++calls;
                // The local listing leaves count at 0 even when it carries resources, so the
                // entries themselves are what to go by.
                EXPECT_EQ(list.count, 0);
                for (const Resource& r : list.Resources) ids.push_back(r.id);
            },
            game, page);
        EXPECT_EQ(calls, 1);
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // The assertion returns from this helper only: a failed save marks the test as failed, but the
    // calling test runs on.
    void Store(const Resource& r) { ASSERT_TRUE(store->SaveResource(r)); }

    // A resource naming one picture and one sound per level, all files present.
    Resource WithMedia(int id, const std::string& prefix) {
        // The prefix goes in front of each file name, so two records with different prefixes share
        // no files unless a test makes them: "other" gives othercover.png beside cover.png.
        Resource r = MakeResource(id, 3);
        r.resource_image = "http://host/media/" + prefix + "cover.png";
        r.resource_audio = "http://host/media/" + prefix + "cover.mp3";
        r.creator_avatar = "http://host/media/" + prefix + "avatar.png";
        Question q;
        q.question_image = "http://host/media/" + prefix + "q.jpg";
        q.question_sound = "http://host/media/" + prefix + "q.ogg";
        Answer a;
        a.icon = "http://host/media/" + prefix + "a.png";
        a.sound = "http://host/media/" + prefix + "a.wav";
        q.answer.push_back(a);
        r.questions.push_back(q);
        for (const std::string& file : Storage::LocalStorage::MediaFiles(r)) WriteAll(file, "x");
        // MediaFiles doesn't include the avatar, so its file has to be created separately.
        WriteAll(*Storage::LocalStorage::ImageFile(r.creator_avatar), "x");
        return r;
    }
};

TEST_F(LocalStorageTest, WakingSetsTheFoldersUnderTheDataFolderOwnerOnly) {
    EXPECT_EQ(Storage::LocalStorage::DocumentsPath(), harness.dataPath());
    EXPECT_EQ(Storage::LocalStorage::JsonPath(), Data("Json"));
    EXPECT_EQ(Storage::LocalStorage::ImagesPath(), Data("Images"));
    EXPECT_EQ(Storage::LocalStorage::AudioPath(), Data("Audio"));
    for (const char* folder : {"Json", "Images", "Audio"}) {
        EXPECT_TRUE(std::filesystem::is_directory(Data(folder))) << folder;
        // Owner-only access: read, write and search for the owner, nothing for group or others.
        EXPECT_EQ(storagetest::Mode(Data(folder)), 0700u) << folder;
    }
    // Named in the full log only.
    EXPECT_TRUE(harness.LogContains(engine::LogLevel::Info, "The offline store keeps its files in "));
}

TEST_F(LocalStorageTest, StoredRecordsAreOwnerOnlyAndKeepTheirLocalStatus) {
    Resource r = MakeResource(42, 3);
    r.resourceStatus = ZeltorKorvo::Models::ResourceLocalStatus::createdOffline;
    Store(r);
    // The record's file is named after its id, and only the owner may read or write it.
    EXPECT_EQ(storagetest::Mode(Data("Json/42.json")), 0600u);
    std::optional<Resource> back = store->GetLocalResource(42);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->title, "Resource 42");
    EXPECT_EQ(back->resourceStatus, ZeltorKorvo::Models::ResourceLocalStatus::createdOffline);
}

TEST_F(LocalStorageTest, ListingFiltersByGameAndPage) {
    Store(MakeResource(1, 3));
    Store(MakeResource(2, 5));
    Store(MakeResource(3, 3));
    // The store's other files never appear in a listing.
    WriteAll(Data("Json/77_USER_DATA.json"), webtest::ResourceText(MakeResource(900, 3)));
    // Like the file above, this one holds the text of a whole record, with an id no other file
    // has. If the listing picked files by content and not by name, 900 or 901 would turn up below.
    WriteAll(Data("Json/77_3_Sparks.json"), webtest::ResourceText(MakeResource(901, 3)));
    WriteAll(Data("Json/SubjectsIDs.json"), "{}");

    // Game 0 means no filter, and pages 0 and 1 give the same result. All matches fit on the first
    // page, so later pages come back empty.
    EXPECT_EQ(ListedIds(0, 1), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ListedIds(0, 0), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ListedIds(3, 1), (std::vector<int>{1, 3}));
    EXPECT_EQ(ListedIds(5, 1), (std::vector<int>{2}));
    EXPECT_EQ(ListedIds(9, 1), (std::vector<int>{}));
    EXPECT_EQ(ListedIds(0, 2), (std::vector<int>{}));
    EXPECT_EQ(ListedIds(3, 7), (std::vector<int>{}));
    EXPECT_TRUE(harness.LogContains(engine::LogLevel::Info, "Resource.game = 5"));
}

TEST_F(LocalStorageTest, ACorruptRecordIsLoggedAndLeftOutWhileTheOthersStay) {
    Store(MakeResource(1, 3));
    // The text breaks off after a key, so it can't be parsed although the file name is a valid
    // record name.
    WriteAll(Data("Json/2.json"), "{\"id\": 2, \"title\": ");
    harness.ExpectLog(engine::LogLevel::Error, "Cannot read the stored resource");
    EXPECT_EQ(ListedIds(0, 1), (std::vector<int>{1}));
    // Reading the damaged record directly gives none as well, and the listing has not harmed its
    // neighbour.
    EXPECT_FALSE(store->GetLocalResource(2));
    EXPECT_TRUE(store->GetLocalResource(1));
}

TEST_F(LocalStorageTest, ReadingAnIdWithoutItsFileGivesNone) {
    Store(MakeResource(1234, 3));
    Store(MakeResource(512, 3));
    // 12 is the start of 1234 and the end of 512, so a lookup matching only part of a file name
    // would wrongly find one of them.
    EXPECT_FALSE(store->GetLocalResource(12));
    ASSERT_TRUE(store->GetLocalResource(512));
    EXPECT_EQ(store->GetLocalResource(512)->id, 512);
}

// Each address is cut down to its last path part: the query after cover.png goes, as do the
// folders in front of a name. A sound's extension becomes .wav, so cover.mp3 maps to cover.wav.
// Six addresses give five paths, because the percent-encoded "%2e%2e%2fx" is left out altogether.
// The order is the record's own media first, then the question's, then the answer's.
TEST_F(LocalStorageTest, MediaFilesAreNamedByTheFileNamePartOfTheirAddress) {
    Resource r = MakeResource(5, 3);
    r.resource_image = "http://host/media/cover.png?size=2";
    r.resource_audio = "http://host/media/cover.mp3";
    Question q;
    q.question_image = "/somewhere/Images/_QuestionImage_1.jpeg";
    q.question_sound = "/somewhere/Audio/_questionAudio_1.wav";
    Answer a;
    a.icon = "../../prefs.json";
    a.sound = "%2e%2e%2fx";
    q.answer.push_back(a);
    r.questions.push_back(q);
    EXPECT_EQ(Storage::LocalStorage::MediaFiles(r),
              (std::vector<std::string>{Data("Images/cover.png"), Data("Audio/cover.wav"),
                                        Data("Images/_QuestionImage_1.jpeg"), Data("Audio/_questionAudio_1.wav"),
                                        Data("Images/prefs.json")}));
}

TEST_F(LocalStorageTest, DeletingRemovesTheRecordAndItsMediaButNotTheAvatar) {
    const Resource r = WithMedia(8, "");
    Store(r);
    store->DeleteResource(r);
    EXPECT_FALSE(Exists(Data("Json/8.json")));
    for (const std::string& file : Storage::LocalStorage::MediaFiles(r)) EXPECT_FALSE(Exists(file)) << file;
    // The avatar is named by the record but isn't among its media files, so deleting the record
    // leaves it in place.
    EXPECT_TRUE(Exists(Data("Images/avatar.png")));
}

TEST_F(LocalStorageTest, DeletingKeepsMediaThatAnotherStoredResourceNames) {
    const Resource first = WithMedia(8, "");
    Resource second = WithMedia(9, "other");
    // From here on both records name q.jpg and the same cover sound, while the rest of their media
    // stays separate.
    second.questions[0].question_image = first.questions[0].question_image;
    second.resource_audio = first.resource_audio;
    Store(first);
    Store(second);
    store->DeleteResource(first);
    EXPECT_FALSE(Exists(Data("Json/8.json")));
    EXPECT_TRUE(Exists(Data("Json/9.json")));
    EXPECT_TRUE(Exists(Data("Images/q.jpg")));
    // The shared address ends in .mp3, but the local file both records refer to is cover.wav.
    EXPECT_TRUE(Exists(Data("Audio/cover.wav")));
    // Files that only the deleted record named are gone, which shows that sharing is decided file
    // by file and not for the record as a whole.
    EXPECT_FALSE(Exists(Data("Images/cover.png")));
    EXPECT_FALSE(Exists(Data("Audio/a.wav")));
    for (const std::string& file : Storage::LocalStorage::MediaFiles(second)) EXPECT_TRUE(Exists(file)) << file;
}

TEST_F(LocalStorageTest, DeletingAHostileRecordNeverTouchesFilesOutsideItsFolders) {
    WriteAll(Data("prefs.json"), "{\"keep\":1}");
    // This is where "%2e%2e%2fx" would lead if it were decoded and followed from the Audio folder,
    // so it has to survive.
    WriteAll(Data("x"), "keep");
    // "../../prefs.json" is reduced to its last part and so means this file inside Images. It's
    // the one that may be deleted, while the file of the same name in the data folder must stay.
    WriteAll(Data("Images/prefs.json"), "inside");
    Resource r = MakeResource(6, 3);
    r.resource_image = "../../prefs.json";
    r.resource_audio = "%2e%2e%2fx";
    Question q;
    q.question_image = "%2e%2e%2f%2e%2e%2fprefs.json";
    q.question_sound = "..%2f..%2fprefs.json";
    r.questions.push_back(q);
    Store(r);
    store->DeleteResource(r);
    EXPECT_EQ(ReadAll(Data("prefs.json")), "{\"keep\":1}");
    EXPECT_EQ(ReadAll(Data("x")), "keep");
    EXPECT_FALSE(Exists(Data("Images/prefs.json")));
    EXPECT_FALSE(Exists(Data("Json/6.json")));
}

TEST_F(LocalStorageTest, DeletingAResourceWithoutMediaDeletesOnlyItsRecord) {
    WriteAll(Data("Images/keep.png"), "x");
    const Resource r = MakeResource(10, 3);
    Store(r);
    store->DeleteResource(r);
    // The second call finds no record file any more and must pass without harm.
    store->DeleteResource(r);
    EXPECT_FALSE(Exists(Data("Json/10.json")));
    EXPECT_TRUE(Exists(Data("Images/keep.png")));
}

TEST_F(LocalStorageTest, AFailedWriteIsReportedAndLeavesTheOtherRecordsAlone) {
    Store(MakeResource(1, 3));
    // A file where the folder should be fails every write under it, also for root.
    std::filesystem::remove_all(Data("Images"));
    WriteAll(Data("Images"), "not a folder");
    harness.ExpectLog(engine::LogLevel::Error, "Cannot");
    EXPECT_FALSE(Storage::FileSaver().SaveImage(*storagetest::MakeTexture(2, 2, {1, 2, 3, 255}),
                                                Data("Images/p.png")));
    EXPECT_FALSE(Storage::FileSaver().SaveAudio(Data("Images/s"), *storagetest::MakeClip({0.1f})));
    // The blocked Images folder has no effect on records, which live under Json.
    EXPECT_TRUE(store->GetLocalResource(1));
}

// Covers an existing file, one already gone, and a folder. The folder is empty on purpose:
// std::filesystem::remove would delete an empty folder, so Delete has to tell files and folders
// apart.
TEST(ZeltorFileTest, DeletesOnlyAnExistingFile) {
    engine::testing::ScopedTempDir dir;
    const std::string file = dir.path() + "/a.txt";
    storagetest::WriteAll(file, "x");
    Storage::ZeltorFile::Delete(file);
    EXPECT_FALSE(Exists(file));
    Storage::ZeltorFile::Delete(file);
    std::filesystem::create_directory(dir.path() + "/folder");
    Storage::ZeltorFile::Delete(dir.path() + "/folder");
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "/folder"));
}

// A file name and whether it should yield PNG; false means JPEG.
struct PictureCase {
    const char* name;
    bool png;
};

class FileSaverPictureTest : public storagetest::StorageTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(FileSaverPictureTest, TheExtensionChoosesTheEncoding) {
    const std::string path = Data(std::string("Images/") + GetParam().name);
    ASSERT_TRUE(Storage::FileSaver().SaveImage(*storagetest::MakeTexture(3, 2, {200, 10, 10, 255}), path));
    const std::string bytes = ReadAll(path);
    // Guards the indexing and substr below against an empty or very short file.
    ASSERT_GE(bytes.size(), 4u);
    if (GetParam().png) {
        // A PNG starts with 0x89 followed by the letters PNG, hence the offset of 1.
        EXPECT_EQ(bytes.substr(1, 3), "PNG");
    } else {
        // JPEG data starts with FF D8. The cast matters where char is signed, since 0xFF would
        // otherwise compare as -1.
        EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFFu);
        EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xD8u);
    }
    EXPECT_EQ(storagetest::Mode(path), 0600u);
    EXPECT_TRUE(harness.LogContains(engine::LogLevel::Info, "Saving image into " + path));
    std::shared_ptr<engine::media::Texture2D> back =
        engine::media::Texture2D::FromEncoded(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_TRUE(back);
    // Only the size is compared, because JPEG is lossy and the colours may shift slightly.
    EXPECT_EQ(back->Width(), 3);
    EXPECT_EQ(back->Height(), 2);
}

// The extension is matched without regard to case, so b.PNG is still a PNG. Everything else falls
// back to JPEG, including a name with no extension and one ending in .gif.
INSTANTIATE_TEST_SUITE_P(Names, FileSaverPictureTest,
                         ::testing::Values(PictureCase{"a.png", true}, PictureCase{"b.PNG", true},
                                           PictureCase{"c.jpeg", false}, PictureCase{"d.jpg", false},
                                           PictureCase{"e", false}, PictureCase{"f.gif", false}));

TEST_F(LocalStorageTest, SaveStringAndSaveAudioWriteWhereTheyAreTold) {
    ASSERT_TRUE(Storage::FileSaver().SaveString("héllo", Data("Json/t.txt")));
    // The accented letter takes two bytes in UTF-8, so this also shows that the text reaches the
    // file unchanged.
    EXPECT_EQ(ReadAll(Data("Json/t.txt")), "héllo");
    EXPECT_TRUE(harness.LogContains(engine::LogLevel::Info, "Saving string into " + Data("Json/t.txt")));
    ASSERT_TRUE(Storage::FileSaver().SaveAudio(Data("Audio/x.wav"), *storagetest::MakeClip({0.0f, 0.5f})));
    // SaveAudio appends .wav to whatever path it is given, even one that already ends in it, so
    // callers should pass the path without an extension.
    EXPECT_TRUE(Exists(Data("Audio/x.wav.wav")));
    EXPECT_FALSE(Exists(Data("Audio/x.wav")));
    EXPECT_EQ(storagetest::Mode(Data("Audio/x.wav.wav")), 0600u);
}

}  // namespace
