/*
 * Reads resources for the calling user, shapes them as JSON in two layouts, and answers whether
 * that user may see or owns one. ResourceJson gives the full record, with questions and answers on
 * request, and fails with 404 for an unknown resource; ResourceV2Json gives a shorter record and
 * falls back to blank values instead. Both builders leave out deleted resources but apply no rule
 * on status or owner, so a caller that needs such a rule has to run ResourceExists or
 * RequireOwnResource first.
 */
#include "service/resource_records.h"

#include "service/call_context.h"
#include "service/database.h"
#include "service/form_body.h"

namespace zeltor::service {

// Maps a stored answer type to a number: "multiple" is 2, a whole number from 0 to INT32_MAX is
// itself, and the rest, such as "-1" or text that does not parse, is 1. The upper bound keeps the
// result within a signed 32-bit integer.
int64_t AnswerTypeNumber(const std::string& text) {
    if (text == "multiple") return 2;
    auto value = ParseInteger(text);
    if (value && *value >= 0 && *value <= INT32_MAX) return *value;
    return 1;
}

// The deleted test stands outside the bracketed OR chain, so a deleted resource is absent even for
// its author. An assigned resource is open to its student and its assigner, while an answer
// resource is opened by this link to the assigner alone. False does not tell a missing resource
// from one the caller may not see.
bool ResourceExists(CallContext& ctx, int64_t resourceId) {
    // Approved (3) and public (4) resources are everybody's; any other status only its author's,
    // its approvers', and that of the people an assignment links it to.
    return ctx.db
        .QueryInt(
            "SELECT r.id FROM resources r WHERE r.id = ?1 AND r.deleted = 0 AND (r.status IN (3, 4) OR "
            "r.owner_id = ?2 OR EXISTS (SELECT 1 FROM approvals a WHERE a.resource_id = r.id AND a.approver_id = ?2) "
            "OR EXISTS (SELECT 1 FROM assignment_students s JOIN assignments a ON a.id = s.assignment_id WHERE "
            "(a.resource_id = r.id AND (s.student_id = ?2 OR a.assigner_id = ?2)) OR (s.answer_resource_id = r.id AND "
            "a.assigner_id = ?2)))",
            resourceId, ctx.user.id)
        .has_value();
}

void RequireOwnResource(CallContext& ctx, int64_t resourceId) {
    // A missing resource, a deleted one and somebody else's all end in the same 404, so the reply
    // does not show which it was.
    if (!ctx.db.QueryInt("SELECT id FROM resources WHERE id = ? AND deleted = 0 AND owner_id = ?", resourceId,
                         ctx.user.id)) {
        Fail(404, "Unknown resource");
    }
}

namespace {

// Works in two passes: first all the questions of the resource, then one answers query for each
// question.
Json QuestionsJson(CallContext& ctx, int64_t resourceId) {
    Json questions = Json::array();
    // Questions with equal ord fall back to id, which keeps their order the same from call to
    // call.
    Statement st = ctx.db.Prepare(
        "SELECT id, created_at, updated_at, type, difficulty_level, incorrect_message, sound, title, ord, image, "
        "answer_type, description FROM questions WHERE resource_id = ? ORDER BY ord, id");
    st.BindAll(resourceId);
    // Collecting the rows first lets the questions statement run to its end before the answers
    // statements begin.
    std::vector<Json> rows;
    while (st.Step()) {
        Json q;
        q["id"] = st.Int(0);
        q["created_at"] = st.Text(1);
        q["updated_at"] = st.Text(2);
        q["type"] = st.Text(3);
        q["difficulty_level"] = st.Text(4);
        q["incorrect_message"] = st.Text(5);
        q["question_sound"] = ctx.MediaUrl(st.Text(6));
        q["title"] = st.Text(7);
        q["resource"] = resourceId;
        q["old_id"] = 0;
        q["order"] = st.Int(8);
        q["question_image"] = ctx.MediaUrl(st.Text(9));
        // Read as text because the column may hold a word such as "multiple" as well as a number.
        q["answer_type"] = AnswerTypeNumber(st.Text(10));
        q["description"] = st.Text(11);
        rows.push_back(std::move(q));
    }
    for (auto& q : rows) {
        Json answers = Json::array();
        Statement a = ctx.db.Prepare(
            "SELECT id, created_at, text, icon, is_correct, sound FROM answers WHERE question_id = ? ORDER BY ord, id");
        a.BindAll(q["id"].get<int64_t>());
        while (a.Step()) {
            Json answer;
            answer["id"] = a.Int(0);
            answer["created_at"] = a.Text(1);
            // The query selects no update time for answers, so the creation time serves for both
            // keys.
            answer["updated_at"] = a.Text(1);
            answer["text"] = a.Text(2);
            answer["icon"] = ctx.MediaUrl(a.Text(3));
            answer["is_correct"] = a.Int(4) != 0;
            answer["sound"] = ctx.MediaUrl(a.Text(5));
            answers.push_back(std::move(answer));
        }
        // Set even if no answer was found, so the key holds an empty array and is not left out.
        q["answer"] = std::move(answers);
        questions.push_back(std::move(q));
    }
    return questions;
}

}  // namespace

// Builds the record in layers: the resource's own columns and fixed defaults first, then subject
// and grade, then what concerns the caller's assignments, and last the questions. Without
// withQuestions the "questions" key stays an empty array.
Json ResourceJson(CallContext& ctx, int64_t resourceId, bool withQuestions) {
    // The reads below go by position, so a new column belongs at the end of this list. 0 to 17 are
    // plain columns, 18 counts the high fives, 19 the reflections, and 20 the caller's own high
    // fives. The inner join on users means that a resource without an owner row counts as unknown.
    Statement st = ctx.db.Prepare(
        "SELECT r.id, r.created_at, r.updated_at, r.title, r.description, r.game, r.language, r.grade_id, "
        "r.subject_id, r.type, r.status, r.image, r.sound, r.views, r.owner_id, u.username, u.avatar, u.grp, "
        "(SELECT count(*) FROM high_fives h WHERE h.resource_id = r.id), "
        "(SELECT count(*) FROM reflections c WHERE c.resource_id = r.id), "
        "(SELECT count(*) FROM high_fives h WHERE h.resource_id = r.id AND h.user_id = ?2) "
        "FROM resources r JOIN users u ON u.id = r.owner_id WHERE r.id = ?1 AND r.deleted = 0");
    st.BindAll(resourceId, ctx.user.id);
    // The reads that follow need a row, so they rely on Fail not returning.
    if (!st.Step()) Fail(404, "Unknown resource");
    int64_t gradeId = st.Int(7);
    int64_t subjectId = st.Int(8);
    Json j;
    j["id"] = st.Int(0);
    j["created_at"] = st.Text(1);
    j["updated_at"] = st.Text(2);
    j["title"] = st.Text(3);
    j["hifive_count"] = st.Int(18);
    j["order"] = 0;
    j["total_comments"] = st.Int(19);
    j["subject"] = Json();  // filled below, after this statement is done
    j["old_id"] = 0;
    j["user"] = st.Int(14);
    j["exercise_type"] = "";
    j["resource_image"] = ctx.MediaUrl(st.Text(11));
    j["exercise_code"] = "";
    j["approval_user"] = "";
    j["career"] = "";
    j["views"] = st.Int(13);
    // This and the empty due_date, assigned_by and message describe a resource not assigned to the
    // caller; the assignment query further down replaces all four together.
    j["assigned"] = false;
    j["status"] = st.Int(10);
    j["benchmark"] = "";
    j["featured"] = false;
    j["grade_subject"] = "";
    j["printable_type"] = "";
    j["game"] = st.Int(5);
    j["is_vr"] = false;
    j["creator_avatar"] = ctx.MediaUrl(st.Text(16));
    j["bank_featured_order"] = 0;
    j["description"] = st.Text(4);
    j["video_type"] = "";
    j["user_hifive"] = st.Int(20) > 0;
    j["active"] = true;
    j["creator_username"] = st.Text(15);
    j["language"] = st.Int(6);
    j["grade"] = Json();
    j["standard"] = "";
    j["creator_role"] = st.Text(17);
    j["skill"] = "";
    j["career_featured_order"] = 0;
    j["type"] = st.Text(9);
    j["sound"] = ctx.MediaUrl(st.Text(12));
    j["Error"] = "";
    j["resource_audio"] = "";
    j["due_date"] = "";
    j["assigned_by"] = "";
    j["message"] = "";
    j["sparkID"] = 0;
    j["questions"] = Json::array();
    j["subject"] = SubjectJson(ctx, subjectId);
    j["grade"] = GradeJson(ctx, gradeId);

    // Looks for an assignment of this resource that the caller has not completed, leaving sparks
    // out. If several are open the highest id wins: of assignments 5 and 9, the details of 9 are
    // shown.
    Statement a = ctx.db.Prepare(
        "SELECT a.due_date, u.username, a.message FROM assignments a JOIN assignment_students s ON "
        "s.assignment_id = a.id JOIN users u ON u.id = a.assigner_id WHERE a.resource_id = ? AND a.is_spark = 0 "
        "AND s.student_id = ? AND s.completed = 0 ORDER BY a.id DESC LIMIT 1");
    a.BindAll(resourceId, ctx.user.id);
    if (a.Step()) {
        j["assigned"] = true;
        j["due_date"] = a.Text(0);
        j["assigned_by"] = a.Text(1);
        j["message"] = a.Text(2);
    }
    // Here the resource is looked up as the caller's answer to an assignment, not as the thing
    // assigned. sparkID then holds that assignment's id, and otherwise stays 0.
    auto spark = ctx.db.QueryInt(
        "SELECT assignment_id FROM assignment_students WHERE answer_resource_id = ? AND student_id = ? LIMIT 1",
        resourceId, ctx.user.id);
    if (spark) j["sparkID"] = *spark;
    if (withQuestions) j["questions"] = QuestionsJson(ctx, resourceId);
    return j;
}

// Every key is given a blank value before the query, so an unknown or deleted resource still
// yields a complete object, recognisable by its id of 0.
Json ResourceV2Json(CallContext& ctx, int64_t resourceId) {
    Json j;
    j["id"] = 0;
    j["created_at"] = "";
    j["updated_at"] = "";
    j["user"] = Json{{"id", 0}, {"first_name", ""}, {"last_name", ""}, {"username", ""}, {"avatar", ""}};
    j["type_name"] = "";
    j["title"] = "";
    j["description"] = "";
    j["language_id"] = 0;
    j["order"] = 0;
    j["icon"] = "";
    j["view_count"] = 0;
    j["highfive_count"] = 0;
    j["has_highfive"] = false;
    j["game"] = "";
    // is_winner, complete_date, message and order keep these defaults even when the resource is
    // found.
    j["is_winner"] = false;
    j["complete_date"] = "";
    j["message"] = "";
    j["reflection_count"] = 0;
    // Unlike ResourceJson, this does not join users; it takes only the owner's id, in column 3.
    // Columns 10, 11 and 12 are the high fives, the caller's own high fives and the reflections.
    Statement st = ctx.db.Prepare(
        "SELECT r.id, r.created_at, r.updated_at, r.owner_id, r.title, r.description, r.language, r.image, r.views, "
        "r.game, (SELECT count(*) FROM high_fives h WHERE h.resource_id = r.id), "
        "(SELECT count(*) FROM high_fives h WHERE h.resource_id = r.id AND h.user_id = ?2), "
        "(SELECT count(*) FROM reflections c WHERE c.resource_id = r.id) FROM resources r WHERE r.id = ?1 AND "
        "r.deleted = 0");
    st.BindAll(resourceId, ctx.user.id);
    if (!st.Step()) return j;
    int64_t owner = st.Int(3);
    j["id"] = st.Int(0);
    j["created_at"] = st.Text(1);
    j["updated_at"] = st.Text(2);
    j["type_name"] = "game";
    j["title"] = st.Text(4);
    j["description"] = st.Text(5);
    j["language_id"] = st.Int(6);
    j["icon"] = ctx.MediaUrl(st.Text(7));
    j["view_count"] = st.Int(8);
    // The game is text in this layout but a number in ResourceJson: game 5 is "5" here.
    j["game"] = std::to_string(st.Int(9));
    j["highfive_count"] = st.Int(10);
    j["has_highfive"] = st.Int(11) > 0;
    j["reflection_count"] = st.Int(12);
    // Replaces the blank user object set at the start with the owner's details.
    j["user"] = UserDataV2Json(ctx, owner);
    return j;
}

}  // namespace zeltor::service
