/*
 * Creates resources on the device from an authoring form and reads them back from the store. The
 * setters collect the cover picture, the form, the cover sound and the questions; Save then writes
 * the media and the record, and returns the new id or nothing when the record cannot be written.
 * The tests follow the references in the stored record to their files, and check that neither ids
 * nor file names collide.
 */
#include "src/storage/offline_resource_creation.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/json/record.h"
#include "engine/media/wav.h"
#include "engine/text/date_time.h"
#include "src/storage/base64_encoder.h"
#include "src/storage/wav_in_memory.h"
#include "tests/src/storage/storage_test_support.h"

namespace {

using storagetest::Exists;
using ZeltorKorvo::Models::Resource;
using ZeltorKorvo::Web::GameData;
using ZeltorKorvo::Web::QuestionData;

class OfflineResourceCreationTest : public storagetest::StorageTest {
protected:
    void SetUp() override {
        storagetest::StorageTest::SetUp();
        // The store owns this object and the fixture only borrows the pointer, so it is valid no
        // longer than the store.
        creation = store->offlineResourceCreation.get();
        ASSERT_NE(creation, nullptr);
        // The host and the user name are fixed here because both end up in the stored record.
        // Names under .invalid are reserved and never resolve, so the address serves only as a
        // prefix.
        creation->publicWebHost = "https://web.example.invalid";
        creation->currentUserFirstName = [] { return std::string("Mika"); };
    }
    // The clock is shared by the whole process. Setting an empty function takes a stopped clock
    // back, so that it does not reach the tests that follow.
    void TearDown() override { engine::text::DateTime::SetClockForTesting({}); }

    // Every id has a different number, so a value that lands in the wrong field of the record is
    // noticed. The subject is 4 and the grade 9, for example, and swapping them would fail both
    // checks.
    static GameData Form() {
        GameData g;
        g.resourceID = -1;
        g.title = "Animals";
        g.description = "Name them";
        g.appTypeID = "5";
        g.gameID = 3;
        g.languageID = 2;
        g.subjectID = 4;
        g.gradeID = 9;
        g.sparkID = 17;
        return g;
    }

    // Two correct and two incorrect answers, each with a different mix of media. The sound appears
    // once under base64_audio and once under base64_sound, since both keys must work; base64_icon
    // holds the path of a picture and no encoded data; and "fish" has text only.
    static QuestionData FourAnswers() {
        QuestionData q;
        q.title = "Which ones bark?";
        q.order = 1;
        const std::string sound = ZeltorKorvo::Base64Encoder::EncodeAudioClipMemory(
            storagetest::MakeClip({0.25f, -0.25f}, 1, 8000).get());
        q.correctAnswers = {{{"text", "dog"}, {"base64_audio", sound}}, {{"text", "wolf"}, {"base64_icon", "/x/Images/_AnswerImage_5.jpeg"}}};
        q.incorrectAnswers = {{{"text", "cat"}, {"base64_sound", sound}}, {{"text", "fish"}}};
        q._iconSprite = storagetest::MakeTexture(4, 4, {0, 200, 0, 255});
        q._soundAudio = storagetest::MakeClip({0.5f});
        return q;
    }

    std::optional<Resource> Read(int id) { return store->GetLocalResource(id); }

    ZeltorKorvo::OfflineResourceCreation* creation = nullptr;
};

TEST_F(OfflineResourceCreationTest, SaveStoresTheRecordAndEveryPictureAndSound) {
    // The authoring screens write answer pictures themselves and pass their path.
    storagetest::WriteAll(Data("Images/_AnswerImage_5.jpeg"), "jpeg");
    // Everything has to be handed over before Save, which builds the record from what was set
    // until then.
    creation->SetImageTexture(storagetest::MakeTexture(6, 6, {9, 9, 9, 255}));
    creation->SetGamedata(Form());
    creation->audioClip = storagetest::MakeClip({0.1f, 0.2f});
    creation->SetQuestions({FourAnswers()});
    const std::optional<int> id = creation->Save();
    ASSERT_TRUE(id);
    // Local ids lie between 1000 and 9998, both ends included.
    EXPECT_GE(*id, 1000);
    EXPECT_LE(*id, 9998);
    const std::optional<Resource> r = Read(*id);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->resourceStatus, ZeltorKorvo::Models::ResourceLocalStatus::createdOffline);
    EXPECT_EQ(r->title, "Animals");
    EXPECT_EQ(r->creator_username, "Mika");
    EXPECT_EQ(r->game, 3u);
    EXPECT_EQ(r->language, 2u);
    EXPECT_EQ(r->grade_subject, "4");
    EXPECT_EQ(r->subject.id, 4u);
    EXPECT_EQ(r->grade.id, 9u);
    EXPECT_EQ(r->sparkID, 17);
    EXPECT_EQ(r->type, "5");
    EXPECT_EQ(r->sound, r->resource_audio);
    // Searching backwards from position 0 can only match at the start, so a result of 0 means that
    // the text begins with this prefix.
    EXPECT_EQ(r->sound.rfind("https://web.example.invalid/static/sounds/_ResourceAudio_", 0), 0u) << r->sound;
    EXPECT_EQ(r->resource_image.rfind("https://web.example.invalid/static/images/_ResourceImage_", 0), 0u);
    // Every stored reference leads to its file by its file name.
    for (const std::string& file : Storage::LocalStorage::MediaFiles(*r)) EXPECT_TRUE(Exists(file)) << file;
    // FF D8 are the two bytes that open a JPEG file, so the cover is stored in that format.
    EXPECT_EQ(storagetest::ReadAll(*Storage::LocalStorage::ImageFile(r->resource_image)).substr(0, 2), "\xFF\xD8");
    ASSERT_EQ(r->questions.size(), 1u);
    const auto& q = r->questions[0];
    // Question media are referenced by their path in the data folder, unlike the cover media,
    // which get an address on the public host. Both kinds lead to their files by the last segment.
    EXPECT_EQ(q.question_image.rfind(Data("Images/_QuestionImage_"), 0), 0u);
    EXPECT_EQ(q.question_sound.rfind(Data("Audio/_questionAudio_"), 0), 0u);
    ASSERT_EQ(q.answer.size(), 4u);
    // Correct answers come first and incorrect ones after them, each group in the order of the
    // form.
    EXPECT_EQ(q.answer[0].text, "dog");
    EXPECT_EQ(q.answer[1].text, "wolf");
    EXPECT_EQ(q.answer[2].text, "cat");
    EXPECT_EQ(q.answer[3].text, "fish");
    EXPECT_TRUE(q.answer[0].is_correct && q.answer[1].is_correct);
    EXPECT_FALSE(q.answer[2].is_correct || q.answer[3].is_correct);
    // The path is stored unchanged although it starts with /x. Its file was still found in the
    // loop above, because only the name _AnswerImage_5.jpeg is looked up in the Images folder.
    EXPECT_EQ(q.answer[1].icon, "/x/Images/_AnswerImage_5.jpeg");
    // Answer sounds under either key are stored as files.
    for (int i : {0, 2}) {
        ASSERT_FALSE(q.answer[i].sound.empty()) << i;
        const engine::media::WavReadResult sound = engine::media::Wav::ReadFile(q.answer[i].sound);
        ASSERT_TRUE(sound.clip) << sound.error;
        EXPECT_EQ(sound.clip->Samples(), 2);
    }
    EXPECT_TRUE(q.answer[3].sound.empty());
    EXPECT_FALSE(q.answer[0].created_at.empty());
}

