// The service's records read fixtures with missing keys, nulls and unknown keys.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/json/record.h"
#include "src/data/account_forms.h"
#include "src/data/assignment_records.h"
#include "src/data/catalogue_records.h"
#include "src/data/classroom_records.h"
#include "src/data/resource.h"
#include "src/data/resource_report.h"
#include "src/data/score_records.h"
#include "src/data/spark_report.h"
#include "src/data/user_data.h"
#include "engine/json/record_io.h"

namespace {

using namespace ZeltorKorvo::Models;
using engine::json::FromJson;

// Every record reads a text of nulls, wrong types and unknown keys without failing,
// and keeps its defaults for what it could not use.
constexpr const char* kNoise =
    R"({"id":null,"title":null,"questions":null,"unknown_key":{"deep":[1,2,3]},"Resources":null,)"
    R"("classes":"not a list","count":"seven","schools":[null,{"id":"x"}],"group":null,"score":null})";

struct RecordCase {
    const char* name;
    std::function<bool(const char*)> reads;
};

template <class T>
RecordCase Case(const char* name, std::function<bool(const T&)> defaults) {
    return RecordCase{name, [defaults](const char* text) {
                          std::optional<T> record = FromJson<T>(text);
                          return record.has_value() && defaults(*record);
                      }};
}

void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

class RecordDefaults : public ::testing::TestWithParam<RecordCase> {};

TEST_P(RecordDefaults, NoiseLeavesTheDefaults) { EXPECT_TRUE(GetParam().reads(kNoise)); }
TEST_P(RecordDefaults, EmptyObjectGivesTheDefaults) { EXPECT_TRUE(GetParam().reads("{}")); }

INSTANTIATE_TEST_SUITE_P(
    AllRecords, RecordDefaults,
    ::testing::Values(
        Case<LoginData>("LoginData", [](const LoginData& r) { return r.access_token.empty() && r.expires_in == 0; }),
        Case<UserData>("UserData",
                       [](const UserData& r) {
                           return r.id == 0 && r.group.empty() && r.career.name.empty() && r.schools.size() <= 2 &&
                                  !r.is_active;
                       }),
        Case<SchoolUserData>("SchoolUserData", [](const SchoolUserData& r) { return r.id == 0; }),
        Case<Resource>("Resource",
                       [](const Resource& r) {
                           return r.title.empty() && r.questions.empty() && r.description.empty() &&
                                  r.resourceStatus == ResourceLocalStatus::online && r.due_date.empty() &&
                                  r.grade.id == 0 && r.subject.name.empty() && r.sparkID == 0;
                       }),
        Case<Question>("Question", [](const Question& r) { return r.answer.empty() && r.order == 0; }),
        Case<Answer>("Answer", [](const Answer& r) { return !r.is_correct && r.text.empty(); }),
        Case<SearchGameGradeData>("SearchGameGradeData", [](const SearchGameGradeData& r) { return r.name.empty(); }),
        Case<SearchGameSubjectData>("SearchGameSubjectData",
                                    [](const SearchGameSubjectData& r) { return r.name_spanish.empty(); }),
        Case<ResourceList>("ResourceList", [](const ResourceList& r) { return r.Resources.empty() && r.count == 0; }),
        Case<GameReturnData>("GameReturnData",
                             [](const GameReturnData& r) { return r.resource_id == 0 && r.Error.empty(); }),
        Case<GeneralScore>("GeneralScore", [](const GeneralScore& r) { return r.score == 0; }),
        Case<ScoreResult>("ScoreResult", [](const ScoreResult& r) { return r.scores.empty(); }),
        Case<Scores>("Scores", [](const Scores& r) { return r.user.empty() && r.score == 0; }),
        Case<ReflectionResources>("ReflectionResources",
                                  [](const ReflectionResources& r) { return r.resource.comments.empty(); }),
        Case<Reflection>("Reflection", [](const Reflection& r) { return r.comment.empty() && r.user == 0; }),
        Case<VirtualDollarsData>("VirtualDollarsData", [](const VirtualDollarsData& r) { return r.balance == 0; }),
        Case<EbookPagesData>("EbookPagesData", [](const EbookPagesData& r) { return r.pages_read == 0; }),
        Case<AssignmentsListV2>("AssignmentsListV2",
                                [](const AssignmentsListV2& r) { return r.Assignments.empty() && r.count == 0; }),
        Case<AssignmentListV2>("AssignmentListV2", [](const AssignmentListV2& r) { return r.results.empty(); }),
        Case<AssigmentResult>("AssigmentResult",
                              [](const AssigmentResult& r) { return r.resource.id == 0 && !r.completed; }),
        Case<AssignementType>("AssignementType", [](const AssignementType& r) { return r.name.empty(); }),
        Case<ResourceV2>("ResourceV2", [](const ResourceV2& r) { return r.user.username.empty() && r.game.empty(); }),
        Case<UserDataV2>("UserDataV2", [](const UserDataV2& r) { return r.avatar.empty(); }),
        Case<ClassListData>("ClassListData", [](const ClassListData& r) { return r.classes.empty(); }),
        Case<ClassData>("ClassData", [](const ClassData& r) { return r.students.empty() && r.name.empty(); }),
        Case<KidData>("KidData",
                      [](const KidData& r) {
                          return r.firstname.empty() && r.group == 0 && r.grade.name.empty() &&
                                 r.student_levels.student == 0;
                      }),
        Case<KidGradeData>("KidGradeData", [](const KidGradeData& r) { return r.name_en.empty(); }),
        Case<KidLevelsData>("KidLevelsData", [](const KidLevelsData& r) { return r.s_math == 0; }),
        Case<ClassRreceivedDataList>("ClassRreceivedDataList",
                                     [](const ClassRreceivedDataList& r) { return r.Class.id == 0; }),
        Case<ClassesTypesList>("ClassesTypesList", [](const ClassesTypesList& r) { return r.classes.empty(); }),
        Case<ClassesTypes>("ClassesTypes", [](const ClassesTypes& r) { return r.name_es.empty(); }),
        Case<Approvers>("Approvers", [](const Approvers& r) { return r.Teachers.empty() && r.Parents.empty(); }),
        Case<UserDataA>("UserDataA", [](const UserDataA& r) { return r.completed.empty(); }),
        Case<Resource1>("Resource1", [](const Resource1& r) { return r.type_image.empty(); }),
        Case<ResourceData>("ResourceData", [](const ResourceData& r) { return r.resources.empty(); }),
        Case<GradeSubjectsList>("GradeSubjectsList", [](const GradeSubjectsList& r) { return r.GradeSubjectList.empty(); }),
        Case<GradeSubjects>("GradeSubjects", [](const GradeSubjects& r) { return r.grade_name.empty(); }),
        Case<GradeSubjectsList2>("GradeSubjectsList2",
                                 [](const GradeSubjectsList2& r) { return r.GradeSubjectList.empty(); }),
        Case<GradeSubjects2>("GradeSubjects2", [](const GradeSubjects2& r) { return r.label.empty(); }),
        Case<GraphicsBankCategoryListData>("GraphicsBankCategoryListData",
                                           [](const GraphicsBankCategoryListData& r) { return r.CategoryList.empty(); }),
        Case<GraphicsBankCategoryData>("GraphicsBankCategoryData",
                                       [](const GraphicsBankCategoryData& r) { return r.icon.empty(); }),
        Case<GraphicsBankListData>("GraphicsBankListData", [](const GraphicsBankListData& r) { return r.Graphics.empty(); }),
        Case<GraphicsBankData>("GraphicsBankData", [](const GraphicsBankData& r) { return r.image.empty(); }),
        Case<ResourcesGradeList>("ResourcesGradeList", [](const ResourcesGradeList& r) { return r.results.empty(); }),
        Case<ResourcesGrade>("ResourcesGrade", [](const ResourcesGrade& r) { return r.resource_count == 0; }),
        Case<SchoolList>("SchoolList",
                         [](const SchoolList& r) {
                             // Unreadable elements of a list become default elements.
                             return r.count == 0 && r.schools.size() <= 2 &&
                                    std::all_of(r.schools.begin(), r.schools.end(),
                                                [](const SchoolData& d) { return d.id == 0; });
                         }),
        Case<LoginError>("LoginError", [](const LoginError& r) { return r.error.empty(); })),
    [](const ::testing::TestParamInfo<RecordCase>& testCase) { return std::string(testCase.param.name); });

TEST(ServerRecords, KeysAreMatchedExactly) {
    const auto list = FromJson<ResourceList>(
        R"({"resources":[{"id":1}],"Resources":[{"id":2,"title":"T","Error":"e","error":"x",)"
        R"("questions":[{"id":5,"answer":[{"text":"a","is_correct":true}],"answers":[{}, {}]}]}],"count":1})");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Resources.size(), 1u);
    const Resource& r = list->Resources[0];
    EXPECT_EQ(r.id, 2);
    EXPECT_EQ(r.Error, "e");
    ASSERT_EQ(r.questions.size(), 1u);
    ASSERT_EQ(r.questions[0].answer.size(), 1u);
    EXPECT_TRUE(r.questions[0].answer[0].is_correct);

