/*
 * Gives assignments to students, records their answers and scores, and reports on them per student
 * and per class. Two kinds share the tables and differ by is_spark: an ordinary assignment points
 * at an existing resource, while a spark names a game and each student answers with a resource of
 * their own. Assign writes one assignments row and one assignment_students row per student;
 * CompleteAssignment, CompleteSpark and SparkScore later update those student rows. AssignmentList
 * and SparksData read both tables joined through kRowColumns and LoadRows, while ExerciseData
 * condenses ordinary assignments into one result per student and resource. The handlers rely on
 * the service's transaction, so a Fail midway leaves nothing half written.
 */
#include <algorithm>
#include <set>
#include <sstream>
#include <vector>

#include "service/call_context.h"
#include "service/database.h"
#include "service/game_catalog.h"
#include "service/resource_records.h"
#include "service/route_tables.h"
#include "service/user_records.h"

namespace zeltor::service {

namespace {

// "yyyy/MM/dd" with any one non-digit separator; normalised to "yyyy/MM/dd".
std::string ParseDueDate(const std::string& text) {
    // The length is settled first because the checks below read fixed positions.
    if (text.size() != 10) Fail(400, "The field date must be written yyyy/MM/dd");
    char sep = text[4];
    // Position 4 sets the separator and position 7 must repeat it, so "yyyy-03-09" passes and
    // "yyyy-03/09" does not.
    if (std::isdigit(static_cast<unsigned char>(sep)) || text[7] != sep) Fail(400, "The field date is malformed");
    // With these positions known to be digits, the stoi calls below cannot throw.
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) Fail(400, "The field date is malformed");
    }
    int month = std::stoi(text.substr(5, 2));
    int day = std::stoi(text.substr(8, 2));
    if (month < 1 || month > 12 || day < 1 || day > 31) Fail(400, "The field date is out of range");
    // Rebuilt with slashes whatever separator came in, so stored due dates share one form:
    // "yyyy-03-09" becomes "yyyy/03/09".
    return text.substr(0, 4) + "/" + text.substr(5, 2) + "/" + text.substr(8, 2);
}

// False both for a class that does not exist and for one of another owner; callers answer 404 in
// either case.
bool OwnsClass(CallContext& ctx, int64_t classId) {
    return ctx.db.QueryInt("SELECT id FROM classes WHERE id = ? AND owner_id = ?", classId, ctx.user.id).has_value();
}

std::vector<int64_t> ClassStudents(CallContext& ctx, int64_t classId) {
    Statement st = ctx.db.Prepare("SELECT student_id FROM class_students WHERE class_id = ? ORDER BY student_id");
    st.BindAll(classId);
    std::vector<int64_t> ids;
    while (st.Step()) ids.push_back(st.Int(0));
    return ids;
}

// Collects whom the caller may give a resource to: themselves, the students of classes they own,
// and their children. UNION and the set both drop repeats, so a student in two of the classes is
// held once.
std::set<int64_t> AssignableStudents(CallContext& ctx) {
    std::set<int64_t> ids{ctx.user.id};
    Statement st = ctx.db.Prepare(
        "SELECT cs.student_id FROM class_students cs JOIN classes c ON c.id = cs.class_id WHERE c.owner_id = ?1 UNION "
        "SELECT student_id FROM parent_children WHERE parent_id = ?1");
    st.BindAll(ctx.user.id);
    while (st.Step()) ids.insert(st.Int(0));
    return ids;
}

// Looks only at ordinary assignments not yet completed, so a resource may be given to the same
// student again once the earlier one is done.
bool HasOpenAssignment(CallContext& ctx, int64_t resourceId, int64_t studentId) {
    return ctx.db
        .QueryInt(
            "SELECT 1 FROM assignments a JOIN assignment_students s ON s.assignment_id = a.id WHERE a.resource_id = ? "
            "AND a.is_spark = 0 AND s.student_id = ? AND s.completed = 0",
            resourceId, studentId)
        .has_value();
}

