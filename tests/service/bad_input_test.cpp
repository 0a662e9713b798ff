/*
 * Sends the service requests it must refuse and hostile text it must accept, and checks the
 * replies as well as what the store holds afterwards. The first test dumps the database, plays a
 * table of bad requests against one server, and compares the dump again at the end. The second
 * pushes strings full of quotes, comment marks and wildcards through creation, search and sign-in,
 * and expects them back unchanged. Both use the server and client of the shared service fixture.
 */
#include "service/api_service.h"
#include "service/database.h"
#include "tests/service/service_fixture.h"

namespace zeltor::service::testing {
namespace {

// Adds to the service fixture a way to turn the database into one string, so that two states can
// be compared with a plain equality check.
class BadInputTest : public ServiceTest {
protected:
    // Every row of every table, so that any change to the store shows.
    std::string StoreDump() {
        // Each table gives a line with # and its name, then one line per row with a bar after each
        // cell, for example "#grades", then "7|Third|".
        std::string dump;
        // Reads through the running service's own store. Only database rows enter the dump; the
        // MediaStore passed to the callback is not read.
        server->api().WithStore([&](Database& db, MediaStore&) {
            std::vector<std::string> tables;
            // Sorting by name fixes the table order, so two dumps differ only when the contents
            // do.
            Statement names = db.Prepare("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
            while (names.Step()) tables.push_back(names.Text(0));
            // Ordering by rowid keeps the rows of an unchanged table in the same sequence. It also
            // means each table must have a rowid: a WITHOUT ROWID table would make this query
            // fail.
            for (const auto& table : tables) {
                // Table names come from the schema itself, never from a request.
                Statement rows = db.Prepare("SELECT * FROM \"" + table + "\" ORDER BY rowid");
                dump += "#" + table + "\n";
                while (rows.Step()) {
                    for (int i = 0; i < rows.ColumnCount(); ++i) dump += rows.Text(i) + "|";
                    dump += "\n";
                }
            }
        });
        return dump;
    }
};

// The store is compared once, after all the cases, so a mismatch tells that some request wrote but
// not which one. Status and body are checked case by case.
TEST_F(BadInputTest, RefusedRequestsGet4xxJsonAndLeaveTheStoreAlone) {
    const SeedReport& seed = server->seeded();
    // The table below keeps pointers to these two header sets, so they must outlive it.
    Headers teacher = As("teacher");
    Headers student = As("student");
    // A resource the teacher may edit and the student may not. The malformed question rows
    // therefore go out as the teacher, so that the body is what gets them refused.
    std::string quiz = std::to_string(seed.resourcesByGame.at(3)[0]);
    std::string cls = std::to_string(seed.classIds[0]);
    // The eight-byte PNG signature plus "rest" makes 12 bytes, which Base64 turns into 16
    // characters without padding.
    std::string png = "base64" + Base64Encode(std::string("\x89PNG\r\n\x1a\n", 8) + "rest");
    const std::string form = "application/x-www-form-urlencoded";
    const std::string json = "application/json";
    struct Case {
        const char* what;
        // Null means the request goes out with no headers of its own, as the registration rows
        // need.
        Headers* who;
        // The body is sent exactly as written, so form values here already carry their percent
        // escapes.
        std::string method, path, body, type;
        int status;
    };
    // Valid values for the remaining fields, so that the first three rows are each wrong in one
    // point only.
    const std::string goodResource = "type_id=5&description=d&grade_id=7&subject_id=1&language_id=1";
    // In the picture row, FormEncode of a field named x gives "x=" plus the escaped value, and
    // substr(2) cuts those two characters off. The overflow score, 99999999999, is above the
    // 32-bit limit of 2147483647 but would fit in 64 bits. The "second student bad" row starts
    // with a valid student, so the unchanged store shows that a batch is refused whole. Someone
    // else's resource or class expects 404, just like an unknown id. The oversized body is 33 MiB,
    // or 34603008 bytes.
    std::vector<Case> cases = {
        {"no title", &teacher, "POST", "api/create_resource/", "game_id=3&" + goodResource, form, 400},
        {"game not a number", &teacher, "POST", "api/create_resource/", "title=t&game_id=abc&" + goodResource, form, 400},
        {"unknown game", &teacher, "POST", "api/create_resource/", "title=t&game_id=99&" + goodResource, form, 400},
        {"grade 12 is unused", &teacher, "POST", "api/create_resource/",
         "title=t&game_id=3&grade_id=12&language_id=1", form, 400},
        {"picture ok, sound not base64", &teacher, "POST", "api/create_resource/",
         "title=t&game_id=3&base64_icon=" + FormEncode({{"x", png}}).substr(2) + "&base64_audio=base64%40%40%40", form, 400},
        {"broken percent escape", &teacher, "POST", "api/create_resource/", "title=%zz&game_id=3", form, 400},
        {"not UTF-8", &teacher, "POST", "api/create_resource/", "title=%ff%fe&game_id=3", form, 400},
        {"JSON question malformed", &teacher, "POST", "api/create_question/" + quiz + "/", "{\"title\":", json, 400},
        {"answers not a list", &teacher, "POST", "api/create_question/" + quiz + "/",
         R"({"title":"q","correct_answers":{"text":"a"}})", json, 400},
        {"someone else's resource", &student, "POST", "api/create_question/" + quiz + "/", "title=q", form, 404},
        {"score not a number", &student, "POST", "api/scores/" + quiz + "/",
         "number_of_questions=3&number_of_correct_answers=1&score=abc", form, 400},
        {"score missing a field", &student, "POST", "api/scores/" + quiz + "/", "score=5", form, 400},
        {"negative score", &student, "POST", "api/scores/" + quiz + "/",
         "number_of_questions=3&number_of_correct_answers=1&score=-4", form, 400},
        {"score overflow", &student, "POST", "api/scores/" + quiz + "/",
         "number_of_questions=3&number_of_correct_answers=1&score=99999999999", form, 400},
        {"score for unknown resource", &student, "POST", "api/scores/123456/",
         "number_of_questions=3&number_of_correct_answers=1&score=4", form, 404},
        {"empty reflection", &student, "POST", "api/new_reflections/" + quiz + "/", "reflection=", form, 400},
        {"month 13", &teacher, "POST", "api/v2/assign_resources/",
         "resourceID=" + quiz + "&message=m&date=2031%2F13%2F01&students=" + std::to_string(seed.studentId), form, 400},
        {"student id not a number", &teacher, "POST", "api/v2/assign_resources/",
         "resourceID=" + quiz + "&message=m&date=2031%2F01%2F01&students=abc", form, 400},
        {"not the teacher's student", &teacher, "POST", "api/v2/assign_resources/",
         "resourceID=" + quiz + "&message=m&date=2031%2F01%2F01&students=64561", form, 400},
        {"unknown spark type", &teacher, "POST", "api/v2/assign_resources/",
         "assignment_type=99&class_id=" + cls + "&message=m&date=2031%2F01%2F01&assignment_title=t", form, 400},
        {"students not an array", &teacher, "POST", "api/v2/create_student/",
         R"({"class_id":1,"group_id":5,"firstname":"a"})", json, 400},
        {"not the student group", &teacher, "POST", "api/v2/create_student/",
         "[{\"class_id\":" + cls + ",\"group_id\":4,\"firstname\":\"a\",\"lastname\":\"b\"}]", json, 400},
        {"second student bad", &teacher, "POST", "api/v2/create_student/",
         "[{\"class_id\":" + cls + ",\"group_id\":5,\"firstname\":\"a\"},{\"class_id\":\"x\",\"group_id\":5}]", json, 400},
        {"someone else's class", &student, "POST", "api/v2/create_student/",
         "[{\"class_id\":" + cls + ",\"group_id\":5,\"firstname\":\"a\"}]", json, 404},
        {"unknown class type", &teacher, "POST", "api/classes/", "class_name=x&class_type_id=99", form, 400},
        {"name taken", nullptr, "POST", "api/users_register/",
         "username=" + server->config().seedAccounts.at("student").username + "&password=p&group_id=5", form, 400},
        {"no group", nullptr, "POST", "api/users_register/", "username=zed&password=p&group_id=0", form, 400},
        {"status 9", &teacher, "POST", "api/change_status_resource/" + quiz + "/", "status_id=9&message=&lang=en", form,
         400},
        {"spark completion not JSON", &student, "PATCH",
         "api/v2/complete_assignment/" + std::to_string(seed.sparkAssignmentId) + "/", "resource_id=1", form, 400},
        {"spark score above 100", &teacher, "PUT", "api/v2/sparks_score/", R"({"resourceID":"1","score":"101"})", json,
         400},
        {"too few dollars", &student, "POST", "api/virtual_dollars/", "amount=-100000", form, 400},
        {"unknown question", &teacher, "POST", "api/edit_question/999999/", "title=x", form, 404},
        {"delete id mismatch", &teacher, "POST", "api/delete_resource/" + quiz + "/", "game_id=1", form, 400},
        {"page size 0", &student, "POST", "api/get_resources/", "page_number=1&number_per_page=0", form, 400},
        {"unknown app name", &student, "POST", "api/get_resources/", "app_name=chess&page_number=1", form, 400},
        {"game_type not a number", &student, "GET", "api/v2/assignment_list/?game_type=abc&completed=False", "", "",
         400},
        {"form where JSON is needed", &student, "PUT", "api/v2/sparks_score/", "resourceID=1&score=5", form, 400},
        {"oversized body", &teacher, "POST", "api/create_resource/", std::string(33u * 1024u * 1024u, 'a'), form, 413},
    };
    // Taken after both As calls, so anything that signing in may write is already part of the
    // first dump.
    std::string before = StoreDump();
    for (const auto& c : cases) {
        Reply r = client->Send(c.method, c.path, c.body, c.type, c.who ? *c.who : Headers{});
        // The body is cut to 300 characters to keep a failure message short.
        EXPECT_EQ(r.status, c.status) << c.what << ": " << r.body.substr(0, 300);
        // A refusal must still carry a JSON object. A body that does not parse is not an object,
        // so it fails here too.
        EXPECT_TRUE(r.Json().is_object()) << c.what << ": " << r.body.substr(0, 300);
    }
    EXPECT_EQ(StoreDump(), before);
}

// One string per round travels through a new resource, its question, a reflection, a search and a
// class, and is read back after each step.
TEST_F(BadInputTest, SqlMetacharactersAreStoredAndReturnedVerbatim) {
    Headers teacher = As("teacher");
    // The strings cover single and double quotes, LIKE wildcards and backslashes, comment marks
    // and multi-byte UTF-8. None of them may be contained in another, because the search below
    // expects exactly one hit for each.
    const std::vector<std::string> texts = {
        "Robert'); DROP TABLE users;--", "\" OR \"1\"=\"1", "100% _done_ \\ back\\slash", "a;b --c /* d */",
        "ñandú ünïcödé 🐝", "%' OR 1=1 --"};
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        Reply created = client->PostForm("api/create_resource/", {{"title", text}, {"description", text},
                                                                  {"game_id", "3"}, {"language_id", "1"}},
                                         teacher);
        // Fatal, since the id needed by the rest of the round is read from this reply.
        ASSERT_EQ(created.status, 200) << created.body;
        std::string id = std::to_string(created.Json()["resource_id"].get<int64_t>());
        // The nested braces around "text" build a list holding one object. With one level fewer
        // the answers would be a bare object, the form that the bad request table expects to be
        // refused.
        Reply q = client->Send("POST", "api/create_question/" + id + "/",
                               nlohmann::json{{"title", text}, {"description", text}, {"message", text},
                                              {"incorrect_answer_message", text},
                                              {"correct_answers", {{{"text", text}}}}}
                                   .dump(),
                               "application/json", teacher);
        ASSERT_EQ(q.status, 200) << q.body;
        auto r = client->Get("api/resources_info/" + id + "/", teacher).Json();
        EXPECT_EQ(r["title"], text);
        EXPECT_EQ(r["description"], text);
        EXPECT_EQ(r["questions"][0]["title"], text);
        EXPECT_EQ(r["questions"][0]["description"], text);
        // The names differ between request and reply: incorrect_answer_message comes back as
        // incorrect_message, and correct_answers comes back in the answer list.
        EXPECT_EQ(r["questions"][0]["incorrect_message"], text);
        EXPECT_EQ(r["questions"][0]["answer"][0]["text"], text);
        // The resource is new in this round, so this reflection is its first and is found at index
        // 0 below.
        ASSERT_EQ(client->PostForm("api/new_reflections/" + id + "/", {{"reflection", text}}, teacher).status, 200);
        EXPECT_EQ(client->Get("api/reflections/" + id + "/", teacher).Json()["resource"]["comments"][0]["comment"], text);
        auto found = client->PostForm("api/get_resources/", {{"my_games", "True"}, {"keywords", text},
                                                             {"page_number", "1"}, {"number_per_page", "8"}},
                                      teacher).Json();
        ASSERT_EQ(found["count"], 1) << "keywords match literally, wildcards included";
        EXPECT_EQ(found["Resources"][0]["title"], text);
        Reply cls = client->PostForm("api/classes/", {{"class_name", text}, {"class_description", text},
                                                      {"class_type_id", "1"}},
                                     teacher);
        EXPECT_EQ(cls.Json()["Class"]["name"], text);
    }
    // The wildcard characters find nothing when no title holds them.
    auto none = client->PostForm("api/get_resources/", {{"keywords", "%%"}, {"page_number", "1"}}, teacher).Json();
    // As a LIKE pattern, "%%" would match every title. Taken literally it needs two percent signs
    // in a row, which none of the strings above has.
    EXPECT_EQ(none["count"], 0);
    // The user name holds both kinds of quote and a comment mark, and the password a single quote.
    // Signing in with the same raw strings shows that they were stored unaltered.
    Reply reg = client->PostForm("api/users_register/", {{"username", "o'brien\"; --"}, {"password", "p'w"},
                                                         {"firstname", texts[0]}, {"group_id", "4"}});
    ASSERT_EQ(reg.status, 200) << reg.body;
    Reply login = Login("o'brien\"; --", "p'w");
    ASSERT_EQ(login.status, 200);
    // This account is not one of the seeded roles, so its bearer header is put together by hand
    // from the login reply.
    auto user = client->Get("api/users_info/", {{"Authorization", "Bearer " + login.Json()["access_token"].get<std::string>()}}).Json();
    EXPECT_EQ(user["first_name"], texts[0]);
    // Group 4 from the registration is reported by its name.
    EXPECT_EQ(user["group"], "parent");
}

}  // namespace
}  // namespace zeltor::service::testing
