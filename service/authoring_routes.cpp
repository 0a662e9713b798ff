/*
 * Serves the calls that create, edit and delete resources and their questions, plus the lookup
 * lists of grades, subjects and graphics. Create and edit handlers turn the request into a
 * ResourceFields or QuestionFields value and then run SQL through ctx.db. Handlers that work on an
 * existing resource or question check ownership before they write. Bad input leaves a handler
 * through Fail, which throws, so code after a check can rely on it. RegisterAuthoringRoutes binds
 * the handlers to their paths.
 */
#include <vector>

#include "service/call_context.h"
#include "service/database.h"
#include "service/game_catalog.h"
#include "service/like_pattern.h"
#include "service/resource_records.h"
#include "service/route_tables.h"

namespace zeltor::service {

namespace {

// Holds the checked form values shared by CreateResource and EditResource. The type stays text
// although it must parse as a number, and it is bound to the SQL as text.
struct ResourceFields {
    std::string title, type, description;
    // Zero in grade or subject means none was chosen, and skips the lookup for that field.
    int64_t grade = 0, subject = 0, game = 0, language = 1;
};

// Throws on the first bad field, so a returned value has passed every check here. It reads form
// fields only; a JSON body is refused by ctx.Form() underneath.
ResourceFields ReadResourceFields(CallContext& ctx) {
    ResourceFields f;
    f.title = ctx.Text("title");
    // ctx.Text refuses only an absent field, so a title sent blank has to be caught here.
    if (f.title.empty()) Fail(400, "The field title is required");
    f.type = ctx.TextOr("type_id", "5");
    if (!ParseInteger(f.type)) Fail(400, "The field type_id must be a whole number");
    f.description = ctx.TextOr("description", "");
    f.grade = ctx.IntOr("grade_id", 0);
    f.subject = ctx.IntOr("subject_id", 0);
    f.game = ctx.Int("game_id");
    f.language = ctx.IntOr("language_id", 1);
    // An explicit 0 counts as not chosen and becomes 1, the same as leaving the field out; 3 would
    // be refused on the next line.
    if (f.language == 0) f.language = 1;
    if (f.language != 1 && f.language != 2) Fail(400, "The field language_id must be 1 or 2");
    if (f.grade != 0 && !IsGradeId(f.grade)) Fail(400, "Unknown grade");
    if (f.subject != 0 && !ctx.db.QueryInt("SELECT id FROM subjects WHERE id = ?", f.subject)) {
        Fail(400, "Unknown subject");
    }
    if (!GameById(f.game)) Fail(400, "Unknown game");
    return f;
}

// Builds the reply shared by the create and edit handlers for resources and questions; success is
// shown by a blank "Error" next to the resource id.
Json GameReturn(int64_t resourceId) {
    Json j;
    j["resource_id"] = resourceId;
    j["Error"] = "";
    return j;
}

HttpResponse CreateResource(CallContext& ctx) {
    ResourceFields f = ReadResourceFields(ctx);
    // Media is stored only after the fields have passed their checks, so a request with a bad
    // title or game leaves no media behind.
    std::string image = ctx.StoreMediaField(ctx.TextOr("base64_icon", ""));
    std::string sound = ctx.StoreMediaField(ctx.TextOr("base64_audio", ""));
    // The status is the literal 1 among the placeholders, so twelve values are bound for thirteen
    // columns. Keep this in mind when adding a column.
    ctx.db.Run(
        "INSERT INTO resources(owner_id, title, description, game, language, grade_id, subject_id, type, status, "
        "image, sound, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?)",
        ctx.user.id, f.title, f.description, f.game, f.language, f.grade, f.subject, f.type, image, sound,
        ctx.NowText(), ctx.NowText());
    // The id must be read before any other insert runs on this connection.
    return HttpResponse::Json(200, GameReturn(ctx.db.LastInsertId()));
}

HttpResponse EditResource(CallContext& ctx) {
    int64_t id = ctx.PathId(0);
    // Ownership is settled before any field is read or anything is written.
    RequireOwnResource(ctx, id);
    ResourceFields f = ReadResourceFields(ctx);
    ctx.db.Run(
        "UPDATE resources SET title = ?, description = ?, game = ?, language = ?, grade_id = ?, subject_id = ?, "
        "type = ?, updated_at = ? WHERE id = ?",
        f.title, f.description, f.game, f.language, f.grade, f.subject, f.type, ctx.NowText(), id);
    std::string image = ctx.StoreMediaField(ctx.TextOr("base64_icon", ""));
    std::string sound = ctx.StoreMediaField(ctx.TextOr("base64_audio", ""));
    // A blank result means no new media was sent, so the stored image stays. An edit therefore
    // cannot clear an image or sound by sending a blank field.
    if (!image.empty()) ctx.db.Run("UPDATE resources SET image = ? WHERE id = ?", image, id);
    if (!sound.empty()) ctx.db.Run("UPDATE resources SET sound = ? WHERE id = ?", sound, id);
    return HttpResponse::Json(200, GameReturn(id));
}

struct AnswerFields {
    std::string text, icon, sound;
    // Has no default; ReadAnswers sets it from its parameter for each entry.
    bool correct;
};

// Carries a question and its answers from ReadQuestion to the SQL, whichever body format was sent.
// The icon ends up in the image column.
struct QuestionFields {
    std::string title, description, type, answerType, difficulty, correctMessage, incorrectMessage, icon, sound;
    int64_t order = 0;
    // Tells "no answer list was sent" apart from "an empty list was sent", which the answers
    // vector alone cannot show. EditQuestion depends on the difference.
    bool hasAnswers = false;
    std::vector<AnswerFields> answers;
};

// Appends one list to q.answers, marking each entry with the given correctness. It is called once
// per key, so both lists share one vector.
void ReadAnswers(CallContext& ctx, const nlohmann::json& body, const char* key, bool correct, QuestionFields& q) {
    if (!body.contains(key)) return;
    const auto& list = body.at(key);
    // Some bodies carry an empty string in place of a list; it is treated like a missing key and
    // does not set hasAnswers.
    if (list.is_string() && list.get<std::string>().empty()) return;
    if (!list.is_array()) Fail(400, std::string("The field ") + key + " must be an array");
    // Set before the loop, so an empty array counts as sent: on an edit, [] under one key and
    // nothing under the other deletes the stored answers and inserts none.
    q.hasAnswers = true;
    for (const auto& item : list) {
        if (!item.is_object()) Fail(400, std::string("Each entry of ") + key + " must be an object");
        AnswerFields a;
        a.text = JsonText(item, "text", "");
        a.icon = ctx.StoreMediaField(JsonText(item, "base64_icon", ""));
        a.sound = ctx.StoreMediaField(JsonText(item, "base64_audio", ""));
        a.correct = correct;
        q.answers.push_back(std::move(a));
    }
}

// Reads the same fields from a JSON or a form body with the same defaults. Only the JSON branch
// can bring answers.
QuestionFields ReadQuestion(CallContext& ctx) {
    QuestionFields q;
    if (ctx.BodyIsJson()) {
        const nlohmann::json& body = ctx.Json();
        if (!body.is_object()) Fail(400, "A JSON object was expected");
        q.title = JsonText(body, "title", "");
        q.description = JsonText(body, "description", "question description");
        q.type = JsonText(body, "question_type", "data");
        q.answerType = JsonText(body, "answer_type", "single");
        q.difficulty = JsonText(body, "difficulty_level", "easy");
        q.order = body.contains("order") ? JsonInt(body, "order") : 0;
        // Here "message" wins over "correct_message", while the form branch below prefers
        // "correct_message". The inner call runs first in either case, so a "correct_message" of
        // the wrong type is refused even when "message" is present.
        q.correctMessage = JsonText(body, "message", JsonText(body, "correct_message", "correct"));
        q.incorrectMessage = JsonText(body, "incorrect_answer_message", "incorrect");
        // The value is dropped; the call only refuses a game_id that is not a whole number. The
        // form branch does the same.
        if (body.contains("game_id")) JsonInt(body, "game_id");
        ReadAnswers(ctx, body, "correct_answers", true, q);
        ReadAnswers(ctx, body, "incorrect_answers", false, q);
        q.icon = ctx.StoreMediaField(JsonText(body, "base64_icon", ""));
        q.sound = ctx.StoreMediaField(JsonText(body, "base64_audio", ""));
    } else {
        q.title = ctx.TextOr("title", "");
        q.description = ctx.TextOr("description", "question description");
        q.type = ctx.TextOr("question_type", "data");
        q.answerType = ctx.TextOr("answer_type", "single");
        q.difficulty = ctx.TextOr("difficulty_level", "easy");
        q.order = ctx.IntOr("order", 0);
        q.correctMessage = ctx.TextOr("correct_message", ctx.TextOr("message", "correct"));
        q.incorrectMessage = ctx.TextOr("incorrect_answer_message", "incorrect");
        ctx.IntOr("game_id", 0);
        q.icon = ctx.StoreMediaField(ctx.TextOr("base64_icon", ""));
        q.sound = ctx.StoreMediaField(ctx.TextOr("base64_audio", ""));
    }
    if (q.order < 0) Fail(400, "The field order cannot be negative");
    return q;
}

// Numbers the answers from 0 in vector order, so correct ones come first. Two correct and one
// incorrect answer get ord 0, 1, 2 with is_correct 1, 1, 0.
void InsertAnswers(CallContext& ctx, int64_t questionId, const QuestionFields& q) {
    int order = 0;
    for (const auto& a : q.answers) {
        ctx.db.Run(
            "INSERT INTO answers(question_id, text, icon, sound, is_correct, ord, created_at) VALUES (?, ?, ?, ?, ?, ?, "
            "?)",
            questionId, a.text, a.icon, a.sound, a.correct ? 1 : 0, order++, ctx.NowText());
    }
}

HttpResponse CreateQuestion(CallContext& ctx) {
    int64_t resourceId = ctx.PathId(0);
    RequireOwnResource(ctx, resourceId);
    QuestionFields q = ReadQuestion(ctx);
    ctx.db.Run(
        "INSERT INTO questions(resource_id, title, description, type, answer_type, difficulty_level, "
        "correct_message, incorrect_message, ord, image, sound, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?, ?, ?, ?)",
        resourceId, q.title, q.description, q.type, q.answerType, q.difficulty, q.correctMessage, q.incorrectMessage,
        q.order, q.icon, q.sound, ctx.NowText(), ctx.NowText());
    // Taken before InsertAnswers, whose own inserts would change the last insert id.
    int64_t questionId = ctx.db.LastInsertId();
    InsertAnswers(ctx, questionId, q);
    Json body = GameReturn(resourceId);
    body["question_id"] = questionId;
    return HttpResponse::Json(200, body);
}

// Returns the id of the resource that holds the question, provided the caller owns it and it is
// not deleted. An unknown question, another user's question and one in a deleted resource all give
// the same 404.
int64_t OwnQuestionResource(CallContext& ctx, int64_t questionId) {
    auto resourceId = ctx.db.QueryInt(
        "SELECT q.resource_id FROM questions q JOIN resources r ON r.id = q.resource_id WHERE q.id = ? AND "
        "r.owner_id = ? AND r.deleted = 0",
        questionId, ctx.user.id);
    if (!resourceId) Fail(404, "Unknown question");
    return *resourceId;
}

HttpResponse EditQuestion(CallContext& ctx) {
    int64_t questionId = ctx.PathId(0);
    int64_t resourceId = OwnQuestionResource(ctx, questionId);
    QuestionFields q = ReadQuestion(ctx);
    ctx.db.Run(
        "UPDATE questions SET title = ?, description = ?, type = ?, answer_type = ?, difficulty_level = ?, "
        "correct_message = ?, incorrect_message = ?, ord = ?, updated_at = ? WHERE id = ?",
        q.title, q.description, q.type, q.answerType, q.difficulty, q.correctMessage, q.incorrectMessage, q.order,
        ctx.NowText(), questionId);
    // As with resources, blank media leaves the stored file reference alone.
    if (!q.icon.empty()) ctx.db.Run("UPDATE questions SET image = ? WHERE id = ?", q.icon, questionId);
    if (!q.sound.empty()) ctx.db.Run("UPDATE questions SET sound = ? WHERE id = ?", q.sound, questionId);
    // A form edit carries no answers, so the stored ones stay; a JSON edit replaces them.
    if (q.hasAnswers) {
        // Both kinds of answers go at once, so a body with only "correct_answers" also removes the
        // stored incorrect ones. A JSON body with neither list never gets here and keeps them all.
        ctx.db.Run("DELETE FROM answers WHERE question_id = ?", questionId);
        InsertAnswers(ctx, questionId, q);
    }
    return HttpResponse::Json(200, GameReturn(resourceId));
}

HttpResponse DeleteQuestion(CallContext& ctx) {
    int64_t questionId = ctx.PathId(0);
    // The form may repeat the id as a cross-check; leaving it out is fine, but a different number
    // stops the delete.
    if (ctx.Form().Has("question_id") && ctx.Int("question_id") != questionId) {
        Fail(400, "The field question_id does not match the address");
    }
    // Called for its refusal only; the returned resource id is not needed.
    OwnQuestionResource(ctx, questionId);
    // Answers go first, so none is left pointing at a question that no longer exists.
    ctx.db.Run("DELETE FROM answers WHERE question_id = ?", questionId);
    ctx.db.Run("DELETE FROM questions WHERE id = ?", questionId);
    Json body;
    body["message"] = "Question deleted";
    return HttpResponse::Json(200, body);
}

// Only marks the row as deleted. Its questions stay in their table, but OwnQuestionResource no
// longer finds them.
HttpResponse DeleteResource(CallContext& ctx) {
    int64_t id = ctx.PathId(0);
    // The "game_id" field is compared with the resource id from the path, not with the resource's
    // game column.
    if (ctx.Form().Has("game_id") && ctx.Int("game_id") != id) Fail(400, "The field game_id does not match the address");
    RequireOwnResource(ctx, id);
    ctx.db.Run("UPDATE resources SET deleted = 1, updated_at = ? WHERE id = ?", ctx.NowText(), id);
    Json body;
    body["message"] = "Resource deleted";
    return HttpResponse::Json(200, body);
}

// Only the exact value "es" selects Spanish; other values and a missing parameter give English.
bool Spanish(CallContext& ctx) { return ctx.Query().GetOr("lang", "en") == "es"; }

HttpResponse GraphicsCategories(CallContext& ctx) {
    bool es = Spanish(ctx);
    Statement st = ctx.db.Prepare("SELECT id, created_at, name, name_es, icon FROM graphics_categories ORDER BY id");
    Json list = Json::array();
    while (st.Step()) {
        Json c;
        c["id"] = st.Int(0);
        c["created_at"] = st.Text(1);
        // The query reads one time column, which fills both time fields of the reply.
        c["updated_at"] = st.Text(1);
        // "name" follows the requested language, while name_es and name_en below are sent either
        // way.
        c["name"] = es ? st.Text(3) : st.Text(2);
        c["icon"] = ctx.MediaUrl(st.Text(4));
        c["name_es"] = st.Text(3);
        c["name_en"] = st.Text(2);
        c["old_id"] = 0;
        list.push_back(c);
    }
    return HttpResponse::Json(200, list);
}

// Filters graphics by category and by part of the name. Either filter may be left out, and at most
// 200 rows are returned, lowest ids first.
HttpResponse SearchGraphics(CallContext& ctx) {
    std::string keyword = ctx.TextOr("keyword", "");
    std::string categoryText = ctx.TextOr("category_id", "");
    // Zero means all categories, whether the field was blank or sent as 0.
    int64_t category = 0;
    if (!categoryText.empty()) {
        auto value = ParseInteger(categoryText);
        if (!value || *value < 0) Fail(400, "The field category_id must be a whole number");
        category = *value;
    }
    // The numbered placeholders let the category be bound once and used twice. With category 7 and
    // a blank keyword, the second condition is true for every row and only the category limits the
    // result.
    Statement st = ctx.db.Prepare(
        "SELECT id, created_at, category_id, user_id, name, image FROM graphics WHERE (?1 = 0 OR category_id = ?1) AND "
        "(?2 = '' OR name LIKE ?3 ESCAPE '\\') ORDER BY id LIMIT 200");
    st.BindAll(category, keyword, ContainsPattern(keyword));
    Json list = Json::array();
    while (st.Step()) {
        Json g;
        g["id"] = st.Int(0);
        g["created_at"] = st.Text(1);
        g["updated_at"] = st.Text(1);
        g["old_id"] = 0;
        // The category is sent as text, unlike the numeric ids around it.
        g["category"] = std::to_string(st.Int(2));
        g["user"] = st.Int(3);
        g["name"] = st.Text(4);
        g["image"] = ctx.MediaUrl(st.Text(5));
        list.push_back(g);
    }
    Json body;
    body["Graphics"] = list;
    return HttpResponse::Json(200, body);
}

// Gives one entry per grade and subject pair, in grade order and then by subject id.
HttpResponse GradeSubjects(CallContext& ctx) {
    bool es = Spanish(ctx);
    Statement st = ctx.db.Prepare(
        "SELECT gs.id, gs.subject_id, gs.grade_id, s.name, s.name_es, g.name, g.name_es FROM grade_subjects gs JOIN "
        "subjects s ON s.id = gs.subject_id JOIN grades g ON g.id = gs.grade_id ORDER BY g.ord, s.id");
    Json list = Json::array();
    while (st.Step()) {
        Json j;
        j["id"] = st.Int(0);
        j["created_at"] = "";
        j["updated_at"] = "";
        j["subject_id"] = st.Int(1);
        j["grade_id"] = st.Int(2);
        // Columns 3 and 4 are the subject name in English and Spanish, 5 and 6 the grade name;
        // changing the SELECT order breaks these indexes.
        j["subject_name"] = es ? st.Text(4) : st.Text(3);
        j["old_id"] = 0;
        j["grade_name"] = es ? st.Text(6) : st.Text(5);
        list.push_back(j);
    }
    return HttpResponse::Json(200, list);
}

HttpResponse Grades(CallContext& ctx) {
    Statement st = ctx.db.Prepare("SELECT id, name, label, name_es FROM grades ORDER BY ord");
    Json list = Json::array();
    while (st.Step()) {
        Json j;
        j["id"] = st.Int(0);
        j["created_at"] = "";
        j["updated_at"] = "";
        j["name"] = st.Text(1);
        j["label"] = st.Text(2);
        j["name_es"] = st.Text(3);
        // The Spanish name is sent under two keys with the same value.
        j["name_spanish"] = st.Text(3);
        list.push_back(j);
    }
    return HttpResponse::Json(200, list);
}

// Counts resources per grade for one game, status and language, across all owners.
HttpResponse ResourcesGrades(CallContext& ctx) {
    const FormBody& query = ctx.Query();
    auto game = ParseInteger(query.GetOr("game_id", ""));
    // CreateResource stores status 1, so a resource still in that state is not counted under the
    // default of 4.
    auto status = ParseInteger(query.GetOr("status_id", "4"));
    auto language = ParseInteger(query.GetOr("language_id", "1"));
    if (!game || !status || !language) Fail(400, "The query needs game_id, status_id and language_id as numbers");
    // The inner join drops grades without a matching resource, so a count of zero never appears in
    // the results.
    Statement st = ctx.db.Prepare(
        "SELECT g.id, count(r.id), g.name_es, g.name FROM grades g JOIN resources r ON r.grade_id = g.id WHERE "
        "r.game = ? AND r.status = ? AND r.language = ? AND r.deleted = 0 GROUP BY g.id ORDER BY g.ord");
    st.BindAll(*game, *status, *language);
    Json results = Json::array();
    while (st.Step()) {
        Json j;
        j["id"] = st.Int(0);
        j["created_at"] = "";
        j["updated_at"] = "";
        j["resource_count"] = st.Int(1);
        j["grade_name_es"] = st.Text(2);
        j["grade_name"] = st.Text(3);
        results.push_back(j);
    }
    Json body;
    body["results"] = results;
    return HttpResponse::Json(200, body);
}

}  // namespace

// The four handlers that can store uploaded media are registered with kMediaRoute; the others use
// the default. Each {id} is what the handler reads with ctx.PathId(0).
void RegisterAuthoringRoutes(Router& router) {
    router.Add("POST", "api/create_resource/", Access::Bearer, CreateResource, kMediaRoute);
    router.Add("POST", "api/edit_resource/{id}/", Access::Bearer, EditResource, kMediaRoute);
    router.Add("POST", "api/create_question/{id}/", Access::Bearer, CreateQuestion, kMediaRoute);
    router.Add("POST", "api/edit_question/{id}/", Access::Bearer, EditQuestion, kMediaRoute);
    router.Add("POST", "api/delete_question/{id}", Access::Bearer, DeleteQuestion);
    router.Add("POST", "api/delete_resource/{id}/", Access::Bearer, DeleteResource);
    router.Add("GET", "api/graphics_bank_categories/", Access::Bearer, GraphicsCategories);
    router.Add("POST", "api/graphics_bank/", Access::Bearer, SearchGraphics);
    router.Add("GET", "api/grades_subjects/", Access::Bearer, GradeSubjects);
    router.Add("GET", "api/grades/", Access::Bearer, Grades);
    router.Add("GET", "api/v2/get_resources_grades", Access::Bearer, ResourcesGrades);
}

}  // namespace zeltor::service