// The presence of assignment_type picks the kind: with it a spark for a whole class, without it an
// existing resource for listed students or a class. Both branches leave their students in the same
// list, and the student rows are written once at the end.
HttpResponse Assign(CallContext& ctx) {
    const FormBody& form = ctx.Form();
    std::string message = ctx.TextOr("message", "");
    std::string date = ParseDueDate(ctx.Text("date"));
    std::vector<int64_t> students;
    int64_t classId = ctx.IntOr("class_id", 0);
    if (classId < 0) Fail(400, "The field class_id cannot be negative");
    // A class_id of 0, also the default, means no class and skips the ownership check.
    if (classId > 0 && !OwnsClass(ctx, classId)) Fail(404, "Unknown class");
    if (form.Has("assignment_type")) {
        auto game = GameByAssignmentType(ctx.Int("assignment_type"));
        if (!game) Fail(400, "Unknown assignment type");
        // A spark takes its students from the class and from nowhere else, so it cannot do without
        // one.
        if (classId == 0) Fail(400, "The field class_id is required");
        std::string title = ctx.TextOr("assignment_title", "");
        if (title.empty()) Fail(400, "The field assignment_title is required");
        // No resource is stored for a spark, since each student's answer is recorded later in the
        // student's own row by CompleteSpark.
        ctx.db.Run(
            "INSERT INTO assignments(assigner_id, class_id, is_spark, assignment_type, game, title, message, due_date, "
            "created_at) VALUES (?, ?, 1, ?, ?, ?, ?, ?, ?)",
            ctx.user.id, classId, game->assignmentGame, game->id, title, message, date, ctx.NowText());
        // An empty class is accepted here: the spark is saved with no student rows, unlike the
        // other branch, which refuses an empty list.
        students = ClassStudents(ctx, classId);
    } else {
        int64_t resourceId = ctx.Int("resourceID");
        if (!ResourceExists(ctx, resourceId)) Fail(404, "Unknown resource");
        std::set<int64_t> allowed = AssignableStudents(ctx);
        std::stringstream list(ctx.TextOr("students", ""));
        std::string item;
        // Blank items are skipped and repeats dropped, so "4,7,,4" gives students 4 and 7.
        while (std::getline(list, item, ',')) {
            if (item.find_first_not_of(' ') == std::string::npos) continue;
            auto id = ParseInteger(item);
            // One student the caller may not assign to refuses the whole request, so the list is
            // never applied in part.
            if (!id || !allowed.count(*id)) Fail(400, "Unknown student " + item);
            // Without this a repeated id would get a second student row and be counted twice in
            // the reply.
            if (std::find(students.begin(), students.end(), *id) == students.end()) students.push_back(*id);
        }
        // The class is only a fallback: when students are listed, they alone get the assignment,
        // though class_id is still stored with it.
        if (students.empty() && classId > 0) students = ClassStudents(ctx, classId);
        if (students.empty()) Fail(400, "The field students is required");
        // Both apps recognise a repeated assignment by this text in the error reply.
        for (int64_t id : students) {
            if (HasOpenAssignment(ctx, resourceId, id)) Fail(400, "Duplicate Assignment");
        }
        // Title and game are copied into the assignment, so AssignmentList can filter by game
        // without reading the resource, and a later change of the resource title leaves the
        // assignment's title alone.
        auto title = ctx.db.QueryText("SELECT title FROM resources WHERE id = ?", resourceId).value_or("");
        auto game = ctx.db.QueryInt("SELECT game FROM resources WHERE id = ?", resourceId).value_or(0);
        ctx.db.Run(
            "INSERT INTO assignments(assigner_id, class_id, resource_id, is_spark, game, title, message, due_date, "
            "created_at) VALUES (?, ?, ?, 0, ?, ?, ?, ?, ?)",
            ctx.user.id, classId, resourceId, game, title, message, date, ctx.NowText());
    }
    // Read before the loop below, whose own inserts would change the last id.
    int64_t assignmentId = ctx.db.LastInsertId();
    for (int64_t id : students) {
        ctx.db.Run("INSERT INTO assignment_students(assignment_id, student_id) VALUES (?, ?)", assignmentId, id);
    }
    Json body;
    body["message"] = "Assigned";
    body["id"] = assignmentId;
    body["students"] = static_cast<int64_t>(students.size());
    return HttpResponse::Json(200, body);
}

