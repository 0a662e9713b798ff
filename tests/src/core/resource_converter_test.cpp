/*
 * Checks the conversion between the service's resource record and the one the screens use, in both
 * directions. One filled-in server record feeds the field-by-field test, the round trip and the
 * unknown-game case, so the literals expected there must change together with the builder. The
 * creation statuses are tested apart from it, as two tables of raw integers.
 */
#include "src/core/resource_converter.h"

#include <gtest/gtest.h>

#include <vector>

#include "src/data/api_game_ids.h"

namespace {

using ZeltorKorvo::Models::ResourceLocalStatus;
using ZeltorKorvoGames::ResourceConverter;
using ZeltorKorvoGames::Core::ResourceCreationStatus;
using ZeltorKorvoGames::UI::Screens::GameID;

// Gives the record's own numbers (41, 15, 9, 4, 77, 3, 5) and texts distinct values, so a
// conversion that mixes up two fields fails a check instead of passing by chance.
ZeltorKorvo::Models::Resource ServerRecord() {
    ZeltorKorvo::Models::Resource r;
    r.id = 41;
    r.game = 15;  // letterhive
    r.title = "Animals";
    r.description = "Name the animal";
    r.views = 9;
    r.status = 4;
    r.sparkID = 77;
    r.due_date = "2026-05-01";
    r.resource_image = "http://host/img.png";
    r.sound = "http://host/snd.wav";
    r.hifive_count = 3;
    r.user_hifive = true;
    r.total_comments = 5;
    r.creator_username = "ana";
    r.creator_avatar = "http://host/ana.png";
    // Must come out as LocalCopy. Unknown statuses fall back to Server, so a lost mapping for this
    // value would be noticed.
    r.resourceStatus = ResourceLocalStatus::downloaded;
    ZeltorKorvo::Models::Question q;
    q.id = 600;
    q.answer_type = 2;
    q.description = "which one";
    q.question_image = "http://host/q.png";
    q.question_sound = "http://host/q.wav";
    q.title = "Cat?";
    q.difficulty_level = "easy";
    q.incorrect_message = "try again";
    // Equals r.id: the question carries the id of the resource it belongs to.
    q.resource = 41;
    q.type = "choice";
    ZeltorKorvo::Models::Answer yes;
    yes.text = "yes";
    yes.icon = "http://host/yes.png";
    yes.is_correct = true;
    yes.sound = "http://host/yes.wav";
    // Only the text is set here. The first test relies on is_correct being false when nobody sets
    // it.
    ZeltorKorvo::Models::Answer no;
    no.text = "no";
    // The tests index the answers by position: 0 is the correct "yes", 1 is "no".
    q.answer = {yes, no};
    r.questions = {q};
    return r;
}

TEST(ResourceConverter, AServerRecordBecomesAScreenRecordFieldByField) {
    const auto screen = ResourceConverter::ConvertToNewResource(ServerRecord());
    EXPECT_EQ(screen.gameID, GameID::letterhive);
    EXPECT_EQ(screen.id, 41);
    EXPECT_EQ(screen.title, "Animals");
    EXPECT_EQ(screen.description, "Name the animal");
    EXPECT_EQ(screen.views, 9u);
    EXPECT_EQ(screen.status, 4u);
    EXPECT_EQ(screen.sparkID, 77);
    EXPECT_EQ(screen.dueDate, "2026-05-01");
    EXPECT_EQ(screen.imageURL, "http://host/img.png");
    EXPECT_EQ(screen.soundURL, "http://host/snd.wav");
    EXPECT_EQ(screen.hi5Count, 3u);
    EXPECT_TRUE(screen.userHifive);
    EXPECT_EQ(screen.reflectionCount, 5u);
    EXPECT_EQ(screen.creatorUsername, "ana");
    EXPECT_EQ(screen.creatorAvatar, "http://host/ana.png");
    EXPECT_EQ(screen.creationStatus, ResourceCreationStatus::LocalCopy);
    EXPECT_FALSE(screen.isAssignment);
    // ASSERT rather than EXPECT, because the next line indexes the vector and must not run when it
    // is empty.
    ASSERT_EQ(screen.questions.size(), 1u);
    const auto& q = screen.questions[0];
    EXPECT_EQ(q.questionID, 600);
    EXPECT_EQ(q.answerType, 2u);
    EXPECT_EQ(q.description, "which one");
    EXPECT_EQ(q.questionImageURL, "http://host/q.png");
    EXPECT_EQ(q.questionSoundURL, "http://host/q.wav");
    EXPECT_EQ(q.title, "Cat?");
    EXPECT_EQ(q.difficultyLevel, "easy");
    EXPECT_EQ(q.incorrectMessage, "try again");
    EXPECT_EQ(q.resource, 41u);
    EXPECT_EQ(q.type, "choice");
    ASSERT_EQ(q.answers.size(), 2u);
    EXPECT_EQ(q.answers[0].text, "yes");
    EXPECT_EQ(q.answers[0].iconURL, "http://host/yes.png");
    EXPECT_TRUE(q.answers[0].isCorrect);
    EXPECT_EQ(q.answers[0].soundURL, "http://host/yes.wav");
    EXPECT_EQ(q.answers[1].text, "no");
    EXPECT_FALSE(q.answers[1].isCorrect);
}

// Goes from server record to screen record, back to the old record, and to a screen record again.
// The checks on the middle record cover what the last comparison cannot show, such as the number
// turned into text and the fields that come out as zero or empty.
TEST(ResourceConverter, TheRoundTripKeepsWhatBothRecordsCarry) {
    auto screen = ResourceConverter::ConvertToNewResource(ServerRecord());
    // Set between the conversions because the server record does not fill it. It goes out as the
    // text "12" but comes back as 0, so it is the one value compared here that does not survive
    // the trip.
    screen.assignedBy = 12;
    const auto old = ResourceConverter::ConvertToOldResource(screen);
    EXPECT_EQ(old.game, 15u);
    EXPECT_EQ(old.assigned_by, "12");
    EXPECT_EQ(old.type, "5");  // the app's resource type
    // The builder sets no language, subject, grade or audio, and the old record must show that as
    // zeros and an empty string.
    EXPECT_EQ(old.language, 0u);
    EXPECT_EQ(old.subject.id, 0);
    EXPECT_EQ(old.grade.id, 0);
    EXPECT_TRUE(old.resource_audio.empty());
    EXPECT_EQ(old.resourceStatus, ResourceLocalStatus::downloaded);
    ASSERT_EQ(old.questions.size(), 1u);
    EXPECT_EQ(old.questions[0].id, 600);
    ASSERT_EQ(old.questions[0].answer.size(), 2u);
    EXPECT_EQ(old.questions[0].answer[0].icon, "http://host/yes.png");

    const auto back = ResourceConverter::ConvertToNewResource(old);
    EXPECT_EQ(back.id, screen.id);
    EXPECT_EQ(back.gameID, screen.gameID);
    EXPECT_EQ(back.title, screen.title);
    EXPECT_EQ(back.description, screen.description);
    EXPECT_EQ(back.dueDate, screen.dueDate);
    EXPECT_EQ(back.imageURL, screen.imageURL);
    EXPECT_EQ(back.soundURL, screen.soundURL);
    EXPECT_EQ(back.hi5Count, screen.hi5Count);
    EXPECT_EQ(back.reflectionCount, screen.reflectionCount);
    EXPECT_EQ(back.views, screen.views);
    EXPECT_EQ(back.status, screen.status);
    EXPECT_EQ(back.sparkID, screen.sparkID);
    EXPECT_EQ(back.creationStatus, screen.creationStatus);
    EXPECT_EQ(back.assignedBy, 0);  // not read back
    ASSERT_EQ(back.questions.size(), 1u);
    EXPECT_EQ(back.questions[0].title, "Cat?");
    EXPECT_EQ(back.questions[0].answers[0].soundURL, "http://host/yes.wav");
}

// Casting raw integers to the enums lets the tables hold values beyond the named statuses: 3 and
// -1 give Server, and 7 gives online, the same results as 0.
TEST(ResourceConverter, CreationStatusesMapBothWaysAndUnknownValuesAreServer) {
    const std::vector<std::pair<int, ResourceCreationStatus>> forward = {
        {0, ResourceCreationStatus::Server},       {1, ResourceCreationStatus::LocalCopy},
        {2, ResourceCreationStatus::LocalCreated}, {3, ResourceCreationStatus::Server},
        {-1, ResourceCreationStatus::Server},
    };
    // All rows share one assertion, so the streamed value is what tells which row failed.
    for (const auto& [value, expected] : forward) {
        EXPECT_EQ(ResourceConverter::ConvertToNewCreationStatus(static_cast<ResourceLocalStatus>(value)), expected)
            << value;
    }
    const std::vector<std::pair<int, ResourceLocalStatus>> backward = {
        {0, ResourceLocalStatus::online},         {1, ResourceLocalStatus::downloaded},
        {2, ResourceLocalStatus::createdOffline}, {7, ResourceLocalStatus::online},
    };
    for (const auto& [value, expected] : backward) {
        EXPECT_EQ(ResourceConverter::ConvertToOldCreationStatus(static_cast<ResourceCreationStatus>(value)), expected)
            << value;
    }
}

// The way back is lossy: 99 becomes noGame, and noGame is written as printable, so the original 99
// is not restored.
TEST(ResourceConverter, AnUnknownServiceGameBecomesNoGameAndGoesBackAsPrintable) {
    auto record = ServerRecord();
    record.game = 99;
    const auto screen = ResourceConverter::ConvertToNewResource(record);
    EXPECT_EQ(screen.gameID, GameID::noGame);
    EXPECT_EQ(ResourceConverter::ConvertToOldResource(screen).game, static_cast<std::uint32_t>(APIGameIDs::printable));
}

}  // namespace
