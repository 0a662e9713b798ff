/*
 * Walks through the service's endpoints with a table of valid requests and checks that each reply
 * has the expected status and fields, then checks that paths beside the known ones are refused.
 * The first test creates a resource and a question, stores their ids and the seeded ones as
 * tokens, and fills those into each row's path and body just before sending. All rows run in order
 * against one server, so what an early row writes is there for the later ones. The second test
 * needs no tokens and sends fixed paths as a signed-in student.
 */
#include "service/api_service.h"
#include "service/database.h"
#include "tests/service/service_fixture.h"

namespace zeltor::service::testing {
namespace {

// Only Json changes the content type; None and Form rows both go out as a form, None with an empty
// body.
enum class Body { None, Form, Json };

// Rows are filled in by position, so moving or inserting a field here means changing the whole
// table.
struct Row {
    // Names the row in the trace of a failure; it plays no part in the request.
    const char* id;
    const char* role;  // "", "basic", "blank" (a single blank bearer), or a seeded role
    const char* method;
    std::string path;
    Body kind;
    std::string body;  // form as "a=1&b=2" written raw, or JSON text; {tokens} replaced
    int status;
    // Only presence is tested, not the value. A pointer with an index, such as "/schools/0/id",
    // also requires that the list is not empty. With no pointers, a row checks just the status and
    // that the reply is JSON.
    std::vector<std::string> pointers;  // JSON pointers that must exist in the reply
};

// Adds token replacement to the service fixture, so that the table can be written before its ids
// are known.
class CatalogueTest : public ServiceTest {
protected:
    // Works on its own copy of the text and replaces each occurrence of each token: with {quiz}
    // set to 7, "api/scores/{quiz}/" becomes "api/scores/7/". Tokens are matched whole, so the
    // braces of a JSON body are left alone.
    std::string Fill(std::string text) const {
        for (const auto& [token, value] : tokens) {
            // Each search starts again from the beginning, so a value must never contain its own
            // token or the loop would not end. The values used here are plain numbers.
            for (size_t p = text.find(token); p != std::string::npos; p = text.find(token)) {
                text.replace(p, token.size(), value);
            }
        }
        return text;
    }
    // Must be set before the first Fill; a token that is missing here stays in the request as it
    // is written.
    std::map<std::string, std::string> tokens;
};

// Rows share one server and one store, so a row that fails to write can make later ones fail too.
// Look at the first failing id before the rest.
TEST_F(CatalogueTest, EveryCatalogueRowAnswersWithTheRecordTheAppReads) {
    const SeedReport& seed = server->seeded();
    Headers student = As("student");
    // A resource and a question of the student's own, for the authoring, spark and approval rows.
    Reply created = client->PostForm("api/create_resource/", {{"title", "My spelling game"}, {"type_id", "5"},
                                                              {"description", "d"}, {"grade_id", "7"},
                                                              {"subject_id", "2"}, {"game_id", "15"},
                                                              {"language_id", "1"}},
                                     student);
    // Fatal, because without this id the rows that use {own} and {question} could not be filled.
    ASSERT_EQ(created.status, 200) << created.body;
    std::string own = std::to_string(created.Json()["resource_id"].get<int64_t>());
    Reply question = client->PostForm("api/create_question/" + own + "/", {{"title", "q"}, {"description", "cat"}},
                                      student);
    ASSERT_EQ(question.status, 200) << question.body;
    // Stays 0 if the store has no reflection. The query runs before any row is sent, so it cannot
    // pick up the reflection that row B8 adds.
    int64_t reflection = 0;
    server->api().WithStore([&](Database& db, MediaStore&) {
        reflection = db.QueryInt("SELECT id FROM reflections ORDER BY id LIMIT 1").value_or(0);
    });
    // Ids are taken from the seed report and the replies instead of being written into the table,
    // so a change in the seed does not break the rows. {quiz} is the first resource of game 3 and
    // {noosle2} the second of game 2, so the seed must hold at least that many.
    tokens = {{"{quiz}", std::to_string(seed.resourcesByGame.at(3)[0])},
              {"{noosle2}", std::to_string(seed.resourcesByGame.at(2)[1])},
              {"{class}", std::to_string(seed.classIds[0])},
              {"{teacher}", std::to_string(seed.teacherId)},
              {"{student2}", std::to_string(seed.student2Id)},
              {"{spark}", std::to_string(seed.sparkAssignmentId)},
              {"{reflection}", std::to_string(reflection)},
              {"{own}", own},
              {"{question}", std::to_string(question.Json()["question_id"].get<int64_t>())}};

    // The order matters and does not follow the ids everywhere. B6 posts a score before B7 lists
    // scores. C13 hands in {own} for the spark and C14 scores it, both before C10 reads the spark
    // data. C16 asks for approval of {own} before C17 changes its status. D4 edits {question}
    // before D5 deletes it, and D6 deletes {own} last of all, since the rows before it still need
    // that resource. A new row that uses either of them belongs above the deletions.
    const std::vector<Row> rows = {
        {"base", "", "GET", "", Body::None, "", 200, {"/status"}},
        {"A3", "", "POST", "api/users_register/", Body::Form,
         "username=newkid&password=pw12345&firstname=New&lastname=Kid&email=n%40k.org&group_id=5&lang=en&grant_type="
         "password",
         200, {"/message"}},
        {"A4", "student", "GET", "api/users_info/", Body::None, "", 200,
         {"/id", "/username", "/group", "/first_name", "/last_name", "/email", "/avatar", "/schools/0/id", "/grade",
          "/birth_year", "/birth_day", "/language", "/career/name"}},
        {"A5", "student", "POST", "api/edit_user_profile/", Body::Form,
         "firstname=Mika&lastname=O&salutation_id=0&gender_id=0&mode_message_id=0&language_id=0", 200, {}},
        {"A6", "blank", "POST", "api/forgot_password/", Body::Form, "username=student.mika&email=student.mika%40example.org",
         200, {}},
        {"A7", "teacher", "POST", "api/schools/", Body::Form, "keyword=Maple&page_number=1&number_per_page=10", 200,
         {"/count", "/schools/0/id", "/schools/0/name", "/schools/0/city", "/schools/0/country"}},
        {"A8", "teacher", "POST", "api/relate_class_with_school/", Body::Form,
         "user_id={teacher}&school_id=2&class_id={class}", 200, {}},
        {"A9", "student", "GET", "api/pages_read/", Body::None, "", 200, {"/pages_read"}},
        {"A10", "student", "POST", "api/virtual_dollars/", Body::Form, "amount=5", 200,
         {"/message", "/balance", "/new_balance", "/Error"}},
        {"A11", "student", "GET", "api/virtual_dollars/", Body::None, "", 200, {"/balance"}},
        {"B1", "student", "POST", "api/get_resources/", Body::Form,
         "lang=en&app_name=quizmore&lid=1&my_games=False&game=quizmore&keywords=&page_number=1&number_per_page=8", 200,
         {"/Resources/0/id", "/Resources/0/title", "/Resources/0/grade/id", "/Resources/0/subject/name", "/count"}},
        {"B2", "student", "GET", "api/resources_info/{quiz}/", Body::None, "", 200,
         {"/questions/0/title", "/questions/0/answer/0/text", "/questions/0/answer/0/is_correct",
          "/questions/0/answer_type", "/resource_image", "/assigned", "/due_date"}},
        {"B4", "teacher", "POST", "api/search_approval/", Body::Form, "game=quizmore&type=game&draft=true", 200,
         {"/Resources", "/count"}},
        {"B5", "student", "POST", "api/hifive/{quiz}/", Body::Form, "hi5=toggle", 200, {}},
        {"B6", "student", "POST", "api/scores/{quiz}/", Body::Form,
         "number_of_questions=10&number_of_correct_answers=7&score=700", 200, {}},
        {"B7", "student", "GET", "api/scores/{quiz}/", Body::None, "", 200, {"/scores/0/user", "/scores/0/score"}},
        {"B8", "student", "POST", "api/new_reflections/{quiz}/", Body::Form, "reflection=Fun", 200, {}},
        {"B9", "student", "GET", "api/reflections/{quiz}/", Body::None, "", 200,
         {"/resource/comments/0/comment", "/resource/comments/0/username", "/resource/comments/0/image"}},
        {"B10", "teacher", "GET", "api/v2/resources_reflections/{quiz}/{class}", Body::None, "", 200, {"/comment"}},
        {"B11", "teacher", "POST", "api/v2/resource_reflections_score/", Body::Form, "cid={reflection}&score=90", 200, {}},
        {"C1", "teacher", "GET", "api/classes/", Body::None, "", 200,
         {"/classes/0/id", "/classes/0/name", "/classes/0/icon", "/classes/0/students/0/student_levels/student"}},
        {"C2", "teacher", "POST", "api/classes/", Body::Form,
         "class_name=Art+Club&class_description=Paint&class_type_id=3", 200, {"/Class/id", "/Class/name"}},
        {"C3", "teacher", "GET", "api/classestypes/?lang=es", Body::None, "", 200, {"/0/id", "/0/name", "/0/name_es"}},
        {"C4", "parent", "GET", "api/students/", Body::None, "", 200,
         {"/students/0/id", "/students/0/firstname", "/students/0/username", "/students/0/avatar"}},
        {"C5", "teacher", "POST", "api/v2/create_student/", Body::Json,
         R"([{"class_id":{class},"group_id":5,"firstname":"Ivy","lastname":"Lee","has_media_consent":"True","grade_id":8}])",
         200, {}},
        {"C6", "teacher", "POST", "api/v2/assign_resources/", Body::Form,
         "resourceID={noosle2}&message=Go&date=2031%2F01%2F05&students={student2}&class_id={class}", 200, {}},
        {"C7", "teacher", "POST", "api/v2/assign_resources/", Body::Form,
         "assignment_type=10&class_id={class}&message=Make&date=2031-02-01&assignment_title=Quiz+time", 200, {}},
        {"C8", "teacher", "GET", "api/v2/assign_resources/", Body::None, "", 200, {"/results/0/id"}},
        {"C9", "student", "GET", "api/v2/assignment_list/?game_type=3&completed=False", Body::None, "", 200,
         {"/count", "/results/0/id", "/results/0/resource/id", "/results/0/assigned_by_user/avatar",
          "/results/0/assignment_type/icon", "/results/0/is_spark_assignment"}},
        {"C13", "student", "PATCH", "api/v2/complete_assignment/{spark}/", Body::Json,
         R"({"resource_id":"{own}","completed":"True"})", 200, {}},
        {"C14", "teacher", "PUT", "api/v2/sparks_score/", Body::Json, R"({"resourceID":"{own}","score":"80"})", 200, {}},
        {"C10", "teacher", "GET", "api/v2/sparks_data/{class}/0/5", Body::None, "", 200,
         {"/total_count", "/complete_count", "/game_type", "/assignment_type", "/data"}},
        {"C11", "teacher", "GET", "api/v2/exercise_data/{class}/0/5", Body::None, "", 200,
         {"/students/0/id", "/data", "/completed_count", "/resources/0/id", "/resources/0/type_image", "/score"}},
        {"C12", "student", "POST", "api/completed_assignment_notification/{quiz}", Body::Form, "reflection_text1=Done",
         200, {}},
        {"C15", "student", "GET", "api/get_approval_users/", Body::None, "", 200,
         {"/Teachers/0/id", "/Teachers/0/username", "/Parents/0/id"}},
        {"C16", "student", "POST", "api/approval/", Body::Form, "resource_id={own}&user_id={teacher}", 200, {}},
        {"C17", "teacher", "POST", "api/change_status_resource/{own}/", Body::Form, "status_id=6&message=&lang=en", 200,
         {}},
        {"D1", "student", "POST", "api/create_resource/", Body::Form,
         "title=T&type_id=5&description=D&grade_id=7&subject_id=1&game_id=3&language_id=1", 200,
         {"/resource_id", "/Error"}},
        {"D2", "student", "POST", "api/edit_resource/{own}/", Body::Form,
         "title=T2&type_id=5&description=D&grade_id=7&subject_id=1&game_id=15&language_id=1", 200, {"/resource_id"}},
        {"D3", "student", "POST", "api/create_question/{own}/", Body::Form,
         "title=Q&description=dog&question_type=data&answer_type=single&difficulty_level=easy&order=1&correct_answers="
         "&incorrect_answers=&correct_message=correct&message=correct&incorrect_answer_message=incorrect&game_id=15",
         200, {}},
        {"D3json", "student", "POST", "api/create_question/{own}/", Body::Json,
         R"({"title":"Q2","description":"d","question_type":"data","answer_type":"single","difficulty_level":"easy",)"
         R"("order":"2","correct_answers":[{"text":"yes"}],"incorrect_answers":[{"text":"no"}],"message":"correct",)"
         R"("incorrect_answer_message":"incorrect","game_id":"15"})",
         200, {}},
        {"D4", "student", "POST", "api/edit_question/{question}/", Body::Json,
         R"({"title":"Q1","order":"0","correct_answers":[{"text":"cat"}],"game_id":"15"})", 200, {"/resource_id"}},
        {"D7", "teacher", "GET", "api/graphics_bank_categories/?lang=en", Body::None, "", 200, {"/0/id", "/0/name"}},
        {"D8", "teacher", "POST", "api/graphics_bank/", Body::Form, "keyword=&category_id=", 200,
         {"/Graphics/0/id", "/Graphics/0/image", "/Graphics/0/category"}},
        {"D9", "teacher", "GET", "api/grades_subjects/?lang=en", Body::None, "", 200,
         {"/0/subject_id", "/0/grade_id", "/0/subject_name", "/0/grade_name"}},
        {"D10", "teacher", "GET", "api/grades/", Body::None, "", 200, {"/0/id", "/0/name", "/0/name_es"}},
        {"D11", "student", "GET", "api/v2/get_resources_grades?game_id=3&status_id=4&language_id=1", Body::None, "", 200,
         {"/results/0/id", "/results/0/resource_count"}},
        {"D5", "student", "POST", "api/delete_question/{question}", Body::Form, "question_id={question}", 200, {}},
        {"D6", "student", "POST", "api/delete_resource/{own}/", Body::Form, "game_id={own}", 200, {}},
    };
    for (const auto& row : rows) {
        // Puts the row id on each failure below, which would otherwise show only the shared line
        // of the loop.
        SCOPED_TRACE(row.id);
        Headers headers;
        std::string role = row.role;
        if (role == "basic") headers = Basic();
        // The header is present but holds a single space, which is not the same case as sending no
        // header at all.
        if (role == "blank") headers = {{"Authorization", " "}};
        // Any other role is passed to As by name. An empty role leaves the headers empty, as the
        // first row and the registration need.
        if (role != "" && role != "basic" && role != "blank") headers = As(role);
        std::string contentType = row.kind == Body::Json ? "application/json" : "application/x-www-form-urlencoded";
        // Tokens can stand in the path as well as in the body, so both are filled.
        Reply r = client->Send(row.method, Fill(row.path), Fill(row.body), contentType, headers);
        EXPECT_EQ(r.status, row.status) << r.body;
        auto json = r.Json();
        // Fatal, as the pointer checks below need a parsed document. It ends the whole test, so
        // the rows after this one are not sent.
        ASSERT_FALSE(json.is_discarded()) << r.body;
        // Some replies are a bare list at the top level, which is why rows such as D10 use
        // pointers that begin with "/0".
        EXPECT_TRUE(json.is_object() || json.is_array());
        for (const auto& pointer : row.pointers) {
            // A member whose value is null still counts as present here; the next check is the one
            // that rejects it.
            EXPECT_TRUE(json.contains(nlohmann::json::json_pointer(pointer))) << pointer << " in " << r.body;
        }
        // This searches the raw text, so the word inside an ordinary string would fail as well.
        // Keep it out of titles and other values in the rows and the seed.
        EXPECT_EQ(r.body.find("null"), std::string::npos) << "a reply never carries null: " << r.body;
    }
}

// The slash at the end of a path is part of it and differs between endpoints. The table above has
// "api/users_info/" with one and "api/delete_question/{question}" without, and here each is tried
// the other way round.
TEST_F(CatalogueTest, PathsOutsideTheCatalogueAre404AndSlashesAreExact) {
    // Signed in, so that a refusal comes from the path or the method and not from a missing login.
    Headers auth = As("student");
    // A real id, so the missing slash is the only thing wrong with the path that uses it.
    int64_t quiz = server->seeded().resourcesByGame.at(3)[0];
    // An unknown path, a step out of the media folder, an id that is not a number and an id that
    // does not exist all expect the same 404. Only DELETE on "api/users_info/" expects 405,
    // because that path exists and just the method is wrong.
    struct Case {
        std::string method, path;
        int status;
    } cases[] = {{"GET", "api/nothing/", 404},
                 {"GET", "api/users_info", 404},
                 {"GET", "api/resources_info/" + std::to_string(quiz), 404},
                 {"POST", "api/delete_question/5/", 404},
                 {"POST", "api/completed_assignment_notification/1/", 404},
                 {"GET", "api/v2/get_resources_grades/?game_id=3", 404},
                 {"GET", "media/../seed.db", 404},
                 {"DELETE", "api/users_info/", 405},
                 {"GET", "api/resources_info/abc/", 404},
                 {"GET", "api/resources_info/999999/", 404}};
    for (const auto& c : cases) {
        // Body and content type are empty for the POST rows too, as the path alone should decide
        // the answer.
        Reply r = client->Send(c.method, c.path, "", "", auth);
        EXPECT_EQ(r.status, c.status) << c.method << " " << c.path;
        // Even a path that is not found must be answered with a body that parses as JSON.
        EXPECT_FALSE(r.Json().is_discarded()) << r.body;
    }
}

}  // namespace
}  // namespace zeltor::service::testing
