// The teacher's reports read the service's per-student maps into their condensed forms.

#include <gtest/gtest.h>

#include "src/data/resource_report.h"
#include "src/data/spark_report.h"

namespace {

using namespace ZeltorKorvo::Models;

// Checks how the teacher's report texts become condensed forms: Parse or Create first reads JSON
// maps keyed by id text, then the Simplified types join those maps into lists and lookups. The
// resource report, the spark report and the reflections are tested apart from each other and share
// no state. The input maps disagree on purpose, with ids that only some of them know, to show
// which source wins and what is dropped.
TEST(ResourceReport, ParsesMapsAndCondensesPerResource) {
    const auto report = ResourceData::Parse(
        R"({"students":[{"id":7,"firstname":"Ana"},{"id":8,"firstname":"Ben"}],)"
        R"("resources":[{"id":100,"title":"A"},{"id":200,"title":"B"}],)"
        R"("data":{"7":{"resource_name":["A","B"],"completed":[true,false],"score":[80,0]}},)"
        R"("completed_count":{"100":1.9,"200":0},"score":{"100":{"7":87.9},"200":{"7":40,"8":55,"99":1},"300":{"7":1}}})");
    ASSERT_TRUE(report);
    // Fractions are cut off, not rounded: 1.9 completed becomes 1, and a score of 87.9 becomes 87.
    EXPECT_EQ(*report->complete_count.Find("100"), 1);
    EXPECT_EQ(*report->score.Find("100")->Find("7"), 87);
    const SimplifiedResourceData s = SimplifiedResourceData::Create(*report);
    ASSERT_EQ(s.resourcesList.size(), 2u);
    ASSERT_EQ(s.studentsList.size(), 2u);
    EXPECT_EQ(s.resourcesList[0]->completedCount, 1);
    ASSERT_EQ(s.resourcesList[0]->students.size(), 1u);
    EXPECT_EQ(s.resourcesList[0]->students[0].studentScore, 87);
    // The score map of resource 200 names students 7, 8 and 99, but only 7 and 8 are in the
    // students list, so two remain.
    ASSERT_EQ(s.resourcesList[1]->GetNumberOfStudents(), 2) << "the unlisted student 99 is skipped";
    EXPECT_EQ(s.resourcesList[1]->students[0].studentScore, 40);
    EXPECT_EQ(s.resourcesList[1]->students[1].studentScore, 55);
    // Scores belong to the entries under a resource; student 7 has 87 and 40 there, while the
    // entry in studentsList is not filled from either.
    EXPECT_EQ(s.studentsList[0]->studentScore, 0) << "the list entry keeps 0";
    // The map and the list point at the same object, so a change made through one is seen through
    // the other.
    EXPECT_EQ(s.resources.Find("200")->get(), s.resourcesList[1].get());
    EXPECT_TRUE(s.GetIsCompleted(7, 100));
    EXPECT_FALSE(s.GetIsCompleted(7, 200));
    // This 80 comes from the data map, not from the score map, which gave 87 for the same student
    // and resource.
    EXPECT_EQ(s.GetScore(7, 100), 80);
    // The score map does have a 300, but the resources list does not. The answer -1 keeps a
    // missing score apart from a real 0.
    EXPECT_EQ(s.GetScore(7, 300), -1) << "not a listed resource";
    EXPECT_FALSE(s.GetIsCompleted(7, 300));
    EXPECT_EQ(s.GetScore(8, 100), -1) << "no data for that student";
}

TEST(ResourceReport, WithoutMapsGivesEmptyMaps) {
    const auto report = ResourceData::Parse(R"({"students":[{"id":7}],"resources":[{"id":1}]})");
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->data.empty());
    EXPECT_TRUE(report->complete_count.empty());
    EXPECT_TRUE(report->score.empty());
    const SimplifiedResourceData s = SimplifiedResourceData::Create(*report);
    EXPECT_EQ(s.resourcesList.at(0)->GetNumberOfStudents(), 0);
    // Valid JSON that is not an object is refused just like text that is no JSON.
    EXPECT_FALSE(ResourceData::Parse("[1,2]"));
    EXPECT_FALSE(ResourceData::Parse("not json"));
}

TEST(SparkReport, ParsesTheFiveMapsByAssignmentKey) {
    const auto data = SparkData::Parse(
        R"({"total_count":{"a12":3},"complete_count":{"a12":1.5},"game_type":{"a12":{"id":3,"name":"quizmore"}},)"
        R"("assignment_type":{"a12":"Quizmore"},"data":{"a12":[{"user":7,"user_obj":{"id":7,"firstname":"Ana"},)"
        R"("resource":{"id":0,"score":60,"status_obj":{"id":2}}}],"b5":[]}})");
    ASSERT_TRUE(data);
    const SimplifiedSparkData s = SimplifiedSparkData::Create(*data);
    ASSERT_EQ(s.items.size(), 2u);
    const SimplifiedSparkDataItem* item = s.items.Find("a12");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->totalCount, 3);
    EXPECT_EQ(item->completeCount, 1);
    EXPECT_EQ(item->gameType.id, 3);
    EXPECT_EQ(item->assignmentType, "Quizmore");
    ASSERT_EQ(item->data.size(), 1u);
    EXPECT_EQ(item->data[0].resource.score, 60);
    EXPECT_EQ(item->data[0].resource.status_obj.id, 2);
    // The key b5 stands only in the data map, with an empty list, and still gives an item; its
    // counts stay 0.
    EXPECT_EQ(s.items.Find("b5")->totalCount, 0);
    const auto empty = SparkData::Parse("{}");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(SimplifiedSparkData::Create(*empty).items.empty());
}

TEST(ReflectionsV2, NeedsTheCommentObject) {
    const auto data = ReflectionsData::Create(R"({"comment":{"7":{"score":90,"comments":"good","id":1}}})");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->reflections.Find("7")->comments, "good");
    // The key is comment, in the singular, so an object under comments does not count.
    EXPECT_FALSE(ReflectionsData::Create(R"({"comments":{}})"));
    EXPECT_FALSE(ReflectionsData::Create("[]"));
}

}  // namespace