// Lists what the caller has given out, not what was given to them; AssignmentList does the latter.
HttpResponse ListMyAssignments(CallContext& ctx) {
    Statement st = ctx.db.Prepare(
        "SELECT id, title, resource_id, class_id, due_date, is_spark FROM assignments WHERE assigner_id = ? ORDER BY id");
    st.BindAll(ctx.user.id);
    Json results = Json::array();
    while (st.Step()) {
        results.push_back(Json{{"id", st.Int(0)},
                               {"assignment_title", st.Text(1)},
                               {"resource_id", st.Int(2)},
                               {"class_id", st.Int(3)},
                               {"date", st.Text(4)},
                               {"is_spark_assignment", st.Int(5) != 0}});
    }
    Json body;
    body["count"] = static_cast<int64_t>(results.size());
    body["results"] = results;
    return HttpResponse::Json(200, body);
}

// An unknown game gives an empty name, but the icon is still built from its number: game 3 ends in
// "media/game_3.png". The base address brings the slash before it.
Json AssignmentTypeJson(CallContext& ctx, int64_t game, int64_t assignmentType) {
    auto info = GameById(game);
    Json t;
    t["name"] = info ? info->displayName : "";
    t["id"] = assignmentType;
    t["icon"] = ctx.baseUrl + "media/game_" + std::to_string(game) + ".png";
    return t;
}

// One student's share of one assignment. The fields are filled by position, so their order must
// stay that of the columns in kRowColumns; two swapped numbers would compile and go unnoticed.
struct AssignmentRow {
    int64_t id, classId, resourceId, isSpark, assignmentType, game, assigner;
    std::string title, message, dueDate, createdAt;
    int64_t completed, score, answerResource;
    std::string completedDate, reflection;
    int64_t studentId;
};

// Reads columns 0 to 16 in the order kRowColumns selects them. All rows are loaded before the
// callers build their JSON, which runs further queries for each row.
std::vector<AssignmentRow> LoadRows(Statement& st) {
    std::vector<AssignmentRow> rows;
    while (st.Step()) {
        rows.push_back(AssignmentRow{st.Int(0), st.Int(1), st.Int(2), st.Int(3), st.Int(4), st.Int(5), st.Int(6),
                                     st.Text(7), st.Text(8), st.Text(9), st.Text(10), st.Int(11), st.Int(12),
                                     st.Int(13), st.Text(14), st.Text(15), st.Int(16)});
    }
    return rows;
}

// Ends in a space so that a WHERE clause can be appended. The join gives one row per assignment
// and student, so an assignment without students gives none.
constexpr const char* kRowColumns =
    "SELECT a.id, a.class_id, a.resource_id, a.is_spark, a.assignment_type, a.game, a.assigner_id, a.title, "
    "a.message, a.due_date, a.created_at, s.completed, s.score, s.answer_resource_id, s.completed_date, s.reflection, "
    "s.student_id FROM assignments a JOIN assignment_students s ON s.assignment_id = a.id ";

HttpResponse AssignmentList(CallContext& ctx) {
    const FormBody& query = ctx.Query();
    // There is no default game: a request without game_type is refused like one with text in it.
    auto game = ParseInteger(query.GetOr("game_type", ""));
    if (!game) Fail(400, "The query game_type must be a whole number");
    // The match is exact: "true" is refused, and a missing value counts as "False".
    std::string completedText = query.GetOr("completed", "False");
    if (completedText != "False" && completedText != "True") Fail(400, "The query completed must be True or False");
    Statement st = ctx.db.Prepare(std::string(kRowColumns) +
                                  "WHERE s.student_id = ? AND a.game = ? AND s.completed = ? ORDER BY a.id");
    st.BindAll(ctx.user.id, *game, completedText == "True" ? 1 : 0);
    std::vector<AssignmentRow> rows = LoadRows(st);
    Json results = Json::array();
    for (const auto& row : rows) {
        // For a spark the student's own answer is shown, for an ordinary assignment the resource
        // that was given. The same id goes into "resource_id" below so that the two agree.
        int64_t shown = row.isSpark ? row.answerResource : row.resourceId;
        Json r;
        r["id"] = row.id;
        r["myclass"] = row.classId;
        r["assignment_title"] = row.title;
        r["resource"] = ResourceV2Json(ctx, shown);
        r["date"] = row.dueDate;
        r["message"] = row.message;
        r["assigned_by_user"] = UserDataV2Json(ctx, row.assigner);
        r["assignment_type"] = AssignmentTypeJson(ctx, row.game, row.assignmentType);
        r["assignment_date"] = row.createdAt;
        r["is_spark_assignment"] = row.isSpark != 0;
        r["completed_date"] = row.completedDate;
        r["score"] = row.score;
        r["resource_id"] = shown;
        r["completed"] = row.completed != 0;
        r["assigned_by"] = row.assigner;
        results.push_back(std::move(r));
    }
    Json body;
    body["count"] = static_cast<int64_t>(rows.size());
    // Stays empty because the reply already holds every matching row.
    body["next"] = "";
    body["results"] = results;
    return HttpResponse::Json(200, body);
}