    const auto user = FromJson<UserData>(R"({"schools":[{"id":12,"prek_assesment_type":"k"}],"career":{"name":"x"}})");
    ASSERT_TRUE(user);
    EXPECT_EQ(user->schools.at(0).prek_assesment_type, "k");
    EXPECT_EQ(user->career.name, "x");
}

TEST(ServerRecords, ResourceWithOnlyIdAndTitle) {
    const auto r = FromJson<Resource>(R"({"id":9,"title":"Fractions"})");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->description, "");
    EXPECT_TRUE(r->questions.empty());
    EXPECT_EQ(r->resourceStatus, ResourceLocalStatus::online);
    EXPECT_EQ(r->due_date, "");
}

TEST(ServerRecords, ResourceRoundTripsThroughItsOwnText) {
    Resource r;
    r.id = 4;
    r.title = "Birds \"and\" bees";
    r.resourceStatus = ResourceLocalStatus::createdOffline;
    Question q;
    q.title = "¿Qué?";
    q.answer.push_back(Answer{});
    q.answer[0].text = "sí";
    r.questions.push_back(q);
    const auto back = FromJson<Resource>(engine::json::ToJsonText(r));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->title, r.title);
    EXPECT_EQ(back->resourceStatus, ResourceLocalStatus::createdOffline);
    EXPECT_EQ(back->questions.at(0).answer.at(0).text, "sí");
    EXPECT_NE(engine::json::ToJsonText(r).find("\"resourceStatus\":2"), std::string::npos);
}

