/*
 * Serves class rooms, student accounts and resource approvals from the SQL store.
 * RegisterClassroomRoutes binds the handlers, which take input from CallContext, refuse bad input
 * with Fail, query ctx.db and reply with Json. CreateStudent links each new account to a class or
 * a parent. Those links then decide whom GetClasses and GetKids list and, through Approvers, who
 * may approve a student's resources.
 */
#include <set>
#include <string_view>
#include <vector>

#include "service/call_context.h"
#include "service/crypto.h"
#include "service/database.h"
#include "service/game_catalog.h"
#include "service/resource_records.h"
#include "service/route_tables.h"
#include "service/user_records.h"

namespace zeltor::service {

namespace {

// An unknown class and an empty one both give an empty list.
std::vector<int64_t> ClassStudents(CallContext& ctx, int64_t classId) {
    Statement st = ctx.db.Prepare("SELECT student_id FROM class_students WHERE class_id = ? ORDER BY student_id");
    st.BindAll(classId);
    std::vector<int64_t> ids;
    while (st.Step()) ids.push_back(st.Int(0));
    return ids;
}

// Looks the class up by id alone, without checking its owner, so callers pass ids they have
// already filtered, as GetClasses does. When no row matches, the result has no fields.
Json ClassJson(CallContext& ctx, int64_t classId) {
    // The inner join needs a matching class_types row: a class with an unknown type would not be
    // found at all. CreateClass checks the type before inserting, which prevents that.
    Statement st = ctx.db.Prepare(
        "SELECT c.id, c.created_at, c.updated_at, c.name, c.description, t.name, c.icon FROM classes c JOIN "
        "class_types t ON t.id = c.type_id WHERE c.id = ?");
    st.BindAll(classId);
    Json j;
    if (!st.Step()) return j;
    j["id"] = st.Int(0);
    j["created_at"] = st.Text(1);
    j["updated_at"] = st.Text(2);
    j["name"] = st.Text(3);
    j["description"] = st.Text(4);
    j["type"] = st.Text(5);
    j["icon"] = ctx.MediaPath(st.Text(6));
    Json students = Json::array();
    for (int64_t id : ClassStudents(ctx, classId)) students.push_back(KidDataJson(ctx, id));
    j["students"] = students;
    return j;
}

HttpResponse GetClasses(CallContext& ctx) {
    Statement st = ctx.db.Prepare("SELECT id FROM classes WHERE owner_id = ? ORDER BY id");
    st.BindAll(ctx.user.id);
    // Reading to the end finishes the list query before ClassJson starts further queries for each
    // class. A caller without classes gets an empty array, not an error.
    std::vector<int64_t> ids;
    while (st.Step()) ids.push_back(st.Int(0));
    Json classes = Json::array();
    for (int64_t id : ids) classes.push_back(ClassJson(ctx, id));
    Json body;
    body["classes"] = classes;
    return HttpResponse::Json(200, body);
}

HttpResponse CreateClass(CallContext& ctx) {
    std::string name = ctx.Text("class_name");
    // Text already refuses a missing field; this refuses one that is present but empty.
    if (name.empty()) Fail(400, "The field class_name is required");
    std::string description = ctx.TextOr("class_description", "");
    int64_t type = ctx.Int("class_type_id");
    if (!ctx.db.QueryInt("SELECT id FROM class_types WHERE id = ?", type)) Fail(400, "Unknown class type");
    // Only the student group is shut out, so a parent can own a class too. Approvers counts an
    // owner as a teacher only when the group is "teacher".
    if (ctx.user.group == "student") Fail(400, "Students cannot create class rooms");
    int64_t school = ctx.db.QueryInt("SELECT school_id FROM users WHERE id = ?", ctx.user.id).value_or(0);
    ctx.db.Run(
        "INSERT INTO classes(owner_id, name, description, type_id, school_id, created_at, updated_at) VALUES "
        "(?, ?, ?, ?, ?, ?, ?)",
        ctx.user.id, name, description, type, school, ctx.NowText(), ctx.NowText());
    Json cls;
    // Must be read before any other insert on this connection, which would replace it.
    cls["id"] = ctx.db.LastInsertId();
    cls["name"] = name;
    Json body;
    body["Class"] = cls;
    return HttpResponse::Json(200, body);
}

HttpResponse ClassTypes(CallContext& ctx) {
    Statement st = ctx.db.Prepare("SELECT id, created_at, name, name_es FROM class_types ORDER BY id");
    Json list = Json::array();
    while (st.Step()) {
        Json t;
        t["id"] = st.Int(0);
        t["created_at"] = st.Text(1);
        t["updated_at"] = st.Text(1);
        t["name"] = st.Text(2);
        t["name_es"] = st.Text(3);
        list.push_back(t);
    }
    return HttpResponse::Json(200, list);
}

// The caller's students: those of the caller's class rooms and, for a parent, the children.
std::vector<int64_t> MyStudents(CallContext& ctx) {
    // ?1 appears twice but is bound once. UNION drops duplicates, so a student in two of the
    // caller's classes, or a child who also sits in one, is listed once.
    Statement st = ctx.db.Prepare(
        "SELECT cs.student_id FROM class_students cs JOIN classes c ON c.id = cs.class_id WHERE c.owner_id = ?1 UNION "
        "SELECT student_id FROM parent_children WHERE parent_id = ?1 ORDER BY 1");
    st.BindAll(ctx.user.id);
    std::vector<int64_t> ids;
    while (st.Step()) ids.push_back(st.Int(0));
    return ids;
}

// Answers in the shape of ClassJson with id 0 and blank class fields, as the students may come
// from several classes or from none.
HttpResponse GetKids(CallContext& ctx) {
    Json j;
    j["id"] = 0;
    j["created_at"] = "";
    j["updated_at"] = "";
    j["name"] = "";
    j["description"] = "";
    j["type"] = "";
    j["icon"] = "";
    Json students = Json::array();
    for (int64_t id : MyStudents(ctx)) students.push_back(KidDataJson(ctx, id));
    j["students"] = students;
    return HttpResponse::Json(200, j);
}

// Eight letters and digits a child can copy from a screen: none that look alike (0 O 1 l I).
std::string ReadablePassword() {
    std::string password;
    // Dropping the look-alikes leaves 57 of the 62 characters, still equally likely. A draw of 32
    // nearly always yields 8 usable ones; if not, the loop keeps what it has and draws again.
    while (password.size() < 8) {
        for (char c : RandomToken(32)) {
            if (password.size() < 8 && std::string_view("0O1lI").find(c) == std::string_view::npos) password += c;
        }
    }
    return password;
}

// Joins the ASCII letters and digits of both names in lower case and adds the first free number.
// "Ana" and "O'Neil" give "anaoneil1", or "anaoneil2" when that is taken.
std::string NewStudentUsername(CallContext& ctx, const std::string& first, const std::string& last) {
    std::string base;
    for (char c : first + last) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) base.push_back(c);
        if (c >= 'A' && c <= 'Z') base.push_back(static_cast<char>(c - 'A' + 'a'));
    }
    if (base.empty()) base = "student";
    // Cut before the number is added, so the number stays whole and comes on top of the 20
    // characters.
    if (base.size() > 20) base.resize(20);
    for (int n = 1;; ++n) {
        std::string candidate = base + std::to_string(n);
        // An existing "AnaONeil1" also counts as taken. Students inserted earlier in the same
        // request are seen too, which keeps equal names in one batch apart.
        if (!ctx.db.QueryInt("SELECT id FROM users WHERE lower(username) = ?", candidate)) return candidate;
    }
}