// A number outside the list gives an empty name and not an error.
const char* StatusName(int64_t status) {
    switch (status) {
        case 1: return "Draft";
        case 2: return "Under review";
        case 3: return "Approved";
        case 4: return "Public";
        case 5: return "Rejected";
        case 6: return "Admin under review";
        default: return "";
    }
}

// Describes the resource a student answered a spark with, including its questions. It starts from
// ResourceV2Json, copies the listed keys and then replaces or adds what belongs to this student's
// row.
Json SparkResourceJson(CallContext& ctx, const AssignmentRow& row) {
    Json v2 = ResourceV2Json(ctx, row.answerResource);
    Json j;
    for (const char* key : {"id", "created_at", "updated_at", "user", "type_name", "title", "description",
                            "language_id", "order", "icon", "view_count", "highfive_count", "has_highfive", "game",
                            "is_winner", "complete_date", "message", "reflection_count"}) {
        // v2 is not const, so a listed key it lacks comes out as null and does not stop the reply.
        j[key] = v2[key];
    }
    // Has to follow the copy above, which has just set this key from the resource; the date wanted
    // here is when this student completed the assignment.
    j["complete_date"] = row.completedDate;
    j["related_resources"] = Json::array();
    j["score"] = row.score;
    Json questions = Json::array();
    // 1 is "Draft", used while there is no answer yet and also when the status of the answered
    // resource cannot be found.
    int64_t status = 1;
    if (row.answerResource > 0) {
        status = ctx.db.QueryInt("SELECT status FROM resources WHERE id = ?", row.answerResource).value_or(1);
        // The id settles the order of questions that share the same ord.
        Statement q = ctx.db.Prepare(
            "SELECT id, created_at, updated_at, image, sound, title, description, ord, correct_message, "
            "incorrect_message, answer_type, difficulty_level FROM questions WHERE resource_id = ? ORDER BY ord, id");
        q.BindAll(row.answerResource);
        while (q.Step()) {
            Json item;
            item["id"] = q.Int(0);
            item["created_at"] = q.Text(1);
            item["updated_at"] = q.Text(2);
            item["question_image"] = ctx.MediaUrl(q.Text(3));
            item["question_sound"] = ctx.MediaUrl(q.Text(4));
            item["title"] = q.Text(5);
            item["description"] = q.Text(6);
            item["order"] = q.Int(7);
            item["correct_message"] = q.Text(8);
            item["incorrect_message"] = q.Text(9);
            item["answers"] = Json::array();
            item["answer_ttype_id"] = AnswerTypeNumber(q.Text(10));
            // "hard" gives 3 and "medium" 2; any other text, an empty one included, gives 1.
            item["difficulty_level_id"] = q.Text(11) == "hard" ? 3 : q.Text(11) == "medium" ? 2 : 1;
            questions.push_back(std::move(item));
        }
    }
    j["question_answer"] = questions;
    j["status_obj"] = Json{{"id", status}, {"name", StatusName(status)}, {"created_at", ""}, {"updated_at", ""}};
    return j;
}

// The same English sentence is put under each language key, so a client finds text whichever one
// it reads.
Json GameTypeJson(int64_t game) {
    auto info = GameById(game);
    std::string name = info ? info->displayName : "";
    Json j;
    j["id"] = game;
    j["created_at"] = "";
    j["updated_at"] = "";
    j["name"] = name;
    for (const char* key : {"summary", "summary_en", "summary_es", "summary_pt"}) j[key] = "Make a " + name + " game";
    for (const char* key : {"description", "description_en", "description_es", "description_pt"}) {
        j[key] = "Create your own " + name + " game for the class.";
    }
    return j;
}

