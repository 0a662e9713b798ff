// Reading the per-user reflections of a resource from the service's reply.
#include <gtest/gtest.h>

#include <string>

#include "src/data/reflections_data.h"

namespace {

// Turns a reply's comment object into reflections keyed by the user id as text, and looks them up
// by number. Create gives nothing when the reply has no such object, so callers must test the
// result before a lookup. Beyond that point reading is lenient: odd members are skipped and odd
// fields keep their defaults.
TEST(ReflectionsDataTest, EachUserIdGivesItsReflection) {
    const auto data = ReflectionsData::Create(
        R"({"comment":{"12":{"completed_date":"2030/01/02","score":80,"id":3,"comments":"Fun"},)"
        R"("7":{"completed_date":"2030/01/05","score":45,"id":4,"comments":"Hard sums"}}})");
    ASSERT_TRUE(data);
    const UserReflection seven = data->GetReflectionByUserID(7);
    EXPECT_EQ(seven.comments, "Hard sums");
    EXPECT_EQ(seven.score, 45);
    EXPECT_EQ(seven.id, 4);
    EXPECT_EQ(seven.completed_date, "2030/01/05");
    EXPECT_EQ(data->GetReflectionByUserID(12).comments, "Fun");
    // An unknown user gives a default reflection instead of an error, so the result alone does not
    // tell a missing reflection from an empty one.
    const UserReflection none = data->GetReflectionByUserID(5);
    EXPECT_EQ(none.comments, "");
    EXPECT_EQ(none.score, 0);
    EXPECT_EQ(none.id, 0);
}

TEST(ReflectionsDataTest, RepliesWithoutACommentObjectTakeTheErrorPath) {
    // The replies range from no JSON at all to a comment of the wrong type; a null, a text and a
    // list are refused like a missing key.
    for (const char* reply : {"", "not json", "[]", "{}", R"({"comment":null})", R"({"comment":"none"})",
                              R"({"comment":[{"id":1}]})", R"({"detail":"Not found."})"}) {
        SCOPED_TRACE(reply);
        EXPECT_FALSE(ReflectionsData::Create(reply));
    }
    // An empty object is a class room without reflections yet.
    const auto empty = ReflectionsData::Create(R"({"comment":{}})");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->reflections.empty());
}

TEST(ReflectionsDataTest, OddMembersAndFieldsKeepTheirDefaults) {
    const auto data = ReflectionsData::Create(
        R"({"comment":{"3":"text","4":{"score":"ninety","id":99999999999,"comments":7},"5":{"comments":"ok"}}})");
    ASSERT_TRUE(data);
    // The map is asked directly, because a lookup by user id would return the same defaults for a
    // skipped member as for a stored one.
    EXPECT_EQ(data->reflections.count("3"), 0u) << "a member that is no object is skipped";
    const UserReflection four = data->GetReflectionByUserID(4);
    EXPECT_EQ(four.score, 0);
    EXPECT_EQ(four.id, 0) << "a number beyond the field's range is not cut down";
    EXPECT_EQ(four.comments, "");
    // The bad members before it must not stop the reading of user 5.
    EXPECT_EQ(data->GetReflectionByUserID(5).comments, "ok");
}

}  // namespace