TEST(ServerRecords, ScoresSortHighestFirst) {
    std::vector<Scores> rows(3);
    rows[0].score = 300;
    rows[1].score = 900;
    rows[2].score = 500;
    std::sort(rows.begin(), rows.end(), [](const Scores& a, const Scores& b) { return a.CompareTo(&b) < 0; });
    EXPECT_EQ(rows[0].score, 900);
    EXPECT_EQ(rows[1].score, 500);
    EXPECT_EQ(rows[2].score, 300);
    EXPECT_EQ(rows[0].CompareTo(nullptr), 1);
}

TEST(ServerRecords, ScoreAndRegistrationForms) {
    GeneralScore score;
    score.number_of_questions = 10;
    score.number_of_correct_answers = 7;
    score.score = 700;
    EXPECT_EQ(score.ToPostData().fields(),
              (engine::net::FormFields{{"number_of_questions", "10"}, {"number_of_correct_answers", "7"}, {"score", "700"}}));

    RegistrationData data;
    EXPECT_EQ(data.GetPostData().fields().size(), 7u);
    EXPECT_FALSE(data.GetPostData().HasField("base64_icon"));
    data.imageInfo = "";
    EXPECT_EQ(data.GetPostData().fields().size(), 8u);
    EXPECT_EQ(data.GetPostData().fields().back(), (std::pair<std::string, std::string>{"lang", "en"}));
}

TEST(ServerRecords, GetNameTakesSpanishOnlyForExactlyEs) {
    ClassesTypes type;
    type.name = "Math";
    type.name_es = "Matemáticas";
    GradeSubjects2 grade;
    grade.name = "First";
    grade.name_es = "Primero";
    for (const char* code : {"en", "", "ES", "es-MX"}) {
        EXPECT_EQ(type.GetName(code), "Math") << code;
        EXPECT_EQ(grade.GetName(code), "First") << code;
    }
    EXPECT_EQ(type.GetName("es"), "Matemáticas");
    EXPECT_EQ(grade.GetName("es"), "Primero");
}