// Builds five maps keyed by assignment, such as "assignment_12", which hold the same set of keys:
// totals, completions, game details, display name and the list of student entries.
HttpResponse SparksData(CallContext& ctx) {
    // Parameter 0 is the class; the {type} part of the path is matched by the route but not read
    // here.
    int64_t classId = ctx.PathId(0);
    if (!OwnsClass(ctx, classId)) Fail(404, "Unknown class");
    Statement st = ctx.db.Prepare(std::string(kRowColumns) +
                                  "WHERE a.class_id = ? AND a.is_spark = 1 ORDER BY a.id, s.student_id");
    st.BindAll(classId);
    std::vector<AssignmentRow> rows = LoadRows(st);
    Json total = Json::object(), complete = Json::object(), gameType = Json::object(), type = Json::object(),
         data = Json::object();
    for (const auto& row : rows) {
        std::string key = "assignment_" + std::to_string(row.id);
        auto info = GameById(row.game);
        std::string display = info ? info->displayName : "";
        // The first row of an assignment creates its entry in all five maps, so the counting and
        // push_back below can rely on the key. A spark without students has no row and does not
        // appear.
        if (!data.contains(key)) {
            data[key] = Json::array();
            total[key] = 0;
            complete[key] = 0;
            gameType[key] = GameTypeJson(row.game);
            type[key] = display;
        }
        // With three students of whom one is done, the total ends at 3 and the completed count at
        // 1.
        total[key] = total[key].get<int64_t>() + 1;
        if (row.completed) complete[key] = complete[key].get<int64_t>() + 1;
        Json entry;
        entry["myclass"] = row.classId;
        entry["assignment_title"] = row.title;
        entry["date"] = row.dueDate;
        entry["message"] = row.message;
        entry["assignment_type"] = display;
        entry["assignment_date"] = row.createdAt;
        entry["assignment_type_id"] = row.assignmentType;
        entry["user"] = row.studentId;
        entry["user_obj"] = UserData2Json(ctx, row.studentId);
        entry["resource"] = SparkResourceJson(ctx, row);
        data[key].push_back(std::move(entry));
    }
    Json body;
    body["total_count"] = total;
    body["complete_count"] = complete;
    body["game_type"] = gameType;
    body["assignment_type"] = type;
    body["data"] = data;
    return HttpResponse::Json(200, body);
}