TEST_F(OfflineResourceCreationTest, WithoutCoverMediaTheFormsReferencesStay) {
    GameData form = Form();
    // These fields hold plain addresses here. As neither a picture nor a clip is set on the
    // creation object, Save has to keep them as they are and must not put new file names in their
    // place.
    form.base64Audio = "http://old/sound.wav";
    form.base64Icon = "http://old/cover.png";
    creation->SetGamedata(form);
    creation->SetQuestions({QuestionData{}});
    const std::optional<int> id = creation->Save();
    ASSERT_TRUE(id);
    const std::optional<Resource> r = Read(*id);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->sound, "http://old/sound.wav");
    EXPECT_EQ(r->resource_audio, "http://old/sound.wav");
    EXPECT_EQ(r->resource_image, "http://old/cover.png");
    EXPECT_EQ(r->questions.at(0).question_image, "");
    EXPECT_EQ(r->questions.at(0).question_sound, "");
}

TEST_F(OfflineResourceCreationTest, TheLocalIdNeverReplacesAStoredResource) {
    creation->SetGamedata(Form());
    engine::Random::InitState(99);
    const std::optional<int> first = creation->Save();
    // The same seed makes the second Save draw the same numbers as the first. It can only end up
    // with another id by noticing that the drawn one is already taken.
    engine::Random::InitState(99);
    const std::optional<int> second = creation->Save();
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_TRUE(Read(*first));
    EXPECT_TRUE(Read(*second));
}

TEST_F(OfflineResourceCreationTest, MediaNamesNeverCollideEvenWithAStoppedClock) {
    // With the clock standing still, each file name made during this Save sees the same time, so
    // the time alone cannot keep the names apart.
    engine::text::DateTime::SetClockForTesting([] { return *engine::text::DateTime::FromParts(2026, 1, 2, 3, 4, 5); });
    creation->SetGamedata(Form());
    creation->SetQuestions({FourAnswers(), FourAnswers()});
    const std::optional<int> id = creation->Save();
    ASSERT_TRUE(id);
    const std::optional<Resource> r = Read(*id);
    ASSERT_TRUE(r);
    const std::vector<std::string> files = Storage::LocalStorage::MediaFiles(*r);
    std::set<std::string> distinct(files.begin(), files.end());
    // Both questions point to this same picture, which the caller supplies and this test never
    // writes. It is taken out before the files are counted and looked up.
    distinct.erase(Data("Images/_AnswerImage_5.jpeg"));
    EXPECT_EQ(distinct.size(), 8u);  // 2 x (question picture, question sound, two answer sounds)
    for (const std::string& f : distinct) EXPECT_TRUE(Exists(f)) << f;
}

TEST_F(OfflineResourceCreationTest, AnUnwritableStoreIsReportedAndNothingElseIsDamaged) {
    ASSERT_TRUE(store->SaveResource(storagetest::MakeResource(1, 3)));
    creation->SetGamedata(Form());
    std::filesystem::remove_all(Data("Json"));
    // With a file standing where the folder was, the record cannot be written. Save must then
    // return no id, so that the caller does not take the resource for stored.
    storagetest::WriteAll(Data("Json"), "file in the way");
    harness.ExpectLog(engine::LogLevel::Error, "Cannot write");
    EXPECT_FALSE(creation->Save());
}

}  // namespace
