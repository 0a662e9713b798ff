// The current user.

#include "src/data/user.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/media/texture2d.h"
#include "engine/net/player_hooks.h"
#include "engine/testing/harness.h"
#include "engine/media/sprite.h"
#include "src/data/user_data.h"

namespace {

using ZeltorKorvo::User;
using ZeltorKorvo::Models::UserData;

// Exercises the current user through a record given by SetData: guest and role checks, the school,
// what DeleteData clears and the loading of the avatar. This helper makes a record with the id,
// the group and a username derived from the id, so id 5 gives u5, a name the avatar test expects
// in the log. UpdateAvatar is a routine that makes progress only while the harness steps frames,
// so those tests start it on the scheduler and then run frames before checking the result.
UserData Record(int id, const std::string& group) {
    UserData data;
    data.id = id;
    data.group = group;
    data.username = "u" + std::to_string(id);
    return data;
}

TEST(User, WithoutARecord) {
    User user;
    EXPECT_FALSE(user.HasData());
    EXPECT_FALSE(user.isGuest());
    EXPECT_EQ(user.Username(), "");
    EXPECT_EQ(user.Email(), "");
    EXPECT_EQ(user.SchoolID(), 0);
    EXPECT_EQ(user.gradeButtonSelected, "");
}

TEST(User, GuestIsKnownByIdAlone) {
    User user;
    // The group varies while the id stays GuestUserID, which shows that neither a role nor an
    // empty group changes the answer.
    for (const char* group : {"student", "teacher", ""}) {
        user.SetData(Record(User::GuestUserID, group));
        EXPECT_TRUE(user.isGuest()) << group;
    }
    user.SetData(Record(64562, "student"));
    EXPECT_FALSE(user.isGuest());
}

TEST(User, GroupsCompareExactly) {
    User user;
    struct Row {
        const char* group;
        bool parentOrTeacher;
    };
    // The capitalised Teacher is no teacher for isParentOrTeacher, though Is matches it, as Is
    // compares with the stored text itself.
    for (const Row& row : {Row{"student", false}, Row{"Teacher", false}, Row{"parent", true}, Row{"teacher", true}}) {
        user.SetData(Record(5, row.group));
        EXPECT_EQ(user.isParentOrTeacher(), row.parentOrTeacher) << row.group;
        EXPECT_TRUE(user.Is(row.group));
    }
    // The last record's group is teacher, so both the capital and the trailing space differ.
    EXPECT_FALSE(user.Is("Teacher ") );
}

TEST(User, SchoolIsTheFirstOne) {
    User user;
    UserData data = Record(5, "teacher");
    user.SetData(data);
    // A record without schools gives 0, the same answer as having no record.
    EXPECT_EQ(user.SchoolID(), 0);
    // SetData is called again after this change, and the first of the two ids, 12, becomes the
    // school.
    data.schools = {{12, ""}, {30, ""}};
    user.SetData(data);
    EXPECT_EQ(user.SchoolID(), 12);
}

TEST(User, DeleteDataKeepsCountsAndGrade) {
    User user;
    user.SetData(Record(5, "student"));
    user.SetAssignmentCount(3);
    user.SetToReviewCount(2);
    user.gradeButtonSelected = "7";
    // Only the record goes; the counts and the chosen grade are kept apart from it, so a caller
    // that wants them reset must do so itself.
    user.DeleteData();
    EXPECT_FALSE(user.HasData());
    EXPECT_EQ(user.AssignmentCount(), 3);
    EXPECT_EQ(user.ToReviewCount(), 2);
    EXPECT_EQ(user.gradeButtonSelected, "7");
}

TEST(User, UpdateAvatarWithoutAvatarFailsOnce) {
    engine::testing::Harness harness;
    User user;
    user.SetData(Record(5, "student"));
    int successes = 0;
    int errors = 0;
    harness.player().scheduler().Start(user.UpdateAvatar([&] { ++successes; }, [&] { ++errors; }));
    // Several frames are run so that a second call of the error callback would be counted as well.
    harness.StepFrames(3);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(errors, 1);
    // Said in the full log only: the user has nothing to act on.
    EXPECT_TRUE(harness.LogContains(engine::LogLevel::Info, "There is no avatar in this user u5 (5)"));
    EXPECT_EQ(user.Avatar(), nullptr);
}

TEST(User, UpdateAvatarMakesASpriteOverTheWholePicture) {
    engine::testing::Harness harness;
    engine::net::AttachToRun();
    // The sides differ, so a swapped width and height would show in the checks on the sprite.
    const std::shared_ptr<engine::media::Texture2D> picture = engine::media::Texture2D::Create(6, 4);
    const std::vector<std::uint8_t> png = picture->EncodeToPNG();
    const std::string file = harness.dataPath() + "/avatar.png";
    // The stream is a temporary that closes at the end of this statement, so the whole picture is
    // on disk before the loading starts.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                static_cast<std::streamsize>(png.size()));
    User user;
    UserData data = Record(5, "student");
    data.avatar = "file://" + file;
    user.SetData(data);
    int successes = 0;
    harness.player().scheduler().Start(user.UpdateAvatar([&] { ++successes; }, [] { FAIL(); }));
    // Loading may take a varying number of frames, so the run waits for the success callback, with
    // 200 as its limit.
    ASSERT_TRUE(harness.RunUntil([&] { return successes > 0; }, 200));
    ASSERT_NE(user.Avatar(), nullptr);
    EXPECT_EQ(user.Avatar()->rect().width, 6.0f);
    EXPECT_EQ(user.Avatar()->rect().height, 4.0f);
    // The pivot is given as a share of the width, so 0.5 is the middle and not a pixel position.
    EXPECT_EQ(user.Avatar()->pivot().x, 0.5f);
}

}  // namespace