// Builds a table of students against resources for one class. The inner loop visits each student
// for each resource, assigned or not, so the lists under "data" line up with the "resources" list
// by index.
HttpResponse ExerciseData(CallContext& ctx) {
    int64_t classId = ctx.PathId(0);
    if (!OwnsClass(ctx, classId)) Fail(404, "Unknown class");
    std::vector<int64_t> students = ClassStudents(ctx, classId);
    // Grouping makes a resource assigned several times to the class appear once, placed by its
    // earliest assignment. Deleted resources are left out.
    Statement st = ctx.db.Prepare(
        "SELECT a.resource_id FROM assignments a JOIN resources r ON r.id = a.resource_id WHERE a.class_id = ? AND "
        "a.is_spark = 0 AND r.deleted = 0 GROUP BY a.resource_id ORDER BY min(a.id)");
    st.BindAll(classId);
    std::vector<int64_t> resources;
    while (st.Step()) resources.push_back(st.Int(0));

    Json resourceList = Json::array(), completedCount = Json::object(), score = Json::object(), average = Json::array();
    Json data = Json::object();
    for (int64_t sid : students) {
        // Created before the main loop so that a student is present even when the class has no
        // resources yet. The four lists grow together, one element per resource.
        data[std::to_string(sid)] = Json{{"resource_name", Json::array()},
                                         {"completed", Json::array()},
                                         {"score", Json::array()},
                                         {"reflection", Json::array()}};
    }
    for (int64_t rid : resources) {
        Statement r = ctx.db.Prepare("SELECT title, description, image, game FROM resources WHERE id = ?");
        r.BindAll(rid);
        // The result needs no test: the join above found this resource in the same transaction.
        r.Step();
        std::string title = r.Text(0);
        std::string image = r.Text(2);
        // An image that is already a web address is not sent as an icon; only a stored name is.
        bool external = image.rfind("http", 0) == 0;
        Json item;
        item["id"] = rid;
        item["title"] = title;
        item["description"] = r.Text(1);
        item["cover"] = "";
        item["file"] = "";
        item["icon"] = external ? "" : image;
        item["type"] = "game";
        // A relative path, unlike the icon in AssignmentTypeJson, which starts with the base
        // address.
        item["type_image"] = "media/game_" + std::to_string(r.Int(3)) + ".png";
        resourceList.push_back(item);
        std::string rkey = std::to_string(rid);
        int64_t done = 0, sum = 0, counted = 0;
        Json perStudent = Json::object();
        for (int64_t sid : students) {
            // The reflection is the one sent with the latest completion.
            Statement s = ctx.db.Prepare(
                "SELECT max(s.completed), max(s.score), (SELECT s2.reflection FROM assignment_students s2 JOIN "
                "assignments a2 ON a2.id = s2.assignment_id WHERE a2.class_id = ?1 AND a2.resource_id = ?2 AND "
                "a2.is_spark = 0 AND s2.student_id = ?3 AND s2.completed = 1 ORDER BY s2.completed_date DESC, a2.id "
                "DESC LIMIT 1) FROM assignment_students s JOIN assignments a ON a.id = s.assignment_id WHERE "
                "a.class_id = ?1 AND a.resource_id = ?2 AND a.is_spark = 0 AND s.student_id = ?3");
            s.BindAll(classId, rid, sid);
            // An aggregate without GROUP BY returns a row even when nothing matches, so Step alone
            // does not show that the student was assigned; the NULL from max() does.
            bool assigned = s.Step() && !s.IsNull(0);
            // max() joins repeated assignments: having completed one of them counts as done, and
            // the best score is taken.
            bool completed = assigned && s.Int(0) != 0;
            int64_t value = assigned ? s.Int(1) : 0;
            Json& entry = data[std::to_string(sid)];
            entry["resource_name"].push_back(title);
            entry["completed"].push_back(completed);
            entry["score"].push_back(value);
            // An empty text is pushed for an open or unassigned resource so that this list stays
            // as long as the others.
            entry["reflection"].push_back(completed ? s.Text(2) : std::string());
            if (assigned) {
                // Only assigned students enter this map, whereas the lists above hold 0 for the
                // others.
                perStudent[std::to_string(sid)] = value;
                sum += value;
                ++counted;
            }
            if (completed) ++done;
        }
        completedCount[rkey] = done;
        score[rkey] = perStudent;
        // The average covers assigned students, those without a score counting as 0, and drops the
        // fraction: 85 and 90 give 175 / 2 = 87. It is an array in resource order, while the
        // counts and scores are keyed by resource id.
        average.push_back(counted > 0 ? sum / counted : 0);
    }
    Json studentList = Json::array();
    for (int64_t sid : students) studentList.push_back(UserDataJson(ctx, sid, true));
    Json body;
    body["students"] = studentList;
    body["data"] = data;
    body["completed_count"] = completedCount;
    // The number of resources in the table, not of students or assignments.
    body["total_count"] = static_cast<int64_t>(resources.size());
    body["prev"] = "";
    body["average"] = average;
    body["page"] = 1;
    body["resources"] = resourceList;
    body["score"] = score;
    body["next"] = "";
    return HttpResponse::Json(200, body);
}

// The path names the resource and not the assignment, so one call closes every open ordinary
// assignment of it that the student has.
HttpResponse CompleteAssignment(CallContext& ctx) {
    int64_t resourceId = ctx.PathId(0);
    std::string reflection = ctx.TextOr("reflection_text1", "");
    // Counts completed rows too, so that only a resource never assigned to the student gives 404.
    // A second call finds nothing open, changes nothing and still succeeds.
    auto any = ctx.db.QueryInt(
        "SELECT count(*) FROM assignment_students s JOIN assignments a ON a.id = s.assignment_id WHERE "
        "a.resource_id = ? AND a.is_spark = 0 AND s.student_id = ?",
        resourceId, ctx.user.id);
    if (any.value_or(0) == 0) Fail(404, "No assignment of this resource");
    // The completed = 0 condition protects the date and reflection of earlier completions from
    // being overwritten.
    ctx.db.Run(
        "UPDATE assignment_students SET completed = 1, completed_date = ?, reflection = ? WHERE student_id = ? AND "
        "completed = 0 AND assignment_id IN (SELECT id FROM assignments WHERE resource_id = ? AND is_spark = 0)",
        ctx.NowText(), reflection, ctx.user.id, resourceId);
    Json body;
    body["message"] = "Assignment completed";
    return HttpResponse::Json(200, body);
}

