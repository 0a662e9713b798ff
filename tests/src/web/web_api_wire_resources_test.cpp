// What the service receives for each request kind: the rows of resources, their questions
// and review, class types, high fives and reflections.

#include <gtest/gtest.h>

#include <string>

#include "src/data/approval_status.h"
#include "src/data/post_data.h"
#include "src/web/question_data.h"
#include "tests/src/web/web_api_wire_test_support.h"

namespace {

using ZeltorKorvo::Web::WebAPI;
using webtest::kForm;
using webtest::WebApiWireKinds;
using webtest::WireCase;

// Lists calls on the web client next to the request each should produce, for the parameterised
// test of WebApiWireKinds. A row gives a name, the call, then the expected method, path with query
// and content type, followed by the form fields or the JSON text. Paths are written exactly as
// sent, so a missing final slash is part of the expectation. The calls pass empty success
// callbacks, since the rows are about what goes out. Row names become part of test names and must
// be unique.
INSTANTIATE_TEST_SUITE_P(
    Rows, WebApiWireKinds,
    ::testing::Values(
        WireCase{"DeleteQuestionWithoutTrailingSlash",
                 [](WebAPI& a) { a.DeleteQuestion(9001, {}, [](engine::net::WebRequest&) {}); }, "POST",
                 "api/delete_question/9001", kForm, true, "bearer", {{"question_id", "9001"}}, ""},
        WireCase{"DeleteResourceRepeatsTheId",
                 [](WebAPI& a) { a.DeleteResource(9002, {}, [](engine::net::WebRequest&) {}); }, "POST",
                 "api/delete_resource/9002/", kForm, true, "bearer", {{"game_id", "9002"}}, ""},
        WireCase{"ResourcesGradesQuery", [](WebAPI& a) { a.GetResourcesGrades(3, {}); }, "GET",
                 "api/v2/get_resources_grades?game_id=3&status_id=4&language_id=1", "<absent>", true, "bearer", {},
                 ""},
        WireCase{"ClassTypesLanguage", [](WebAPI& a) { a.GetClassesTypes({}); }, "GET", "api/classestypes/?lang=en",
                 "<absent>", true, "bearer", {}, ""},
        WireCase{"ReviewListAppendsGameTypeDraft",
                 [](WebAPI& a) {
                     // The caller supplies only grade_id. The client adds game, type and draft
                     // after it, so a caller's filter need not carry them.
                     ZeltorKorvo::Web::PostData filter;
                     filter.AddField("grade_id", "8");
                     a.GetGamesToReview(filter, {});
                 },
                 "POST", "api/search_approval/", kForm, true, "bearer",
                 {{"grade_id", "8"}, {"game", "quizmore"}, {"type", "game"}, {"draft", "true"}}, ""},
        WireCase{"ApprovalStatusAlwaysEnglish",
                 [](WebAPI& a) {
                     // The status goes out as the number 5, the id 44 only in the path, and the
                     // language as "en" although the call does not name one.
                     a.ChangeResourceApprovalStatus(ZeltorKorvo::ApprovalStatus::PARENT_REJECTED, 44, "Fix it", {},
                                                    [](engine::net::WebRequest&) {});
                 },
                 "POST", "api/change_status_resource/44/", kForm, true, "bearer",
                 {{"status_id", "5"}, {"message", "Fix it"}, {"lang", "en"}}, ""},
        WireCase{"QuestionWithoutAnswersIsAForm",
                 [](WebAPI& a) {
                     // Only title and game id are set; the other fields show the defaults of
                     // QuestionData or of the client. With no answers the request is a form that
                     // still carries both answer fields, empty, while the 50 goes into the path.
                     ZeltorKorvo::Web::QuestionData q;
                     q.title = "2+2?";
                     q.gameID = 3;
                     a.CreateQuestion(50, q, {}, [](engine::net::WebRequest&) {});
                 },
                 "POST", "api/create_question/50/", kForm, true, "bearer",
                 {{"title", "2+2?"},
                  {"description", "question description"},
                  {"question_type", "data"},
                  {"answer_type", "single"},
                  {"difficulty_level", "easy"},
                  {"order", "0"},
                  {"correct_answers", ""},
                  {"incorrect_answers", ""},
                  {"correct_message", "correct"},
                  {"message", "correct"},
                  {"incorrect_answer_message", "incorrect"},
                  {"game_id", "3"}},
                 ""},
        WireCase{"QuestionWithAnAnswerIsJson",
                 [](WebAPI& a) {
                     ZeltorKorvo::Web::QuestionData q;
                     q.title = "2+2?";
                     q.gameID = 3;
                     // A single answer is enough to switch the request from form to JSON. The rest
                     // of the question equals the row above, yet the JSON leaves out
                     // incorrect_answers and correct_message, which the form sends. Numbers stay
                     // strings there, as in "game_id":"3", and the text is compared as written, so
                     // the order of the keys counts.
                     q.correctAnswers.push_back({{"text", "4"}});
                     a.CreateQuestion(50, q, {}, [](engine::net::WebRequest&) {});
                 },
                 "POST", "api/create_question/50/", "application/json", true, "bearer", {},
                 R"({"title":"2+2?","description":"question description","question_type":"data","answer_type":"single","difficulty_level":"easy","order":"0","correct_answers":[{"text":"4"}],"message":"correct","incorrect_answer_message":"incorrect","game_id":"3"})"},
        WireCase{"HighFiveToggle", [](WebAPI& a) { a.PostHighFive(12, {}, [](engine::net::WebRequest&) {}); },
                 "POST", "api/hifive/12/", kForm, true, "bearer", {{"hi5", "toggle"}}, ""},
        WireCase{"ReflectionsV2WithoutTrailingSlash",
                 [](WebAPI& a) { a.GetReflectionV2(13, 5520, {}, [](engine::net::WebRequest&) {}); }, "GET",
                 "api/v2/resources_reflections/13/5520", "<absent>", true, "bearer", {}, "", R"({"comment":{}})"}),
    [](const ::testing::TestParamInfo<WireCase>& testCase) { return std::string(testCase.param.name); });

}  // namespace