// Checks and inserts one item at a time, so an error in the third item is found after two accounts
// were inserted. The RequestError thrown by Fail rolls the store back, so a refused batch leaves
// no accounts behind.
HttpResponse CreateStudent(CallContext& ctx) {
    const nlohmann::json& body = ctx.Json();
    if (!body.is_array() || body.empty()) Fail(400, "A JSON array of students was expected");
    Json created = Json::array();
    for (const auto& item : body) {
        if (!item.is_object()) Fail(400, "Each student must be a JSON object");
        int64_t classId = JsonInt(item, "class_id");
        int64_t groupId = JsonInt(item, "group_id");
        std::string first = JsonText(item, "firstname", "");
        std::string last = JsonText(item, "lastname", "");
        std::string consent = JsonText(item, "has_media_consent", "True");
        // -1 marks an absent grade. It and an explicit 0 pass the check below and are both stored
        // as 0; any other value must be a known grade.
        int64_t gradeId = item.contains("grade_id") ? JsonInt(item, "grade_id") : -1;
        if (groupId != 5) Fail(400, "The field group_id must be 5");
        if (first.empty()) Fail(400, "The field firstname is required");
        if (consent != "True" && consent != "False") Fail(400, "The field has_media_consent must be True or False");
        if (gradeId != -1 && gradeId != 0 && !IsGradeId(gradeId)) Fail(400, "Unknown grade");
        // A parent's children belong to no class room: class 0 from a parent makes an own child.
        const bool ownChild = classId == 0 && ctx.user.group == "parent";
        // Another owner's class gives the same 404 as a missing one. Class 0 from anyone but a
        // parent goes through this lookup as well.
        if (!ownChild && !ctx.db.QueryInt("SELECT id FROM classes WHERE id = ? AND owner_id = ?", classId, ctx.user.id)) {
            Fail(404, "Unknown class");
        }
        std::string username = NewStudentUsername(ctx, first, last);
        // Sent once, in this reply, so that whoever made the account can hand it to the student.
        std::string password = ReadablePassword();
        ctx.db.Run(
            "INSERT INTO users(username, password_hash, grp, first_name, last_name, grade_id, media_consent, "
            "created_at, updated_at) VALUES (?, ?, 'student', ?, ?, ?, ?, ?, ?)",
            username, HashPassword(password), first, last, gradeId > 0 ? gradeId : 0, consent == "True" ? 1 : 0,
            ctx.NowText(), ctx.NowText());
        // Read at once, because the link insert below can change the last insert id.
        int64_t id = ctx.db.LastInsertId();
        if (ownChild) {
            ctx.db.Run("INSERT INTO parent_children(parent_id, student_id) VALUES (?, ?)", ctx.user.id, id);
        } else {
            ctx.db.Run("INSERT INTO class_students(class_id, student_id) VALUES (?, ?)", classId, id);
        }
        created.push_back(Json{{"id", id}, {"username", username}, {"password", password}, {"class_id", classId}});
    }
    Json reply;
    reply["message"] = "Students created";
    reply["students"] = created;
    return HttpResponse::Json(200, reply);
}

