/*
 * Answers the web API calls about resources: filtered lists, one resource with its questions, the
 * approval list, high fives, scores and reflections. Each handler reads its fields and path ids
 * from the call context, turns bad input away through Fail, runs its SQL on ctx.db and builds a
 * JSON reply with status 200. Handlers that take a resource id from the path call ResourceExists
 * first, so a resource hidden from the caller answers 404 just like an absent one. Scores also
 * reach assignment_students, where the class view of reflections reads them back.
 * RegisterResourceRoutes ties the handlers to their paths.
 */
#include <vector>

#include "service/call_context.h"
#include "service/database.h"
#include "service/game_catalog.h"
#include "service/resource_list_query.h"
#include "service/resource_records.h"
#include "service/route_tables.h"
#include "service/view_count_queue.h"

namespace zeltor::service {

namespace {

// Reads column 0 of the remaining rows in query order. The statement has been stepped to its end
// before the caller goes on to build a record for each id.
std::vector<int64_t> Ids(Statement& st) {
    std::vector<int64_t> ids;
    while (st.Step()) ids.push_back(st.Int(0));
    return ids;
}

// Matching is exact: "TRUE" or "yes" counts as false and raises no error.
bool IsTrue(const std::string& text) { return text == "True" || text == "true" || text == "1"; }

// An empty name gives 0, which the approval query takes as no filter on the game. An unknown name
// ends the call with 400; the dereference after it relies on Fail not returning.
int64_t GameIdFromName(const std::string& name) {
    if (name.empty()) return 0;
    auto game = GameByName(name);
    if (!game) Fail(400, "Unknown game " + name);
    return game->id;
}

HttpResponse GetResources(CallContext& ctx) {
    int64_t game = GameIdFromName(ctx.TextOr("app_name", ""));
    int64_t language = ctx.IntOr("lid", 0);
    // A missing lid becomes 0, so 0 has to pass this check along with 1 and 2.
    if (language < 0 || language > 2) Fail(400, "The field lid must be 1 or 2");
    int64_t grade = ctx.IntOr("gid", 0);
    if (grade < 0) grade = 0;
    bool mine = IsTrue(ctx.TextOr("my_games", "False"));
    bool favourites = IsTrue(ctx.TextOr("favorites", "False"));
    std::string keywords = ctx.TextOr("keywords", "");
    int64_t page = ctx.IntOr("page_number", 1);
    int64_t perPage = ctx.IntOr("number_per_page", 8);
    if (page < 1 || perPage < 1 || perPage > 100) Fail(400, "Paging out of range");
    ResourceListFilter filter;
    filter.game = game;
    filter.language = language;
    filter.grade = grade;
    filter.mine = mine;
    filter.favourites = favourites;
    filter.userId = ctx.user.id;
    filter.keywords = keywords;
    const ResourceListQuery query(filter);
    // Count and Page share one filter, so count is the total over all pages while the list holds a
    // single page.
    int64_t count = query.Count(ctx.db);
    // Pages count from 1: page 3 with 8 per page skips (3 - 1) * 8 = 16 rows, and page 1 skips
    // none.
    std::vector<int64_t> ids = query.Page(ctx.db, perPage, (page - 1) * perPage);
    Json list = Json::array();
    for (int64_t id : ids) list.push_back(ResourceJson(ctx, id, false));
    Json body;
    body["Resources"] = list;
    body["count"] = count;
    return HttpResponse::Json(200, body);
}

// The view is counted without a write (see ViewCountQueue); the reply shows it.
HttpResponse ResourceInfo(CallContext& ctx, ViewCountQueue& views) {
    int64_t id = ctx.PathId(0);
    if (!ResourceExists(ctx, id)) Fail(404, "Unknown resource");
    Json body = ResourceJson(ctx, id, true);
    // The callback supplies the stored count from the record, which still holds it while Count
    // runs; the number returned then replaces it in the reply.
    body["views"] = views.Count(id, [&body] { return body["views"].get<int64_t>(); });
    return HttpResponse::Json(200, body);
}

// The list is not paged, so count is simply the number of records returned.
HttpResponse SearchApproval(CallContext& ctx) {
    int64_t grade = ctx.IntOr("grade_id", 0);
    if (grade < 0) grade = 0;
    int64_t game = GameIdFromName(ctx.TextOr("game", ""));
    bool student = ctx.user.group == "student";
    // ?3 picks between two meanings of the list. A student gets their own resources that are not
    // yet published (status other than 4); anyone else gets resources in status 2 that have an
    // approvals row naming them as approver. For ?1 and ?2 a 0 switches the filter off.
    Statement st = ctx.db.Prepare(
        "SELECT r.id FROM resources r WHERE r.deleted = 0 AND (?1 = 0 OR r.game = ?1) AND (?2 = 0 OR r.grade_id = ?2) "
        "AND (CASE WHEN ?3 = 1 THEN r.owner_id = ?4 AND r.status <> 4 ELSE r.status = 2 AND EXISTS (SELECT 1 FROM "
        "approvals a WHERE a.resource_id = r.id AND a.approver_id = ?4) END) ORDER BY r.id DESC");
    st.BindAll(game, grade, student ? 1 : 0, ctx.user.id);
    std::vector<int64_t> ids = Ids(st);
    Json list = Json::array();
    for (int64_t id : ids) list.push_back(ResourceJson(ctx, id, false));
    Json body;
    body["Resources"] = list;
    body["count"] = static_cast<int64_t>(ids.size());
    return HttpResponse::Json(200, body);
}

HttpResponse HighFive(CallContext& ctx) {
    int64_t id = ctx.PathId(0);
    if (!ResourceExists(ctx, id)) Fail(404, "Unknown resource");
    std::string toggle = ctx.TextOr("hi5", "toggle");
    if (toggle != "toggle") Fail(400, "The field hi5 must be toggle");
    // No row means no high five yet, so the call adds one; otherwise it removes it. The route
    // keeps the default options, so this read and the write after it run in one transaction, and
    // the primary key allows one row per user and resource.
    bool on = !ctx.db.QueryInt("SELECT 1 FROM high_fives WHERE user_id = ? AND resource_id = ?", ctx.user.id, id);
    if (on) {
        ctx.db.Run("INSERT INTO high_fives(user_id, resource_id) VALUES (?, ?)", ctx.user.id, id);
    } else {
        ctx.db.Run("DELETE FROM high_fives WHERE user_id = ? AND resource_id = ?", ctx.user.id, id);
    }
    Json body;
    body["hifive"] = on;
    // Counted after the write, so the number already includes this change.
    body["hifive_count"] = ctx.db.QueryInt("SELECT count(*) FROM high_fives WHERE resource_id = ?", id).value_or(0);
    return HttpResponse::Json(200, body);
}

HttpResponse PostScore(CallContext& ctx) {
    int64_t id = ctx.PathId(0);
    if (!ResourceExists(ctx, id)) Fail(404, "Unknown resource");
    int64_t questions = ctx.Int("number_of_questions");
    int64_t correct = ctx.Int("number_of_correct_answers");
    int64_t score = ctx.Int("score");
    if (questions < 0 || correct < 0 || score < 0) Fail(400, "Scores cannot be negative");
    ctx.db.Run(
        "INSERT INTO scores(resource_id, user_id, number_of_questions, number_of_correct_answers, score, created_at) "
        "VALUES (?, ?, ?, ?, ?, ?)",
        id, ctx.user.id, questions, correct, score, ctx.NowText());
    // Every post is kept in scores, but an assignment keeps the student's best result: a stored 70
    // stays 70 when 60 is posted and becomes 85 when 85 is. Spark assignments are left out.
    ctx.db.Run(
        "UPDATE assignment_students SET score = max(score, ?) WHERE student_id = ? AND assignment_id IN (SELECT id "
        "FROM assignments WHERE resource_id = ? AND is_spark = 0)",
        score, ctx.user.id, id);
    Json body;
    body["result"] = "ok";
    // The UPDATE in between adds no row, so this is still the id of the new scores row.
    body["id"] = ctx.db.LastInsertId();
    return HttpResponse::Json(200, body);
}

HttpResponse GetScores(CallContext& ctx) {
    int64_t id = ctx.PathId(0);
    if (!ResourceExists(ctx, id)) Fail(404, "Unknown resource");
    // Best scores come first and equal ones in the order they were stored, up to 200 rows. A user
    // who played several times appears once for each stored score.
    Statement st = ctx.db.Prepare(
        "SELECT s.id, s.created_at, u.username, s.score FROM scores s JOIN users u ON u.id = s.user_id WHERE "
        "s.resource_id = ? ORDER BY s.score DESC, s.id LIMIT 200");
    st.BindAll(id);
    Json scores = Json::array();
    while (st.Step()) {
        Json s;
        s["id"] = st.Int(0);
        s["created_at"] = st.Text(1);
        // The scores table has a creation time only, so both fields carry it.
        s["updated_at"] = st.Text(1);
        s["user"] = st.Text(2);
        s["score"] = st.Int(3);
        scores.push_back(s);
    }
    Json body;
    body["result"] = "ok";
    body["error"] = "";
    body["scores"] = scores;
    return HttpResponse::Json(200, body);
}

// Each post adds a row, even when the user has already reflected on this resource; the class view
// later picks the newest one.
HttpResponse PostReflection(CallContext& ctx) {
    int64_t id = ctx.PathId(0);
    if (!ResourceExists(ctx, id)) Fail(404, "Unknown resource");
    std::string text = ctx.Text("reflection");
    if (text.empty()) Fail(400, "The field reflection is required");
    ctx.db.Run("INSERT INTO reflections(resource_id, user_id, comment, created_at) VALUES (?, ?, ?, ?)", id,
               ctx.user.id, text, ctx.NowText());
    Json body;
    body["result"] = "ok";
    body["id"] = ctx.db.LastInsertId();
    return HttpResponse::Json(200, body);
}

HttpResponse GetReflections(CallContext& ctx) {
    int64_t id = ctx.PathId(0);
    if (!ResourceExists(ctx, id)) Fail(404, "Unknown resource");
    // The reply nests the reflections inside the ordinary resource record, under "comments",
    // oldest first.
    Json resource = ResourceJson(ctx, id, false);
    Statement st = ctx.db.Prepare(
        "SELECT c.id, c.user_id, c.comment, u.username, u.avatar FROM reflections c JOIN users u ON u.id = c.user_id "
        "WHERE c.resource_id = ? ORDER BY c.id");
    st.BindAll(id);
    Json comments = Json::array();
    while (st.Step()) {
        Json c;
        c["image"] = ctx.MediaUrl(st.Text(4));
        c["username"] = st.Text(3);
        c["user"] = st.Int(1);
        c["resource"] = id;
        c["comment"] = st.Text(2);
        c["id"] = st.Int(0);
        comments.push_back(c);
    }
    resource["comments"] = comments;
    Json body;
    body["error"] = "";
    body["resource"] = resource;
    return HttpResponse::Json(200, body);
}

// The path gives the resource first and the class second. The class must belong to the caller;
// another teacher's class answers 404 as if it did not exist.
HttpResponse ReflectionsV2(CallContext& ctx) {
    int64_t resourceId = ctx.PathId(0);
    int64_t classId = ctx.PathId(1);
    if (!ResourceExists(ctx, resourceId)) Fail(404, "Unknown resource");
    if (!ctx.db.QueryInt("SELECT id FROM classes WHERE id = ? AND owner_id = ?", classId, ctx.user.id)) {
        Fail(404, "Unknown class");
    }
    // One row per student of the class, with the date and score of the student's latest assignment
    // of the resource and the id and text of their latest reflection. The two assignment
    // subqueries order alike, so date and score come from the same assignment.
    Statement st = ctx.db.Prepare(
        "SELECT cs.student_id, (SELECT s.completed_date FROM assignment_students s JOIN assignments a ON a.id = "
        "s.assignment_id WHERE a.resource_id = ?1 AND s.student_id = cs.student_id ORDER BY a.id DESC LIMIT 1), "
        "(SELECT s.score FROM assignment_students s JOIN assignments a ON a.id = s.assignment_id WHERE "
        "a.resource_id = ?1 AND s.student_id = cs.student_id ORDER BY a.id DESC LIMIT 1), "
        "(SELECT c.id FROM reflections c WHERE c.resource_id = ?1 AND c.user_id = cs.student_id ORDER BY c.id DESC "
        "LIMIT 1), (SELECT c.comment FROM reflections c WHERE c.resource_id = ?1 AND c.user_id = cs.student_id ORDER "
        "BY c.id DESC LIMIT 1) FROM class_students cs WHERE cs.class_id = ?2 ORDER BY cs.student_id");
    st.BindAll(resourceId, classId);
    Json comment = Json::object();
    while (st.Step()) {
        // completed_date is NOT NULL in its table, so a null here means there is no assignment at
        // all; an open assignment has an empty date instead and is kept. Students with neither an
        // assignment nor a reflection are left out.
        if (st.IsNull(1) && st.IsNull(3)) continue;
        Json entry;
        entry["completed_date"] = st.Text(1);
        entry["score"] = st.Int(2);
        entry["id"] = st.Int(3);
        entry["comments"] = st.Text(4);
        comment[std::to_string(st.Int(0))] = entry;
    }
    Json body;
    body["comment"] = comment;
    return HttpResponse::Json(200, body);
}

HttpResponse ScoreReflection(CallContext& ctx) {
    int64_t reflectionId = ctx.Int("cid");
    int64_t score = ctx.Int("score");
    if (score < 0 || score > 100) Fail(400, "The score must be between 0 and 100");
    Statement st = ctx.db.Prepare("SELECT c.user_id, c.resource_id, r.owner_id FROM reflections c JOIN resources r ON "
                                  "r.id = c.resource_id WHERE c.id = ?");
    st.BindAll(reflectionId);
    if (!st.Step()) Fail(404, "Unknown reflection");
    int64_t author = st.Int(0);
    int64_t resourceId = st.Int(1);
    int64_t owner = st.Int(2);
    // True when the reflection's author sits in a class of the caller, whichever class that is.
    bool teaches = ctx.db
                       .QueryInt("SELECT 1 FROM class_students cs JOIN classes c ON c.id = cs.class_id WHERE "
                                 "cs.student_id = ? AND c.owner_id = ?",
                                 author, ctx.user.id)
                       .has_value();
    // Teaching the author or owning the resource is enough. Others get the same answer as for an
    // unknown id.
    if (!teaches && owner != ctx.user.id) Fail(404, "Unknown reflection");
    ctx.db.Run("UPDATE reflections SET score = ? WHERE id = ?", score, reflectionId);
    // Unlike a posted game score, this one replaces the stored score even when it is lower, and
    // only on assignments the caller gave.
    ctx.db.Run(
        "UPDATE assignment_students SET score = ? WHERE student_id = ? AND assignment_id IN (SELECT id FROM "
        "assignments WHERE resource_id = ? AND assigner_id = ?)",
        score, author, resourceId, ctx.user.id);
    Json body;
    body["message"] = "Score saved";
    return HttpResponse::Json(200, body);
}

}  // namespace

// The order of placeholders in a pattern is the order in which handlers number their path ids.
// Trailing slashes count as part of the path, and one pattern here has none.
void RegisterResourceRoutes(Router& router, ViewCountQueue& views) {
    router.Add("POST", "api/get_resources/", Access::Bearer, GetResources);
    // The handler keeps a reference to views, so the queue must outlive the router.
    router.Add("GET", "api/resources_info/{id}/", Access::Bearer,
               [&views](CallContext& ctx) { return ResourceInfo(ctx, views); });
    router.Add("POST", "api/search_approval/", Access::Bearer, SearchApproval);
    router.Add("POST", "api/hifive/{id}/", Access::Bearer, HighFive);
    router.Add("POST", "api/scores/{id}/", Access::Bearer, PostScore);
    router.Add("GET", "api/scores/{id}/", Access::Bearer, GetScores);
    router.Add("POST", "api/new_reflections/{id}/", Access::Bearer, PostReflection);
    router.Add("GET", "api/reflections/{id}/", Access::Bearer, GetReflections);
    router.Add("GET", "api/v2/resources_reflections/{resource}/{class}", Access::Bearer, ReflectionsV2);
    router.Add("POST", "api/v2/resource_reflections_score/", Access::Bearer, ScoreReflection);
}

}  // namespace zeltor::service