TEST(ServerRecords, ConvertToResourceV1) {
    const auto assignment = FromJson<AssigmentResult>(
        R"({"id":3,"date":"2026/05/01","message":"Due soon","assigned_by_user":{"username":"teacher.rivera"},)"
        R"("resource":{"id":44,"title":"Shapes","description":"d","view_count":5,"reflection_count":2,)"
        R"("highfive_count":9,"icon":"http://x/i.png","has_highfive":true,"message":"inner",)"
        R"("user":{"username":"author","avatar":"a.png"}}})");
    ASSERT_TRUE(assignment);
    const Resource r = assignment->resource.ConvertToResourceV1(*assignment);
    EXPECT_EQ(r.id, 44);
    EXPECT_EQ(r.title, "Shapes");
    EXPECT_EQ(r.views, 5u);
    EXPECT_EQ(r.total_comments, 2u);
    EXPECT_EQ(r.hifive_count, 9u);
    EXPECT_EQ(r.creator_username, "author");
    EXPECT_EQ(r.creator_avatar, "a.png");
    EXPECT_EQ(r.resource_image, "http://x/i.png");
    EXPECT_EQ(r.status, 0u);
    EXPECT_TRUE(r.assigned);
    EXPECT_EQ(r.assigned_by, "teacher.rivera");
    EXPECT_EQ(r.due_date, "2026/05/01");
    EXPECT_EQ(r.message, "Due soon");
    EXPECT_FALSE(r.user_hifive);
    EXPECT_TRUE(r.questions.empty());
}

TEST(ResourceReport, ParsesMapsAndCondensesPerResource) {
    const auto report = ResourceData::Parse(
        R"({"students":[{"id":7,"firstname":"Ana"},{"id":8,"firstname":"Ben"}],)"
        R"("resources":[{"id":100,"title":"A"},{"id":200,"title":"B"}],)"
        R"("data":{"7":{"resource_name":["A","B"],"completed":[true,false],"score":[80,0]}},)"
        R"("completed_count":{"100":1.9,"200":0},"score":{"100":{"7":87.9},"200":{"7":40,"8":55,"99":1},"300":{"7":1}}})");
    ASSERT_TRUE(report);
    EXPECT_EQ(*report->complete_count.Find("100"), 1);
    EXPECT_EQ(*report->score.Find("100")->Find("7"), 87);
    const SimplifiedResourceData s = SimplifiedResourceData::Create(*report);
    ASSERT_EQ(s.resourcesList.size(), 2u);
    ASSERT_EQ(s.studentsList.size(), 2u);
    EXPECT_EQ(s.resourcesList[0]->completedCount, 1);
    ASSERT_EQ(s.resourcesList[0]->students.size(), 1u);
    EXPECT_EQ(s.resourcesList[0]->students[0].studentScore, 87);
    ASSERT_EQ(s.resourcesList[1]->GetNumberOfStudents(), 2) << "the unlisted student 99 is skipped";
    EXPECT_EQ(s.resourcesList[1]->students[0].studentScore, 40);
    EXPECT_EQ(s.resourcesList[1]->students[1].studentScore, 55);
    EXPECT_EQ(s.studentsList[0]->studentScore, 0) << "the list entry keeps 0";
    EXPECT_EQ(s.resources.Find("200")->get(), s.resourcesList[1].get());
    EXPECT_TRUE(s.GetIsCompleted(7, 100));
    EXPECT_FALSE(s.GetIsCompleted(7, 200));
    EXPECT_EQ(s.GetScore(7, 100), 80);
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
    EXPECT_EQ(s.items.Find("b5")->totalCount, 0);
    const auto empty = SparkData::Parse("{}");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(SimplifiedSparkData::Create(*empty).items.empty());
}

TEST(ReflectionsV2, NeedsTheCommentObject) {
    const auto data = ReflectionsData::Create(R"({"comment":{"7":{"score":90,"comments":"good","id":1}}})");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->reflections.Find("7")->comments, "good");
    EXPECT_FALSE(ReflectionsData::Create(R"({"comments":{}})"));
    EXPECT_FALSE(ReflectionsData::Create("[]"));
}

}  // namespace
