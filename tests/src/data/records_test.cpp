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
#include "tests/src/data/record_text.h"

namespace {

using namespace ZeltorKorvo::Models;
using recordstest::ReadRecordText;
using recordstest::WriteRecordText;

// Reads service records from small JSON texts and checks the fields that come out, then tries the
// records' own helpers: ordering, form fields, names by language and conversion to the older
// resource shape. Reading and writing go through ReadRecordText and WriteRecordText, so a failed
// read shows as an empty optional, which the tests assert on before using the record. The first
// test gives near-miss keys beside the right ones: resources holds id 1 and Resources id 2, and
// only the latter may be read.
TEST(ServerRecords, KeysAreMatchedExactly) {
    const auto list = ReadRecordText<ResourceList>(
        R"({"resources":[{"id":1}],"Resources":[{"id":2,"title":"T","Error":"e","error":"x",)"
        R"("questions":[{"id":5,"answer":[{"text":"a","is_correct":true}],"answers":[{}, {}]}]}],"count":1})");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Resources.size(), 1u);
    const Resource& r = list->Resources[0];
    EXPECT_EQ(r.id, 2);
    // Error and error both stand in the text with different values, so an "x" here would mean that
    // letter case was ignored.
    EXPECT_EQ(r.Error, "e");
    ASSERT_EQ(r.questions.size(), 1u);
    // The lookalike key answers holds two elements, so a size of 2 would show that the wrong key
    // was read.
    ASSERT_EQ(r.questions[0].answer.size(), 1u);
    EXPECT_TRUE(r.questions[0].answer[0].is_correct);

    // The key prek_assesment_type is spelled this way in the data. Correcting the field's spelling
    // would stop it from matching.
    const auto user = ReadRecordText<UserData>(R"({"schools":[{"id":12,"prek_assesment_type":"k"}],"career":{"name":"x"}})");
    ASSERT_TRUE(user);
    EXPECT_EQ(user->schools.at(0).prek_assesment_type, "k");
    EXPECT_EQ(user->career.name, "x");
}

TEST(ServerRecords, ResourceWithOnlyIdAndTitle) {
    const auto r = ReadRecordText<Resource>(R"({"id":9,"title":"Fractions"})");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->description, "");
    EXPECT_TRUE(r->questions.empty());
    EXPECT_EQ(r->resourceStatus, ResourceLocalStatus::online);
    EXPECT_EQ(r->due_date, "");
}

TEST(ServerRecords, ResourceRoundTripsThroughItsOwnText) {
    Resource r;
    r.id = 4;
    // The quotes in the title must be escaped on writing, and the accented texts below must come
    // back unchanged.
    r.title = "Birds \"and\" bees";
    r.resourceStatus = ResourceLocalStatus::createdOffline;
    Question q;
    q.title = "¿Qué?";
    q.answer.push_back(Answer{});
    q.answer[0].text = "sí";
    r.questions.push_back(q);
    const auto back = ReadRecordText<Resource>(WriteRecordText(r));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->title, r.title);
    EXPECT_EQ(back->resourceStatus, ResourceLocalStatus::createdOffline);
    EXPECT_EQ(back->questions.at(0).answer.at(0).text, "sí");
    // The status is written as a number, and createdOffline is 2. Reordering the enum would change
    // the meaning of texts already written.
    EXPECT_NE(WriteRecordText(r).find("\"resourceStatus\":2"), std::string::npos);
}

TEST(ServerRecords, ScoresSortHighestFirst) {
    std::vector<Scores> rows(3);
    rows[0].score = 300;
    rows[1].score = 900;
    rows[2].score = 500;
    // CompareTo is negative when its own score is the higher one, so the usual less-than-zero test
    // puts 900 before 500 and 300.
    std::sort(rows.begin(), rows.end(), [](const Scores& a, const Scores& b) { return a.CompareTo(&b) < 0; });
    EXPECT_EQ(rows[0].score, 900);
    EXPECT_EQ(rows[1].score, 500);
    EXPECT_EQ(rows[2].score, 300);
    // A null partner is allowed and gives 1.
    EXPECT_EQ(rows[0].CompareTo(nullptr), 1);
}

TEST(ServerRecords, ScoreAndRegistrationForms) {
    GeneralScore score;
    score.number_of_questions = 10;
    score.number_of_correct_answers = 7;
    score.score = 700;
    // The comparison covers the order of the fields as well as their values.
    EXPECT_EQ(score.ToPostData().fields(),
              (engine::net::FormFields{{"number_of_questions", "10"}, {"number_of_correct_answers", "7"}, {"score", "700"}}));

    RegistrationData data;
    EXPECT_EQ(data.GetPostData().fields().size(), 7u);
    EXPECT_FALSE(data.GetPostData().HasField("base64_icon"));
    // An image that is set but empty still counts as set: the form grows from seven fields to
    // eight, and lang stays the last one.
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
    // An empty code, capital letters and a regional code all fall back to the plain name, since
    // the code is compared as a whole.
    for (const char* code : {"en", "", "ES", "es-MX"}) {
        EXPECT_EQ(type.GetName(code), "Math") << code;
        EXPECT_EQ(grade.GetName(code), "First") << code;
    }
    EXPECT_EQ(type.GetName("es"), "Matemáticas");
    EXPECT_EQ(grade.GetName("es"), "Primero");
}

TEST(ServerRecords, ConvertToResourceV1) {
    const auto assignment = ReadRecordText<AssigmentResult>(
        R"({"id":3,"date":"2026/05/01","message":"Due soon","assigned_by_user":{"username":"teacher.rivera"},)"
        R"("resource":{"id":44,"title":"Shapes","description":"d","view_count":5,"reflection_count":2,)"
        R"("highfive_count":9,"icon":"http://x/i.png","has_highfive":true,"message":"inner",)"
        R"("user":{"username":"author","avatar":"a.png"}}})");
    ASSERT_TRUE(assignment);
    // The conversion needs the assignment as well, because the due date, the assigning user and
    // the message come from it and not from the resource inside.
    const Resource r = assignment->resource.ConvertToResourceV1(*assignment);
    EXPECT_EQ(r.id, 44);
    EXPECT_EQ(r.title, "Shapes");
    EXPECT_EQ(r.views, 5u);
    EXPECT_EQ(r.total_comments, 2u);
    EXPECT_EQ(r.hifive_count, 9u);
    // The creator is the user inside the resource, while assigned_by below is the user who gave
    // the assignment.
    EXPECT_EQ(r.creator_username, "author");
    EXPECT_EQ(r.creator_avatar, "a.png");
    EXPECT_EQ(r.resource_image, "http://x/i.png");
    EXPECT_EQ(r.status, 0u);
    EXPECT_TRUE(r.assigned);
    EXPECT_EQ(r.assigned_by, "teacher.rivera");
    EXPECT_EQ(r.due_date, "2026/05/01");
    // Both levels carry a message, and the assignment's "Due soon" wins over the resource's
    // "inner".
    EXPECT_EQ(r.message, "Due soon");
    EXPECT_FALSE(r.user_hifive);
    EXPECT_TRUE(r.questions.empty());
}

}  // namespace