// Teachers of the caller's class rooms and the caller's parents: who may approve its resources.
std::pair<std::vector<int64_t>, std::vector<int64_t>> Approvers(CallContext& ctx) {
    std::vector<int64_t> teachers, parents;
    // DISTINCT lists a teacher once even when the student is in several of that teacher's classes.
    Statement t = ctx.db.Prepare(
        "SELECT DISTINCT c.owner_id FROM classes c JOIN class_students cs ON cs.class_id = c.id JOIN users u ON "
        "u.id = c.owner_id WHERE cs.student_id = ? AND u.grp = 'teacher' ORDER BY 1");
    t.BindAll(ctx.user.id);
    while (t.Step()) teachers.push_back(t.Int(0));
    Statement p = ctx.db.Prepare("SELECT parent_id FROM parent_children WHERE student_id = ? ORDER BY 1");
    p.BindAll(ctx.user.id);
    while (p.Step()) parents.push_back(p.Int(0));
    return {teachers, parents};
}

HttpResponse GetApprovalUsers(CallContext& ctx) {
    auto [teachers, parents] = Approvers(ctx);
    Json t = Json::array(), p = Json::array();
    for (int64_t id : teachers) t.push_back(UserDataJson(ctx, id, false));
    for (int64_t id : parents) p.push_back(UserDataJson(ctx, id, false));
    Json body;
    body["Teachers"] = t;
    body["Parents"] = p;
    return HttpResponse::Json(200, body);
}

