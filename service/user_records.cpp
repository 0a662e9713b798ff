/*
 * Builds the JSON records that describe users, grades and subjects in replies. Each user writer
 * loads one row through LoadUser and copies it field by field, looking up grade and school by id
 * where its record has them. Keys keep the order in which they are first assigned, because Json is
 * an ordered type. An id without a row yields a record of defaults, not an error.
 */
#include "service/user_records.h"

#include "service/call_context.h"
#include "service/database.h"

namespace zeltor::service {

namespace {

// One row of users in memory. The initial values matter: they are what the writers emit for a user
// that does not exist.
struct UserRow {
    int64_t id = 0;
    std::string username, group, firstName, lastName, email, avatar, birthDay, language, createdAt, updatedAt;
    int64_t gradeId = 0, birthYear = 0, schoolId = 0, salutation = 0, gender = 0, level = 0;
    bool found = false;
};

UserRow LoadUser(CallContext& ctx, int64_t userId) {
    UserRow row;
    // The column order here is tied to the indexes 0 to 16 read below. A column added in the
    // middle shifts every index after it, so add new ones at the end.
    Statement st = ctx.db.Prepare(
        "SELECT id, username, grp, first_name, last_name, email, avatar, birth_day, language, created_at, "
        "updated_at, grade_id, birth_year, school_id, salutation, gender, level FROM users WHERE id = ?");
    st.BindAll(userId);
    // An unknown id returns the untouched row, so its record has id 0 and empty texts.
    if (!st.Step()) return row;
    row.found = true;
    row.id = st.Int(0);
    row.username = st.Text(1);
    row.group = st.Text(2);
    row.firstName = st.Text(3);
    row.lastName = st.Text(4);
    row.email = st.Text(5);
    row.avatar = st.Text(6);
    row.birthDay = st.Text(7);
    row.language = st.Text(8);
    row.createdAt = st.Text(9);
    row.updatedAt = st.Text(10);
    row.gradeId = st.Int(11);
    row.birthYear = st.Int(12);
    row.schoolId = st.Int(13);
    row.salutation = st.Int(14);
    row.gender = st.Int(15);
    row.level = st.Int(16);
    return row;
}

// Id 0 stands for no school and costs no query; an id without a row gives "" as well.
std::string SchoolName(CallContext& ctx, int64_t schoolId) {
    if (schoolId == 0) return "";
    return ctx.db.QueryText("SELECT name FROM schools WHERE id = ?", schoolId).value_or("");
}

}  // namespace

// Works as SchoolName does: 0 and unknown ids both give "", so the caller cannot tell them apart.
std::string GradeName(CallContext& ctx, int64_t gradeId) {
    if (gradeId == 0) return "";
    return ctx.db.QueryText("SELECT name FROM grades WHERE id = ?", gradeId).value_or("");
}

Json GradeJson(CallContext& ctx, int64_t gradeId) {
    // Every key is set to a default first, which fixes the key order and leaves a complete record
    // when the query finds nothing. Assigning a key again below changes its value but not its
    // place.
    Json grade;
    grade["id"] = 0;
    grade["language"] = 1;
    grade["name"] = "";
    grade["name_en"] = "";
    grade["name_es"] = "";
    grade["name_spanish"] = "";
    grade["old_id"] = 0;
    grade["order"] = 0;
    Statement st = ctx.db.Prepare("SELECT id, name, name_es, ord FROM grades WHERE id = ?");
    st.BindAll(gradeId);
    if (st.Step()) {
        grade["id"] = st.Int(0);
        grade["name"] = st.Text(1);
        // The table has one English and one Spanish name, and each fills two keys.
        grade["name_en"] = st.Text(1);
        grade["name_es"] = st.Text(2);
        grade["name_spanish"] = st.Text(2);
        grade["order"] = st.Int(3);
    }
    return grade;
}

// Defaults first and then the row, as in GradeJson, so an unknown subject still has all four keys.
Json SubjectJson(CallContext& ctx, int64_t subjectId) {
    Json subject;
    subject["id"] = 0;
    subject["old_id"] = 0;
    subject["name"] = "";
    subject["name_spanish"] = "";
    Statement st = ctx.db.Prepare("SELECT id, name, name_es FROM subjects WHERE id = ?");
    st.BindAll(subjectId);
    if (st.Step()) {
        subject["id"] = st.Int(0);
        subject["name"] = st.Text(1);
        subject["name_spanish"] = st.Text(2);
    }
    return subject;
}

Json UserDataJson(CallContext& ctx, int64_t userId, bool relativeAvatar) {
    UserRow u = LoadUser(ctx, userId);
    // Chosen once and used for both avatar and new_avatar, so the two cannot differ within a
    // record.
    std::string avatar = relativeAvatar ? ctx.MediaPath(u.avatar) : ctx.MediaUrl(u.avatar);
    Json j;
    j["id"] = u.id;
    j["created_at"] = u.createdAt;
    j["updated_at"] = u.updatedAt;
    j["school_name"] = SchoolName(ctx, u.schoolId);
    j["user"] = u.id;
    j["grade"] = GradeName(ctx, u.gradeId);
    j["is_superuser"] = false;
    j["birth_year"] = u.birthYear;
    j["twitter_access"] = "";
    j["birth_day"] = u.birthDay;
    j["contactme_by"] = "";
    j["username"] = u.username;
    j["track"] = "";
    j["why_interested"] = "";
    j["message_to_learners"] = "";
    j["error"] = "";
    j["mobile"] = "";
    j["group"] = u.group;
    j["old_id"] = 0;
    j["last_name"] = u.lastName;
    j["bio"] = "";
    j["district_name"] = "";
    // The join date is the row's creation time, the same value as created_at.
    j["date_joined"] = u.createdAt;
    j["is_staff"] = false;
    j["gender"] = u.gender;
    j["representing_organization"] = "";
    j["last_login"] = "";
    j["twitter_name"] = "";
    j["language"] = u.language;
    j["is_active"] = true;
    j["organization"] = "";
    j["salutation"] = u.salutation;
    j["email"] = u.email;
    j["referral"] = "";
    j["facebook_token"] = "";
    j["avatar"] = avatar;
    j["twitter_access_secret"] = "";
    j["old_group_name"] = "";
    j["cover"] = "";
    j["first_name"] = u.firstName;
    // The names appear under two spellings, first_name and firstname, and both must be kept in
    // step.
    j["firstname"] = u.firstName;
    j["lastname"] = u.lastName;
    j["access_type"] = 0;
    j["new_avatar"] = avatar;
    j["career"] = Json{{"name", ""}};
    // Made an array explicitly: a default Json would be written as null, not [], for a user
    // without a school.
    Json schools = Json::array();
    if (u.schoolId != 0) schools.push_back(Json{{"id", u.schoolId}, {"prek_assesment_type", ""}});
    j["schools"] = schools;
    return j;
}

Json KidDataJson(CallContext& ctx, int64_t userId) {
    UserRow u = LoadUser(ctx, userId);
    Json j;
    j["firstname"] = u.firstName;
    j["old_id"] = 0;
    j["id"] = u.id;
    j["language"] = u.language;
    j["referral"] = "";
    j["organization"] = "";
    // A fixed number here, whatever group the row holds; it equals the group_id that UserData2Json
    // gives a student.
    j["group"] = 5;
    j["lastname"] = u.lastName;
    j["twitter_name"] = "";
    j["facebook_token"] = "";
    j["representing_organization"] = "";
    j["access_type"] = "";
    j["user"] = u.id;
    j["birth_year"] = u.birthYear;
    // This record carries gender and salutation as texts, so a stored 2 becomes "2", while
    // UserDataJson writes the number.
    j["gender"] = std::to_string(u.gender);
    j["username"] = u.username;
    j["twitter_access"] = "";
    j["mobile"] = "";
    j["track"] = 0;
    j["avatar"] = ctx.MediaPath(u.avatar);
    j["school_name"] = SchoolName(ctx, u.schoolId);
    j["why_interested"] = "";
    j["old_group_name"] = "";
    j["birth_day"] = u.birthDay;
    j["salutation"] = std::to_string(u.salutation);
    j["district_name"] = "";
    j["twitter_access_secret"] = "";
    j["contactme_by"] = "";
    j["message_to_learners"] = "";
    j["bio"] = "";
    j["cover"] = "";
    // The grade is copied key by key because this record wants another order: name comes first
    // here, while GradeJson starts with id.
    Json grade = GradeJson(ctx, u.gradeId);
    Json kidGrade;
    kidGrade["name"] = grade["name"];
    kidGrade["name_es"] = grade["name_es"];
    kidGrade["name_spanish"] = grade["name_spanish"];
    kidGrade["name_en"] = grade["name_en"];
    kidGrade["id"] = grade["id"];
    kidGrade["old_id"] = 0;
    kidGrade["order"] = grade["order"];
    kidGrade["language"] = 1;
    j["grade"] = kidGrade;
    Json levels;
    // Only student carries a stored value, the user's level. The others are 0, and the array's
    // order is the order of the keys in the reply.
    for (const char* key : {"e_reading", "e_math", "id", "e_ela", "s_reading", "benchmark", "track", "s_ela"}) {
        levels[key] = 0;
    }
    levels["student"] = u.level;
    levels["s_math"] = 0;
    j["student_levels"] = levels;
    return j;
}

// The short record: identity, names and an avatar that is always given through MediaPath.
Json UserDataV2Json(CallContext& ctx, int64_t userId) {
    UserRow u = LoadUser(ctx, userId);
    Json j;
    j["id"] = u.id;
    j["first_name"] = u.firstName;
    j["last_name"] = u.lastName;
    j["username"] = u.username;
    j["avatar"] = ctx.MediaPath(u.avatar);
    return j;
}

Json UserData2Json(CallContext& ctx, int64_t userId) {
    UserRow u = LoadUser(ctx, userId);
    Json j;
    j["id"] = u.id;
    j["firstname"] = u.firstName;
    j["lastname"] = u.lastName;
    j["username"] = u.username;
    j["new_avatar"] = ctx.MediaPath(u.avatar);
    // Maps the stored group text to its number: "parent" fails the first test, matches the second
    // and gives 4. The match is exact, and any other text, the empty one of an unknown user
    // included, gives 0.
    j["group_id"] = u.group == "teacher"     ? 3
                    : u.group == "parent"    ? 4
                    : u.group == "student"   ? 5
                    : u.group == "principal" ? 1
                                             : 0;
    j["group"] = u.group;
    j["grade_id"] = u.gradeId;
    j["grade"] = GradeName(ctx, u.gradeId);
    return j;
}

}  // namespace zeltor::service