// Stores which resource answers the spark and whether it is finished. A student may call it again,
// to swap the answer or to reopen it.
HttpResponse CompleteSpark(CallContext& ctx) {
    int64_t assignmentId = ctx.PathId(0);
    const nlohmann::json& body = ctx.Json();
    if (!body.is_object()) Fail(400, "A JSON object was expected");
    int64_t resourceId = JsonInt(body, "resource_id");
    // Leaving the field out counts as finishing the spark.
    std::string completed = JsonText(body, "completed", "True");
    if (completed != "True" && completed != "False") Fail(400, "The field completed must be True or False");
    // Requires both that the assignment is a spark and that it was given to this student; either
    // failing gives the same 404.
    if (!ctx.db.QueryInt("SELECT 1 FROM assignment_students s JOIN assignments a ON a.id = s.assignment_id WHERE "
                         "a.id = ? AND a.is_spark = 1 AND s.student_id = ?",
                         assignmentId, ctx.user.id)) {
        Fail(404, "Unknown assignment");
    }
    // Checked before the update, so that a student hands in only a resource of their own.
    RequireOwnResource(ctx, resourceId);
    // "False" still records the answer but empties the date, so a reopened spark does not keep its
    // old completion date.
    ctx.db.Run(
        "UPDATE assignment_students SET answer_resource_id = ?, completed = ?, completed_date = ? WHERE "
        "assignment_id = ? AND student_id = ?",
        resourceId, completed == "True" ? 1 : 0, completed == "True" ? ctx.NowText() : std::string(), assignmentId,
        ctx.user.id);
    Json reply;
    reply["message"] = "Assignment updated";
    return HttpResponse::Json(200, reply);
}

// The spark is found by the resource that answers it, so the client needs no assignment or student
// id.
HttpResponse SparkScore(CallContext& ctx) {
    const nlohmann::json& body = ctx.Json();
    if (!body.is_object()) Fail(400, "A JSON object was expected");
    int64_t resourceId = JsonInt(body, "resourceID");
    int64_t score = JsonInt(body, "score");
    if (score < 0 || score > 100) Fail(400, "The score must be between 0 and 100");
    // The caller's right to score is part of the query: a row changes only if the caller gave the
    // assignment or owns its class. If one resource answers several such sparks, all of them get
    // the score.
    int changed = ctx.db.Run(
        "UPDATE assignment_students SET score = ?1 WHERE answer_resource_id = ?2 AND assignment_id IN (SELECT a.id "
        "FROM assignments a WHERE a.assigner_id = ?3 OR a.class_id IN (SELECT id FROM classes WHERE owner_id = ?3))",
        score, resourceId, ctx.user.id);
    // SQLite counts matched rows even when the value stays the same, so sending the same score
    // again is not an error. Zero means no such answer, or none the caller may score.
    if (changed == 0) Fail(404, "No spark answered by this resource");
    Json reply;
    reply["message"] = "Score saved";
    return HttpResponse::Json(200, reply);
}

}  // namespace

// The two completion routes read {id} differently: completed_assignment_notification takes a
// resource id, complete_assignment an assignment id.
void RegisterAssignmentRoutes(Router& router) {
    router.Add("POST", "api/v2/assign_resources/", Access::Bearer, Assign);
    router.Add("GET", "api/v2/assign_resources/", Access::Bearer, ListMyAssignments);
    router.Add("GET", "api/v2/assignment_list/", Access::Bearer, AssignmentList);
    router.Add("GET", "api/v2/sparks_data/{class}/0/{type}", Access::Bearer, SparksData);
    router.Add("GET", "api/v2/exercise_data/{class}/0/{type}", Access::Bearer, ExerciseData);
    router.Add("POST", "api/completed_assignment_notification/{id}", Access::Bearer, CompleteAssignment);
    router.Add("PATCH", "api/v2/complete_assignment/{id}/", Access::Bearer, CompleteSpark);
    router.Add("PUT", "api/v2/sparks_score/", Access::Bearer, SparkScore);
}

}  // namespace zeltor::service