HttpResponse SubmitForApproval(CallContext& ctx) {
    int64_t resourceId = ctx.Int("resource_id");
    int64_t approver = ctx.Int("user_id");
    RequireOwnResource(ctx, resourceId);
    auto [teachers, parents] = Approvers(ctx);
    std::set<int64_t> allowed(teachers.begin(), teachers.end());
    allowed.insert(parents.begin(), parents.end());
    // The id comes from the request, so it is held against the same people that GetApprovalUsers
    // offers.
    if (!allowed.count(approver)) Fail(400, "The user cannot approve this resource");
    ctx.db.Run("INSERT INTO approvals(resource_id, approver_id, status, created_at) VALUES (?, ?, 2, ?)", resourceId,
               approver, ctx.NowText());
    ctx.db.Run("UPDATE resources SET status = 2, updated_at = ? WHERE id = ?", ctx.NowText(), resourceId);
    Json body;
    body["message"] = "Submitted for approval";
    return HttpResponse::Json(200, body);
}

HttpResponse ChangeStatus(CallContext& ctx) {
    int64_t resourceId = ctx.PathId(0);
    int64_t status = ctx.Int("status_id");
    std::string message = ctx.TextOr("message", "");
    if (status < 1 || status > 6) Fail(400, "The field status_id must be between 1 and 6");
    if (!ResourceExists(ctx, resourceId)) Fail(404, "Unknown resource");
    bool owner = ctx.db.QueryInt("SELECT 1 FROM resources WHERE id = ? AND owner_id = ?", resourceId, ctx.user.id)
                     .has_value();
    bool approver = ctx.db.QueryInt("SELECT 1 FROM approvals WHERE resource_id = ? AND approver_id = ?", resourceId,
                                    ctx.user.id)
                        .has_value();
    // A caller who is neither owner nor approver gets the same answer as for a missing resource,
    // so the reply does not reveal that it exists.
    if (!owner && !approver) Fail(404, "Unknown resource");
    // An owner without an approvals row may set 1, 2 or 6 and gets a 400 for 3, 4 or 5. A caller
    // with such a row may set the full range, even on an own resource.
    if (owner && !approver && status != 1 && status != 2 && status != 6) {
        Fail(400, "The author can only set draft, review or administrator review");
    }
    ctx.db.Run("UPDATE resources SET status = ?, updated_at = ? WHERE id = ?", status, ctx.NowText(), resourceId);
    if (approver) {
        // Changes only the caller's approval; those of other approvers keep their status and
        // message.
        ctx.db.Run("UPDATE approvals SET status = ?, message = ? WHERE resource_id = ? AND approver_id = ?", status,
                   message, resourceId, ctx.user.id);
    }
    Json body;
    body["message"] = "Status changed";
    body["status"] = status;
    return HttpResponse::Json(200, body);
}

}  // namespace

// The handlers use ctx.user without checking for a signed-in caller, so they depend on the Bearer
// access given here. ChangeStatus reads the {id} of its address with PathId(0).
void RegisterClassroomRoutes(Router& router) {
    router.Add("GET", "api/classes/", Access::Bearer, GetClasses);
    router.Add("POST", "api/classes/", Access::Bearer, CreateClass);
    router.Add("GET", "api/classestypes/", Access::Bearer, ClassTypes);
    router.Add("GET", "api/students/", Access::Bearer, GetKids);
    router.Add("POST", "api/v2/create_student/", Access::Bearer, CreateStudent);
    router.Add("GET", "api/get_approval_users/", Access::Bearer, GetApprovalUsers);
    router.Add("POST", "api/approval/", Access::Bearer, SubmitForApproval);
    router.Add("POST", "api/change_status_resource/{id}/", Access::Bearer, ChangeStatus);
}

}  // namespace zeltor::service
